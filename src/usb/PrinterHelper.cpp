/*
 * Wraps USB printer access: it lists printer-class interfaces through the platform backend,
 * switches IPP interfaces' protocol, and sends an identity request. The 256-byte reply to that
 * request carries the firmware version at its start and the serial number at byte 84. Each
 * operation opens and closes its own port, so no port state is kept between calls;
 * requestPrintSNNumberFromUSB builds on readIdentity.
 */
#include "PrinterHelper.h"

#include "USBPort.h"
#include "UsbBackend.h"

#include <QDebug>

#include <cstring>

namespace {
const int replySize = 256;
const int serialOffset = 84;
const quint8 identityRequest = 1;
const quint32 bidirectionalProtocol = 2;

// A zero-terminated text that may run to the end of the reply, never past it.
QString replyText(const char* reply, int offset)
{
    // qstrnlen stops at the first zero or at the reply's end, so text without a terminator is cut
    // off and never read past the buffer; at offset 84, for example, at most 172 bytes are read.
    return QString::fromUtf8(reply + offset, static_cast<int>(qstrnlen(reply + offset, replySize - offset)));
}
} // namespace

int PrinterHelper::enumUSBPrinters(QStringList& devicePaths)
{
    QStringList found;
    unsigned long error = 0;
    if (!UsbBackend::platform().listInterfaces(UsbBackend::InterfaceClass::Printer, &found, &error)) {
        qDebug() << "SetupDiGetClassDevs Error" << error;
        return 0;
    }
    for (const QString& path : qAsConst(found)) {
        // Paths naming MI_03 or PI_00 are logged and not appended, but they are still counted in
        // the result, so the return can exceed the number of paths added.
        if (path.contains(QLatin1String("MI_03"), Qt::CaseInsensitive)) {
            qDebug() << "Find USB Fax Printer";
        } else if (path.contains(QLatin1String("PI_00"), Qt::CaseInsensitive)) {
            qDebug() << "Find PI_00 Port Printer";
        } else {
            devicePaths.append(path);
            qDebug() << "Find USB Printer";
        }
    }
    return found.size();
}

bool PrinterHelper::hasIppDevice()
{
    USBPort port;
    QStringList paths;
    port.enumIppDevices(paths);
    return !paths.isEmpty();
}

bool PrinterHelper::switchIppPort()
{
    USBPort enumerator;
    QStringList paths;
    enumerator.enumIppDevices(paths);
    for (const QString& path : qAsConst(paths)) {
        USBPort port;
        if (!port.openPort(path))
            continue;
        quint32 protocol = 0;
        quint32 returned = 0;
        port.ioControl(USBPort::GetProtocolCode, nullptr, 0, &protocol, sizeof protocol, &returned);
        // The set request goes out only when the get request returned a full 4-byte protocol
        // value.
        if (returned == sizeof protocol) {
            const quint32 value = bidirectionalProtocol;
            port.ioControl(USBPort::SetProtocolCode, &value, sizeof value, nullptr, 0, &returned);
        }
        port.closePort();
    }
    return true;
}

bool PrinterHelper::readIdentity(const QString& devicePath, QString* version, QString* serial)
{
    USBPort port;
    if (!port.openPort(devicePath)) {
        qDebug() << "Open Printer Port Failed";
        return false;
    }
    const char request[3] = {identityRequest, 0, 0};
    char reply[replySize];
    // Zeroing first means a failed or short reply yields empty or shortened texts rather than
    // leftover stack bytes.
    memset(reply, 0, sizeof reply);
    quint32 returned = 0;
    port.ioControl(USBPort::VendorRequestCode, request, sizeof request, reply, sizeof reply, &returned);
    *version = replyText(reply, 0);
    *serial = replyText(reply, serialOffset);
    port.closePort();
    return true;
}

int PrinterHelper::requestPrintSNNumberFromUSB(PRINT_INFORMATION& record, const QString& devicePath)
{
    if (devicePath.isEmpty())
        return -1;
    QString version;
    QString serial;
    if (readIdentity(devicePath, &version, &serial)) {
        record.strPrintVersion = version;
        record.strSNNumber = serial;
    }
    return 0;
}
