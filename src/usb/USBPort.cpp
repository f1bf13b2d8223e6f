/*
 * Wraps one open printer interface from the platform USB backend behind a device-control style
 * interface. openPort replaces any earlier handle. ioControl routes the three control codes to the
 * handle's vendor, get-protocol and set-protocol requests. write turns the handle's write result
 * into a byte count or -2. enumIppDevices filters the backend's IPP-over-USB interface list by id.
 * Every request goes through m_handle, so openPort must succeed first; failures are only logged,
 * with the backend's code or a local one.
 */
#include "USBPort.h"

#include "UsbBackend.h"

#include <QDebug>

#include <cstring>

namespace {
// The maker's IPP-over-USB interfaces.
struct IppDeviceId
{
    const char* productId;
    const char* vendorId;
};
// An entry matches only when both its strings occur in a path; each added entry widens what
// isIppPrinterPath accepts.
const IppDeviceId ippDeviceIds[] = {{"3A05", "6d1f"}};

// Codes for the log where the failure is ours, not the device's.
const unsigned long invalidFunction = 1;
// Logged instead of a backend code when control or write rejects a call before it reaches the
// device; invalidHandle means no port is open.
const unsigned long invalidParameter = 87;
const unsigned long invalidHandle = 6;
} // namespace

USBPort::USBPort() = default;

USBPort::~USBPort() = default;

bool USBPort::openPort(const QString& devicePath)
{
    // Closing first means a failed open leaves the port closed rather than still on the previous
    // device.
    closePort();
    unsigned long error = 0;
    // The backend's error code is filled but not logged; only the path is.
    m_handle = UsbBackend::platform().open(devicePath, &error);
    if (!m_handle) {
        qDebug() << "open usb port failed" << devicePath;
        return false;
    }
    return true;
}

void USBPort::closePort()
{
    m_handle.reset();
}

bool USBPort::ioControl(quint32 controlCode, const void* input, quint32 inputLength, void* output, quint32 outputLength,
                        quint32* bytesReturned)
{
    unsigned long error = 0;
    quint32 returned = 0;
    // returned starts at 0 and control sets it only on success, so bytesReturned reads 0 after any
    // failure; bytesReturned itself may be null.
    const bool ok = control(controlCode, input, inputLength, output, outputLength, &returned, &error);
    if (bytesReturned)
        *bytesReturned = returned;
    if (!ok)
        qDebug("DeviceIoControl error code: %lu", error);
    return ok;
}

bool USBPort::control(quint32 controlCode, const void* input, quint32 inputLength, void* output, quint32 outputLength,
                      quint32* bytesReturned, unsigned long* error)
{
    // Every code needs the handle, so a closed port fails before any argument check.
    if (!m_handle) {
        *error = invalidHandle;
        return false;
    }
    int returned = 0;
    switch (controlCode) {
    case VendorRequestCode: {
        // The first input byte is the request number; output may be null only when no reply is
        // wanted.
        if (!input || inputLength < 1 || (outputLength > 0 && !output)) {
            *error = invalidParameter;
            return false;
        }
        const quint8 request = *static_cast<const quint8*>(input);
        // A control transfer's length field holds at most 0xffff, so outputLength 100000 gives
        // capacity 65535.
        const int capacity = static_cast<int>(qMin<quint32>(outputLength, 0xffff));
        if (!m_handle->vendorRequest(request, static_cast<char*>(output), capacity, &returned, error))
            return false;
        break;
    }
    case GetProtocolCode: {
        quint32 protocol = 0;
        if (!output || outputLength < sizeof protocol) {
            *error = invalidParameter;
            return false;
        }
        if (!m_handle->readProtocol(&protocol, &returned, error))
            return false;
        // A short reply still succeeds but leaves output untouched with bytesReturned below 4, so
        // callers must check the count before reading output.
        if (returned == sizeof protocol)
            memcpy(output, &protocol, sizeof protocol);
        break;
    }
    case SetProtocolCode: {
        quint32 protocol = 0;
        if (!input || inputLength < sizeof protocol) {
            *error = invalidParameter;
            return false;
        }
        memcpy(&protocol, input, sizeof protocol);
        if (!m_handle->setProtocol(protocol, error))
            return false;
        break;
    }
    default:
        *error = invalidFunction;
        return false;
    }
    *bytesReturned = static_cast<quint32>(returned);
    return true;
}

int USBPort::write(const char* data, qint32 length, int timeoutMs)
{
    // A null data pointer passes only with length 0; the logged code is invalidHandle when no port
    // is open, else invalidParameter.
    if (!m_handle || length < 0 || (length > 0 && !data)) {
        qDebug("Failed in call to WriteFile, GetLastError=%lu", m_handle ? invalidParameter : invalidHandle);
        return -2;
    }
    const UsbDeviceHandle::WriteResult r = m_handle->write(data, length, timeoutMs);
    switch (r.status) {
    case UsbDeviceHandle::WriteResult::Done:
        // A time-out after part of the block was sent also arrives as Done, so callers must
        // compare the count with length.
        return r.transferred;
    case UsbDeviceHandle::WriteResult::Refused:
        qDebug("Failed in call to WriteFile, GetLastError=%lu", r.error);
        return -2;
    case UsbDeviceHandle::WriteResult::TimedOut:
        // A time-out with nothing sent is not logged.
        return -2;
    case UsbDeviceHandle::WriteResult::Failed:
        break;
    }
    qDebug("Chip: --> BulkOut: GetOverlappedResult, GetLastError=%lu", r.error);
    return -2;
}

// devicePaths is appended to, never cleared, and the count returned covers every IPP-over-USB
// interface listed, including those that did not match an id.
int USBPort::enumIppDevices(QStringList& devicePaths)
{
    qDebug() << "USBPort: Enum Ipp Device Start";
    QStringList found;
    unsigned long error = 0;
    if (!UsbBackend::platform().listInterfaces(UsbBackend::InterfaceClass::IppOverUsb, &found, &error)) {
        qDebug() << "SetupDiGetClassDevs Error" << error;
        return 0;
    }
    for (const QString& path : qAsConst(found)) {
        if (isIppPrinterPath(path))
            devicePaths.append(path);
    }
    qDebug() << "USBPort: Enum Ipp Device Finish";
    return found.size();
}

// Matches when both strings of any entry appear anywhere in the path, ignoring case, so lower-case
// hex fields in a path still match.
bool USBPort::isIppPrinterPath(const QString& devicePath) const
{
    for (const IppDeviceId& id : ippDeviceIds) {
        if (devicePath.contains(QLatin1String(id.productId), Qt::CaseInsensitive) &&
            devicePath.contains(QLatin1String(id.vendorId), Qt::CaseInsensitive))
            return true;
    }
    return false;
}
