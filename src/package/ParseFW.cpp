#include "ParseFW.h"

#include "ExecutableName.h"
#include "HostFileMap.h"
#include "PackageCipher.h"
#include "PackageLocator.h"
#include "RegistryFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
constexpr qint64 kChunkSize = 1048576;
}

ParseFW::ParseFW(const QString& appDir, QObject* parent) : QObject(parent), m_appDir(QDir::fromNativeSeparators(appDir))
{
    if (m_appDir.isEmpty())
        m_appDir = QCoreApplication::applicationDirPath();
}

QString ParseFW::hostPath() const
{
    return ExecutableName::pathIn(m_appDir, QStringLiteral("tivora"));
}

QByteArray ParseFW::firmwareData() const
{
    return m_image;
}

int ParseFW::readFirmware(const QString& serialNumber, ModelRecordSink& modelTable)
{
    m_image.clear();
    m_downloaded = false;
    m_downloadedMd5.clear();
    m_downloadedImageMd5.clear();
    HostFileMap host;
    if (!host.open(hostPath())) {
        qDebug() << "tivora cannot be openned!";
        return -5;
    }
    const PackageLocation location = locatePackage(host.data(), host.size(), PackageReader::Quillon);
    if (location.positioned)
        qDebug() << "ModelCount: " << location.modelCount;

    if (!location.embedded) {
        host.close();
        return readDownloadedFile(serialNumber);
    }

    const QList<PackageModelRecord> records = packageModelRecords(host.data(), host.size(), location);
    for (const PackageModelRecord& record : records) {
        qDebug() << "Model: " << record.nameBytes().constData();
        qDebug() << "Version: " << record.versionBytes().constData();
        qDebug() << "FW size: " << record.firmwareSize;
        qDebug() << "ModelType: " << record.modelType;
        modelTable.addModel(record);
    }

    const qint64 length = location.payloadLength();
    if (length > std::numeric_limits<int>::max() - 64) {
        qDebug() << "Memory not enough";
        return -10;
    }
    const QByteArray payload = QByteArray::fromRawData(host.data() + location.payloadOffset(), int(length));
    QByteArray image;
    const int status = PackageCipher::decryptPayload(payload, PackageFormat::keyText(), &image);
    host.close();
    if (status != PackageCipher::kOk)
        return -10;
    m_image.swap(image);
    return 0;
}

int ParseFW::readDownloadedFile(const QString& serialNumber)
{
    QString name;
    const QString iniPath = m_appDir + "/print.ini";
    if (RegistryFile::exists(iniPath)) {
        const auto settings = RegistryFile::open(iniPath);
        const QStringList groups = settings->childGroups();
        for (const QString& group : groups) {
            settings->beginGroup(group);
            if (settings->value(QStringLiteral("strPrintSN")).toString() == serialNumber) {
                name = settings->value(QStringLiteral("LatestFWName")).toString();
                m_downloadedMd5 = settings->value(QStringLiteral("LatestFWMD5")).toString();
            }
            settings->endGroup();
        }
    }

    const QString path = m_appDir + "/" + name;
    qDebug() << "strPath: " << path;
    m_downloaded = true;
    if (!QFileInfo(path).isFile()) {
        qDebug() << "file not exist:" << path;
        return -8;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCritical() << "Failed to open file:" << path;
        return -8;
    }

    const qint64 expected = file.size();
    QCryptographicHash md5(QCryptographicHash::Md5);
    m_image.clear();
    // Read straight into the image and hash each piece while it is still in the cache.
    if (expected > 0 && expected < std::numeric_limits<int>::max())
        m_image.resize(int(expected));
    qint64 total = 0;
    for (;;) {
        qint64 got = 0;
        if (total < m_image.size()) {
            got = file.read(m_image.data() + total, qMin(kChunkSize, m_image.size() - total));
        } else {
            // Until the end of the file as it is now, which may differ from the size noted.
            const QByteArray more = file.read(kChunkSize);
            m_image.append(more);
            got = more.size();
        }
        if (got <= 0)
            break;
        md5.addData(m_image.constData() + total, int(got));
        total += got;
    }
    m_image.truncate(int(total));
    m_downloadedImageMd5 = QString::fromLatin1(md5.result().toHex());
    if (total != expected)
        qWarning() << "File size changed during reading. Expected:" << expected << "Actual:" << total;
    file.close();
    qDebug() << "Read" << total << "bytes";
    return 0;
}
