#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// One printer-class interface: its alternate settings are listed by protocol
// (1 unidirectional, 2 bidirectional, 3 IEEE 1284.4, 4 IPP over USB).
struct InterfaceSpec
{
    int number = 0;
    QVector<int> protocols{2};
    bool bulkOut = true;
    // The protocol read (GET_INTERFACE) answers with no data.
    bool shortProtocolRead = false;
};

// How the bulk-out pipe treats data once faultAfterBytes were taken.
enum class BulkMode
{
    Accept,
    Short,
    Stall,
    Hang
};

struct DeviceSpec
{
    QString name;
    QString port = QStringLiteral("1-1");
    quint16 vid = 0x6d1f;
    quint16 pid = 0x3a05;
    quint16 bcdDevice = 0x0100;
    QString serial;
    QString version;
    QByteArray status = QByteArray(256, '\0');
    // "normal", "zeros" or "unterminated" (version fills all 84 bytes).
    QString identity = QStringLiteral("normal");
    // Bytes a vendor request answers with (a shorter reply than asked for).
    int replyLength = 256;
    int statusLength = 256; // status replies are cut to this as well
    bool kernelDriver = true;
    QVector<InterfaceSpec> interfaces;

    BulkMode bulkMode = BulkMode::Accept;
    qint64 faultAfterBytes = 0;
    int shortBytes = 0;
    int hangPartialBytes = 0;
    int bulkDelayMs = 0;

    int unplugAfterMs = -1;
    // After a complete image: gone for restartMs, then back with newVersion.
    QString newVersion;
    int restartMs = 500;
};

class SimConfig
{
public:
    bool load(const QString& path, QString* error);
    const QVector<DeviceSpec>& devices() const { return m_devices; }

private:
    QVector<DeviceSpec> m_devices;
};
