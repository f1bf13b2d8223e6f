/*
 * Runs one upgrade job. setUpdateParameters() stores the printer address, serial number and USB
 * device path and chooses USB or network. runUpdate() then parses the firmware, checks a
 * downloaded image's digest and hands the image to the USB or TCP sender. Both senders report
 * progress through one ProgressReporter writing print.ini in the application folder.
 */
#include "QuillonClass.h"

#include "FirmwareDigest.h"
#include "ParseFW.h"
#include "SenderSettings.h"
#include "SupportModel.h"
#include "TcpFirmwareSender.h"
#include "UsbFirmwareSender.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
QString applicationDir(const QString& appDir)
{
    return appDir.isEmpty() ? QCoreApplication::applicationDirPath() : appDir;
}
} // namespace

// m_appDir is declared before m_progress, so the reporter gets the resolved folder.
QuillonClass::QuillonClass(const QString& appDir, QObject* parent)
    : QObject(parent), m_appDir(applicationDir(appDir)), m_progress(m_appDir)
{
}

void QuillonClass::setUpdateParameters(const QString& host, const QString& serialNumber, const QString& devNum)
{
    strHostName = host;
    strPrinterSN = serialNumber;
    strDevNum = devNum;
    // Only the address "usb", in any letter case, selects USB (0); anything else is taken as a
    // network address.
    m_QuillonType = host.compare(QLatin1String("usb"), Qt::CaseInsensitive) == 0 ? 0 : 1;
}

int QuillonClass::runUpdate()
{
    // -4 means the parameters are empty; -5 below means the firmware could not be parsed or
    // checked.
    if (strHostName.isEmpty() || strPrinterSN.isEmpty())
        return -4;

    ParseFW parser(m_appDir);
    SupportModel modelTable;
    if (parser.readFirmware(strPrinterSN, modelTable) != 0) {
        qDebug() << "parse fw failed";
        return -5;
    }
    // A downloaded file is sent only when it is the one the firmware check named;
    // its digest was computed while it was read.
    if (parser.isDownloadedImage() && !FirmwareDigest::matches(parser.downloadedImageMd5(), parser.downloadedFileMd5()))
        return -5;

    // A downloaded image is a private copy taken while it was hashed: nothing
    // another process does to the file can change what is sent.
    if (m_QuillonType != 0)
        return sendOverTcp(parser);
    const char* image = parser.imageData();
    // A non-empty image that yields no data pointer fails; an empty one goes on as null with
    // length 0.
    if (parser.imageSize() > 0 && !image) {
        qDebug() << "parse fw failed";
        return -5;
    }
    return downloadFw(strHostName, strPrinterSN, image, parser.imageSize(), strDevNum);
}

int QuillonClass::downloadFw(const QString& host, const QString& serialNumber, const char* image, qint64 length,
                             const QString& devNum)
{
    // host and serialNumber are captured by value, so progress goes to the printer named in this
    // call.
    UsbFirmwareSender sender(host, serialNumber,
                             [this, host, serialNumber](int percent) { reportProgress(host, serialNumber, percent); });
    return sender.send(image, length, devNum);
}

int QuillonClass::sendOverTcp(const ParseFW& parser)
{
    TcpFirmwareSender sender(strHostName, [this](int percent) { reportProgress(strHostName, strPrinterSN, percent); });
    sender.setNoProgressLimitMs(SenderSettings::noProgressLimitMs(m_appDir + QStringLiteral("/print.ini")));
    // The sender pulls the image in pieces at given offsets through readImage, with parser held by
    // reference for the whole call.
    return sender.send(
        [&parser](qint64 offset, char* data, qint64 length) { return parser.readImage(offset, data, length); },
        parser.imageSize());
}

void QuillonClass::reportProgress(const QString& host, const QString& serialNumber, int percent) const
{
    m_progress.reportProgress(host, serialNumber, percent);
}
