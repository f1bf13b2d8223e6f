#include "ParseFW.h"

#include "ExecutableName.h"
#include "HostFileMap.h"
#include "PackageCipher.h"
#include "PackageLocator.h"
#include "RegistryFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/evp.h>

namespace {
constexpr qint64 kChunkSize = 1048576;

// MD5 of a byte stream fed in pieces, through libcrypto: its assembly routine
// is faster than Qt's portable one on an image of hundreds of megabytes.
class Md5Stream
{
public:
    Md5Stream() : m_context(EVP_MD_CTX_new())
    {
        m_ok = m_context && EVP_DigestInit_ex(m_context, EVP_md5(), nullptr) == 1;
    }
    ~Md5Stream() { EVP_MD_CTX_free(m_context); }
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void addData(const char* data, qint64 length)
    {
        if (m_ok && length > 0)
            m_ok = EVP_DigestUpdate(m_context, data, size_t(length)) == 1;
    }

    // Lower-case hex; empty when libcrypto failed.
    QString hexResult()
    {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        if (!m_ok || EVP_DigestFinal_ex(m_context, digest, &length) != 1)
            return QString();
        m_ok = false;
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
    }

private:
    EVP_MD_CTX* m_context = nullptr;
    bool m_ok = false;
};
} // namespace

// A downloaded firmware file mapped read-only, so that it is hashed and sent
// without a copy. A later download may rewrite the file in place: unchanged()
// tells whether it still has the size and time it had when it was mapped.
class ImageFileMap
{
public:
    ImageFileMap() = default;
    ~ImageFileMap() { close(); }
    ImageFileMap(const ImageFileMap&) = delete;
    ImageFileMap& operator=(const ImageFileMap&) = delete;

    // False when the file is empty or cannot be opened or mapped.
    bool map(const QString& path)
    {
        close();
        const QFileInfo info(path);
        m_file.setFileName(path);
        if (!m_file.open(QIODevice::ReadOnly))
            return false;
        m_size = m_file.size();
        m_modified = info.lastModified();
        if (m_size > 0)
            m_mapped = m_file.map(0, m_size);
        if (!m_mapped) {
            close();
            return false;
        }
        return true;
    }

    void close()
    {
        if (m_mapped)
            m_file.unmap(m_mapped);
        m_mapped = nullptr;
        m_size = 0;
        if (m_file.isOpen())
            m_file.close();
    }

    const char* data() const { return reinterpret_cast<const char*>(m_mapped); }
    qint64 size() const { return m_size; }
    bool isMapped() const { return m_mapped != nullptr; }

    bool unchanged() const
    {
        if (!m_mapped)
            return true;
        // Asked afresh each time: a QFileInfo keeps what it read once.
        const QFileInfo info(m_file.fileName());
        return info.exists() && info.size() == m_size && info.lastModified() == m_modified;
    }

private:
    QFile m_file;
    uchar* m_mapped = nullptr;
    qint64 m_size = 0;
    QDateTime m_modified;
};

ParseFW::ParseFW(const QString& appDir, QObject* parent)
    : QObject(parent), m_appDir(QDir::fromNativeSeparators(appDir)), m_downloadedMap(std::make_unique<ImageFileMap>())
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
    if (m_downloadedMap->isMapped())
        return QByteArray(m_downloadedMap->data(), int(m_downloadedMap->size()));
    return m_image;
}

ParseFW::~ParseFW() = default;

bool ParseFW::imageSourceUnchanged() const
{
    return m_downloadedMap->unchanged();
}

const char* ParseFW::imageData() const
{
    return m_downloadedMap->isMapped() ? m_downloadedMap->data() : m_image.constData();
}

qint64 ParseFW::imageSize() const
{
    return m_downloadedMap->isMapped() ? m_downloadedMap->size() : m_image.size();
}

int ParseFW::readFirmware(const QString& serialNumber, ModelRecordSink& modelTable)
{
    m_image.clear();
    m_downloadedMap->close();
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
    if (hashMappedFile(path)) {
        file.close();
        qDebug() << "Read" << m_downloadedMap->size() << "bytes";
        return 0;
    }
    readAndHash(file);
    return 0;
}

bool ParseFW::hashMappedFile(const QString& path)
{
    // Files that fit the image's int length only, like the read buffer.
    if (!m_downloadedMap->map(path) || m_downloadedMap->size() >= std::numeric_limits<int>::max()) {
        m_downloadedMap->close();
        return false;
    }
    Md5Stream md5;
    for (qint64 offset = 0; offset < m_downloadedMap->size(); offset += kChunkSize)
        md5.addData(m_downloadedMap->data() + offset, qMin(kChunkSize, m_downloadedMap->size() - offset));
    const QString digest = md5.hexResult();
    // Changed while hashed: reading it again reports the change as reading always did.
    if (digest.isEmpty() || !m_downloadedMap->unchanged()) {
        m_downloadedMap->close();
        return false;
    }
    m_downloadedImageMd5 = digest;
    return true;
}

void ParseFW::readAndHash(QFile& file)
{
    const qint64 expected = file.size();
    Md5Stream md5;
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
        md5.addData(m_image.constData() + total, got);
        total += got;
    }
    m_image.truncate(int(total));
    m_downloadedImageMd5 = md5.hexResult();
    if (total != expected)
        qWarning() << "File size changed during reading. Expected:" << expected << "Actual:" << total;
    file.close();
    qDebug() << "Read" << total << "bytes";
}
