#pragma once

#include "UsbBackend.h"

struct libusb_context;
struct libusb_device_handle;

// One printer-class interface of an open device. The interface is claimed
// (the kernel's printer driver detached) for each request, and from the first
// write until the handle closes; the driver is re-attached on release.
class LibusbDeviceHandle : public UsbDeviceHandle
{
public:
    LibusbDeviceHandle(libusb_context* context, libusb_device_handle* handle, int interfaceNumber, int bulkOut);
    ~LibusbDeviceHandle() override;
    LibusbDeviceHandle(const LibusbDeviceHandle&) = delete;
    LibusbDeviceHandle& operator=(const LibusbDeviceHandle&) = delete;

    bool vendorRequest(quint8 request, char* reply, int capacity, int* bytesReturned, unsigned long* error) override;
    bool readProtocol(quint32* protocol, int* bytesReturned, unsigned long* error) override;
    bool setProtocol(quint32 protocol, unsigned long* error) override;
    WriteResult write(const char* data, int length, int timeoutMs) override;

private:
    int claim();
    void releaseUnlessHeld();
    int protocolOfAlt(int alt) const;
    int altOfProtocol(int protocol) const;

    libusb_context* m_context;
    libusb_device_handle* m_handle;
    int m_interface;
    int m_bulkOut;
    bool m_claimed = false;
    bool m_held = false;
};
