#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class USBPort;

// Writes a firmware image in blocks to the USB printer interface with a
// given device path.
class UsbFirmwareSender
{
public:
    static constexpr int kBlockSize = 65536;
    static constexpr int kBlockTimeoutMs = 100000;
    static constexpr int kProgressPauseMs = 100;

    using Progress = std::function<void(int percent)>;

    UsbFirmwareSender(const QString& host, const QString& serialNumber, Progress progress);

    // 0 when every block went out; -7 without a printer interface, without
    // one whose path equals devicePath, or when the port does not open;
    // -2 when a block write fails; the count of a short block write.
    int send(const char* image, qint64 length, const QString& devicePath);

private:
    int writeBlocks(USBPort& port, const char* image, qint64 length);

    QString m_host;
    QString m_serialNumber;
    Progress m_progress;
};
