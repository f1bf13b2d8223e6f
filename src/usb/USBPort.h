#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class UsbDeviceHandle;

// One open USB printer interface, named by its device path.
class USBPort
{
public:
    // Driver control codes accepted by ioControl.
    static constexpr quint32 VendorRequestCode = 0x0022003C;
    static constexpr quint32 GetProtocolCode = 0x00220044;
    static constexpr quint32 SetProtocolCode = 0x00220048;

    USBPort();
    ~USBPort();
    USBPort(const USBPort&) = delete;
    USBPort& operator=(const USBPort&) = delete;

    bool openPort(const QString& devicePath);
    void closePort();
    bool isOpen() const { return m_handle != nullptr; }

    bool ioControl(quint32 controlCode, const void* input, quint32 inputLength, void* output, quint32 outputLength,
                   quint32* bytesReturned);
    // Bytes written, or -2 on any failure or time-out.
    int write(const char* data, qint32 length, int timeoutMs);

    int enumIppDevices(QStringList& devicePaths);
    bool isIppPrinterPath(const QString& devicePath) const;

private:
    bool control(quint32 controlCode, const void* input, quint32 inputLength, void* output, quint32 outputLength,
                 quint32* bytesReturned, unsigned long* error);

    std::unique_ptr<UsbDeviceHandle> m_handle;
};
