/*
 * Loads the firmware image for one printer, first from the package appended to the host and
 * otherwise from a downloaded file named in print.ini. readFirmware resets all image state, maps
 * the host and locates the package. When the package is embedded, it hands each record to the
 * model table and decrypts the payload into m_image. Otherwise readDownloadedFile holds the named
 * file or copies it through copyAndHash. imageData, imageSize and readImage then serve the image
 * from the held file, the private copy or memory, checked in that order.
 */
#include "ParseFW.h"

#include "ExecutableName.h"
#include "HeldImageFile.h"
#include "HostFileMap.h"
#include "Md5Stream.h"
#include "PackageCipher.h"
#include "PackageLocator.h"
#include "PrivateImageFile.h"
#include "RegistryFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>

namespace {
constexpr qint64 kChunkSize = 1048576;
bool isPlainFileName(const QString& name)
{
    // Only a file of the application folder itself: no folder part, no way
    // up, no absolute path or drive on any platform.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Separators of both platforms and the colon are refused, so names such as a/b, ..\b or C:b
    // are rejected.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')))
        return false;
    return !name.contains(QChar(0));
}
} // namespace

ParseFW::ParseFW(const QString& appDir, QObject* parent)
    : QObject(parent), m_appDir(QDir::fromNativeSeparators(appDir)), m_privateCopy(std::make_unique<PrivateImageFile>())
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
    // A held file or a non-empty private copy means the image is not in m_image; the copy made
    // here is capped at INT_MAX bytes.
    if (m_heldFile || m_privateCopy->size() > 0)
        return QByteArray(imageData(), int(qMin<qint64>(imageSize(), std::numeric_limits<int>::max())));
    return m_image;
}

ParseFW::~ParseFW() = default;

const char* ParseFW::imageData() const
{
    if (m_heldFile) {
        PrivateImageFile* copy = m_heldFile->privateCopy();
        return copy ? copy->map() : nullptr;
    }
    // An empty private copy counts as absent, so m_image is used, and it is empty unless a payload
    // was decrypted.
    return m_privateCopy->size() > 0 ? m_privateCopy->map() : m_image.constData();
}

qint64 ParseFW::imageSize() const
{
    if (m_heldFile)
        return m_heldFile->size();
    return m_privateCopy->size() > 0 ? m_privateCopy->size() : m_image.size();
}

bool ParseFW::readImage(qint64 offset, char* data, qint64 length) const
{
    // The range is checked before any source is touched; for example, offset 10 with length 5 on a
    // 12-byte image fails because 15 > 12.
    if (offset < 0 || length < 0 || offset + length > imageSize()) {
        qDebug() << "image read past its end:" << offset << "+" << length << "of" << imageSize();
        return false;
    }
    if (m_heldFile)
        return m_heldFile->readAt(offset, data, length);
    if (m_privateCopy->size() > 0)
        return m_privateCopy->readAt(offset, data, length);
    memcpy(data, m_image.constData() + offset, size_t(length));
    return true;
}

int ParseFW::readFirmware(const QString& serialNumber, ModelRecordSink& modelTable)
{
    // All resets happen before the host is opened, so a failure leaves no image or MD5 from an
    // earlier call. m_privateCopy is replaced rather than reset because imageData and imageSize
    // dereference it.
    m_image.clear();
    m_privateCopy = std::make_unique<PrivateImageFile>();
    m_heldFile.reset();
    m_downloaded = false;
    m_downloadedMd5.clear();
    m_downloadedImageMd5.clear();
    HostFileMap host;
    if (!host.open(hostPath())) {
        qDebug() << "tivora cannot be openned!";
        return -5;
    }
    // No release callback is passed, so every page the backward search touches stays mapped until
    // host.close().
    const PackageLocation location = locatePackage(host.data(), host.size(), PackageReader::Quillon);
    if (location.positioned)
        qDebug() << "ModelCount: " << location.modelCount;

    // A package that is absent, or that fails the VID or table-size test, sends reading to the
    // downloaded file.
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
    // The decrypted image must fit an int-sized QByteArray, with the same 64-byte margin that
    // allocateZeroed keeps.
    if (length > std::numeric_limits<int>::max() - 64) {
        qDebug() << "Memory not enough";
        return -10;
    }
    // fromRawData wraps the mapped bytes without copying them, so decryption has to finish before
    // host.close() unmaps them.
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
    // Every group is scanned, and the last group whose strPrintSN matches wins, because later
    // matches overwrite both the name and the MD5.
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

    // This is set before the checks, so a failed download read still reports isDownloadedImage.
    m_downloaded = true;
    // An empty name gets past this check, but the path then names the folder itself and fails the
    // isFile test below.
    if (!name.isEmpty() && !isPlainFileName(name)) {
        qDebug() << "LatestFWName is not a plain file name of the application folder:" << name;
        return -8;
    }
    const QString path = m_appDir + "/" + name;
    qDebug() << "strPath: " << path;
    if (!QFileInfo(path).isFile()) {
        qDebug() << "file not exist:" << path;
        return -8;
    }
    // Sent as it stands while the system keeps other writers waiting: no copy
    // to make. Elsewhere, or when another process has it open for writing,
    // a private copy.
    auto held = std::make_unique<HeldImageFile>();
    // On success the hash comes from the held file and no copy is made; on failure the held object
    // is discarded and the plain open below runs.
    if (held->holdAndHash(path)) {
        m_heldFile = std::move(held);
        m_downloadedImageMd5 = m_heldFile->md5();
        qDebug() << "Read" << m_heldFile->size() << "bytes";
        return 0;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        qCritical() << "Failed to open file:" << path;
        return -8;
    }
    return copyAndHash(file);
}

int ParseFW::copyAndHash(QFile& file)
{
    // The file may be rewritten or cut at any time: what is hashed is a
    // private copy, read back from the copy itself, and only that copy is
    // ever sent.
    const qint64 expected = file.size();
    qint64 total = 0;
    Md5Stream md5;
    // When no temporary file can be created under QDir::tempPath(), the bytes go into m_image
    // instead.
    if (m_privateCopy->create(QDir::tempPath())) {
        if (!m_privateCopy->copyAndHash(file, &md5))
            return -8;
        total = m_privateCopy->size();
    } else {
        qDebug() << "the firmware file is copied into memory instead";
        QByteArray buffer(int(kChunkSize), Qt::Uninitialized);
        for (;;) {
            const qint64 got = file.read(buffer.data(), kChunkSize);
            if (got < 0) {
                qCritical() << "Failed to read file:" << file.fileName() << file.errorString();
                return -8;
            }
            if (got == 0)
                break;
            // Reading stops before m_image reaches INT_MAX; for example, a total of 2147000000
            // plus a 1048576-byte chunk exceeds 2147483647, so -8 is returned.
            if (total + got >= std::numeric_limits<int>::max()) {
                qDebug() << "Memory not enough";
                return -8;
            }
            // The hash and the buffer see the same bytes in the same order, so the MD5 matches
            // what m_image holds.
            md5.addData(buffer.constData(), got);
            m_image.append(buffer.constData(), int(got));
            total += got;
        }
    }
    m_downloadedImageMd5 = md5.hexResult();
    // A size mismatch only produces a warning: the bytes that were read and hashed are kept, and 0
    // is still returned.
    if (total != expected)
        qWarning() << "File size changed during reading. Expected:" << expected << "Actual:" << total;
    file.close();
    qDebug() << "Read" << total << "bytes";
    return 0;
}
