#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

// One open printer-class interface. Error codes are the platform's own and
// only go to the log.
class UsbDeviceHandle
{
public:
    virtual ~UsbDeviceHandle() = default;

    // Vendor request, device to host, to the interface; reply holds at most
    // capacity bytes, bytesReturned tells how many came.
    virtual bool vendorRequest(quint8 request, char* reply, int capacity, int* bytesReturned, unsigned long* error) = 0;
    // The interface's protocol as a 32-bit value; bytesReturned is 4, or less
    // when the device answered with less.
    virtual bool readProtocol(quint32* protocol, int* bytesReturned, unsigned long* error) = 0;
    virtual bool setProtocol(quint32 protocol, unsigned long* error) = 0;

    struct WriteResult
    {
        enum Status
        {
            Done,
            Refused,
            TimedOut,
            Failed
        } status = Failed;
        int transferred = 0;
        unsigned long error = 0;
    };
    // Bulk-out with a time-out. TimedOut only when nothing was taken; the
    // transfer has ended (cancelled) before this returns.
    virtual WriteResult write(const char* data, int length, int timeoutMs) = 0;
};

// The platform's USB printer stack.
//
// Linux and macOS: libusb (libusb/). A Windows build adds win32/ with the
// printing driver's calls: listInterfaces = SetupDiGetClassDevs + the device
// interface walk over the printer (or IPP-over-USB) interface class, open =
// CreateFile with overlapped I/O, the requests = DeviceIoControl 0x0022003C,
// 0x00220044 and 0x00220048, write = overlapped WriteFile, wait, CancelIo.
class UsbBackend
{
public:
    enum class InterfaceClass
    {
        Printer,
        IppOverUsb
    };

    virtual ~UsbBackend() = default;

    // Appends the device paths of the present interfaces of the class, in a
    // stable order, and stops at the first one whose details cannot be read.
    // False when the set cannot be opened at all.
    virtual bool listInterfaces(InterfaceClass kind, QStringList* paths, unsigned long* error) = 0;
    virtual std::unique_ptr<UsbDeviceHandle> open(const QString& path, unsigned long* error) = 0;

    // The backend of this platform; lives for the whole process.
    static UsbBackend& platform();
};
