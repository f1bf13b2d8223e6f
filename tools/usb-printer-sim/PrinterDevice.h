#pragma once

#include "SimConfig.h"

#include <QHash>
#include <QJsonObject>
#include <QVector>

#include <glib.h>

// The state of one emulated printer as the usbfs handler sees it: which
// alternate setting each interface is on, who holds it, whether the printer
// driver is bound, and what arrived on the bulk-out pipe.
// Not locked itself: the caller holds the simulator's lock.
class PrinterDevice
{
public:
    explicit PrinterDevice(const DeviceSpec& spec);
    ~PrinterDevice();
    PrinterDevice(const PrinterDevice&) = delete;
    PrinterDevice& operator=(const PrinterDevice&) = delete;

    const DeviceSpec& spec() const { return m_spec; }
    QString version() const { return m_version; }
    bool present() const { return m_present; }
    void setPresent(bool present) { m_present = present; }

    // Control transfer with an IN data stage; false means stall.
    bool controlIn(int requestType, int request, int value, int index, int length, QByteArray* reply);

    const InterfaceSpec* interfaceSpec(int number) const;
    const InterfaceSpec* interfaceForEndpoint(int endpoint) const;
    // errno values: 0, EINVAL (no such interface/setting), EBUSY.
    int claim(int number, const void* owner);
    int release(int number, const void* owner);
    int setAltSetting(int number, int alt);
    bool driverBound(int number) const { return m_driverBound.value(number, false); }
    int disconnectDriver(int number);
    int connectDriver(int number);

    struct BulkDecision
    {
        enum Kind
        {
            Complete,
            Stall,
            Hang
        } kind = Complete;
        int accepted = 0;
        int delayMs = 0;
    };
    BulkDecision bulkOut(const void* owner, const guint8* data, int length);
    // The session of owner ends; true when it delivered a whole image.
    bool endSession(const void* owner, bool vanished);
    void noteDiscarded(const void* owner);

    // The printer came back from a restart with the version it was told to take on.
    void restart();

    QJsonObject toJson() const;

private:
    struct Session
    {
        GChecksum* sha = nullptr;
        qint64 bytes = 0;
        int urbs = 0;
        QString result = QStringLiteral("complete");
    };
    Session& session(const void* owner);
    QByteArray identityReply() const;

    DeviceSpec m_spec;
    QString m_version;
    bool m_present = true;
    QHash<int, int> m_altSetting;
    QHash<int, const void*> m_claimedBy;
    QHash<int, bool> m_driverBound;
    QHash<const void*, Session> m_sessions;
    QVector<QJsonObject> m_finished;
    int m_identityRequests = 0;
    int m_statusRequests = 0;
    int m_protocolReads = 0;
    int m_altSwitches = 0;
    int m_restarts = 0;
};
