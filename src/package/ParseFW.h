#pragma once

#include "ModelRecordSink.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class HeldImageFile;
class QFile;
class PrivateImageFile;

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
    // The image without a further copy: valid while this object lives and
    // until the next readFirmware. A downloaded file is read once into a
    // private temporary file (mapped here on first use), never mapped itself;
    // a held file is copied so on this call.
    const char* imageData() const;
    qint64 imageSize() const;
    // Copies length bytes of the image from offset into data, from the held
    // file, the private temporary file or memory; in order and once each for
    // a held file. False (with a log line) when they are not all there as
    // hashed.
    bool readImage(qint64 offset, char* data, qint64 length) const;
    // Whether the last image came from the downloaded file, and the
    // "LatestFWMD5" of the group that named that file (empty when absent).
    bool isDownloadedImage() const { return m_downloaded; }
    QString downloadedFileMd5() const { return m_downloadedMd5; }
    // The MD5 (lower-case hex) of the downloaded image, computed while reading it.
    QString downloadedImageMd5() const { return m_downloadedImageMd5; }

    QString hostPath() const;

private:
    int readDownloadedFile(const QString& serialNumber);
    int copyAndHash(QFile& file);

    QString m_appDir;
    QByteArray m_image;
    std::unique_ptr<PrivateImageFile> m_privateCopy;
    std::unique_ptr<HeldImageFile> m_heldFile; // instead of the copy, while the system holds the file for us
    bool m_downloaded = false;
    QString m_downloadedMd5;
    QString m_downloadedImageMd5;
};
