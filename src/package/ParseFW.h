#pragma once

#include "ModelRecordSink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QFile;
class ImageFileMap;

// The sender's firmware reader: the image comes from the package
// appended to tivora in the application directory, or else from the firmware
// file that the firmware check downloaded for this printer.
class ParseFW : public QObject
{
    Q_OBJECT
public:
    // appDir empty: QCoreApplication::applicationDirPath().
    explicit ParseFW(const QString& appDir = QString(), QObject* parent = nullptr);
    ~ParseFW() override;

    // 0 success; -5 the host file cannot be opened; -8 the downloaded file is
    // missing or cannot be opened; -10 decryption failed.
    int readFirmware(const QString& serialNumber, ModelRecordSink& modelTable);
    QByteArray firmwareData() const;
    // The image without a copy: valid while this object lives and until the
    // next readFirmware. A downloaded file is mapped rather than read.
    const char* imageData() const;
    qint64 imageSize() const;
    // False once a mapped downloaded file has changed on disk (size or time):
    // the mapped bytes may then no longer be the ones that were hashed.
    bool imageSourceUnchanged() const;
    // Whether the last image came from the downloaded file, and the
    // "LatestFWMD5" of the group that named that file (empty when absent).
    bool isDownloadedImage() const { return m_downloaded; }
    QString downloadedFileMd5() const { return m_downloadedMd5; }
    // The MD5 (lower-case hex) of the downloaded image, computed while reading it.
    QString downloadedImageMd5() const { return m_downloadedImageMd5; }

    QString hostPath() const;

private:
    int readDownloadedFile(const QString& serialNumber);
    bool hashMappedFile(const QString& path);
    void readAndHash(QFile& file);

    QString m_appDir;
    QByteArray m_image;
    std::unique_ptr<ImageFileMap> m_downloadedMap;
    bool m_downloaded = false;
    QString m_downloadedMd5;
    QString m_downloadedImageMd5;
};
