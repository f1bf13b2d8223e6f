/*
 * Stands in for the platform's USB layer in the USB fuzz target: UsbBackend::platform() returns
 * the one FuzzUsbBackend, which lists a single printer interface at a fixed path and opens nothing
 * else, setting error 2 for any other path. Each opened FuzzDeviceHandle stores its own copy of
 * the reply given to setReply, so the reply must be set before the open. Every transfer the handle
 * makes reports success.
 */
#include "FuzzUsbBackend.h"

#include <cstring>

namespace {
class FuzzDeviceHandle : public UsbDeviceHandle
{
public:
    explicit FuzzDeviceHandle(const QByteArray& reply) : m_reply(reply) {}

    bool vendorRequest(quint8, char* reply, int capacity, int* bytesReturned, unsigned long*) override
    {
        // Replies longer than the caller's buffer are cut to its capacity.
        const int length = qMin(capacity, m_reply.size());
        std::memcpy(reply, m_reply.constData(), size_t(length));
        *bytesReturned = length;
        return true;
    }
    bool readProtocol(quint32* protocol, int* bytesReturned, unsigned long*) override
    {
        *protocol = 1;
        *bytesReturned = int(sizeof *protocol);
        return true;
    }
    bool setProtocol(quint32, unsigned long*) override { return true; }
    WriteResult write(const char*, int length, int) override
    {
        WriteResult result;
        result.status = WriteResult::Done;
        result.transferred = length;
        return result;
    }

private:
    QByteArray m_reply;
};
} // namespace

FuzzUsbBackend& FuzzUsbBackend::instance()
{
    static FuzzUsbBackend backend;
    return backend;
}

QString FuzzUsbBackend::devicePath()
{
    return QStringLiteral("usb:001/002/vid_6d1f&pid_0001/if0");
}

bool FuzzUsbBackend::listInterfaces(InterfaceClass kind, QStringList* paths, unsigned long*)
{
    if (kind == InterfaceClass::Printer)
        paths->append(devicePath());
    return true;
}

std::unique_ptr<UsbDeviceHandle> FuzzUsbBackend::open(const QString& path, unsigned long* error)
{
    if (path != devicePath()) {
        *error = 2;
        return nullptr;
    }
    return std::make_unique<FuzzDeviceHandle>(m_reply);
}

UsbBackend& UsbBackend::platform()
{
    return FuzzUsbBackend::instance();
}
