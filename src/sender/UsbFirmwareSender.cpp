/*
 * Sends a firmware image over USB. send lists the USB printer paths and opens only the one equal
 * to devicePath. writeBlocks then writes the image in blocks of at most kBlockSize bytes, each
 * with its own timeout, and reports progress through the callback. The host and serial number are
 * only logged.
 */
#include "UsbFirmwareSender.h"

#include "PrinterHelper.h"
#include "ProgressReporter.h"
#include "USBPort.h"

#include <QDebug>
#include <QStringList>
#include <QThread>

UsbFirmwareSender::UsbFirmwareSender(const QString& host, const QString& serialNumber, Progress progress)
    : m_host(host), m_serialNumber(serialNumber), m_progress(std::move(progress))
{
}

int UsbFirmwareSender::send(const char* image, qint64 length, const QString& devicePath)
{
    QStringList listDevs;
    PrinterHelper helper;
    helper.enumUSBPrinters(listDevs);
    if (listDevs.isEmpty())
        return -7;

    // The path must match exactly. Every other entry is skipped, and the first match ends the loop
    // whatever the write returns.
    for (int i = 0; i < listDevs.count(); ++i) {
        const QString& strSymbol = listDevs.at(i);
        qDebug() << "strHostName :" << m_host;
        qDebug() << "strPrinterSN :" << m_serialNumber;
        qDebug() << "strDevNum :" << devicePath;
        qDebug() << "QuillonClass::downloadFw "
                 << "listDevs.count()" << i << " :";
        qDebug() << strSymbol;
        if (strSymbol != devicePath) {
            qDebug() << "0 != QString::compare(strSymbol, strDevNum)"
                     << "not upgrade";
            continue;
        }

        qDebug() << "Start upgrade";
        USBPort usbPort;
        if (!usbPort.openPort(strSymbol))
            return -7;
        qDebug() << "usbPort.openPort";
        // The port is closed after the write, whichever code writeBlocks returns.
        const int result = writeBlocks(usbPort, image, length);
        m_progress(100);
        usbPort.closePort();
        qDebug() << "usbPort.closePort()";
        return result;
    }
    // Nothing was sent: that must not read as success.
    qDebug() << "no USB printer has the device path" << devicePath;
    return -7;
}

int UsbFirmwareSender::writeBlocks(USBPort& port, const char* image, qint64 length)
{
    qint64 sent = 0;
    while (sent < length) {
        // The last block is the remainder: a 150,000-byte image goes out as 65,536, 65,536 and
        // 18,928 bytes.
        const int dwBlock = int(qMin<qint64>(kBlockSize, length - sent));
        const int nrTmp = port.write(image + sent, dwBlock, kBlockTimeoutMs);
        if (nrTmp < dwBlock) {
            qDebug() << "data not send totally"
                     << "dwBlock:" << dwBlock << "nrTmp:" << nrTmp;
            // A block that took no byte at all is a failed write, not a result of 0.
            return nrTmp > 0 ? nrTmp : -2;
        }
        qDebug() << "usbPort.write dwBlockTemp" << dwBlock;
        qDebug() << "usbPort.write nrTmp" << nrTmp;
        qDebug() << "usbPort.write";
        sent += dwBlock;
        const int percent = ProgressReporter::percentOf(sent, length);
        // Progress is reported, after a pause of kProgressPauseMs, only after blocks whose
        // percentage is a multiple of five.
        if (percent % 5 == 0) {
            QThread::msleep(kProgressPauseMs);
            m_progress(percent);
        }
    }
    return 0;
}
