// The SNMP side of the simulator: the net-snmp agent library answers v1, v2c
// and v3 (USM, MD5 + DES, authPriv) on one UDP transport per printer address,
// and a small responder of our own answers v1/v2c GETs sent to a broadcast
// address, replying from the printer's own address.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QUdpSocket;
class QTimer;

struct snmp_session;
struct netsnmp_transport_s;
struct snmp_pdu;

namespace psim {

class SimPrinter;

class SnmpFrontEnd : public QObject
{
    Q_OBJECT
public:
    explicit SnmpFrontEnd(QObject* parent = nullptr);
    ~SnmpFrontEnd() override;

    // Initialises the library (persistent files under persistentDir), opens
    // one transport per printer and the broadcast sockets. Only one instance
    // per process. False with a reason.
    bool start(const QList<SimPrinter*>& printers, const QString& persistentDir, QString* error);
    void shutdown();

    // Broadcast addresses in use, as text (for the ready line and the README).
    QStringList broadcastAddresses() const;

    // Library hooks (static because the library calls plain functions).
    static int preParse(snmp_session* session, netsnmp_transport_s* transport, void* data, int length);
    static int postParse(snmp_session* session, snmp_pdu* pdu, int result);
    SimPrinter* printerForSession(snmp_session* session) const { return m_bySession.value(session); }

private:
    struct Endpoint
    {
        SimPrinter* printer = nullptr;
        snmp_session* session = nullptr;
        void* opaque = nullptr; // the library's internal session (snmp_sess_pointer)
        int fd = -1;
        QSocketNotifier* notifier = nullptr;
    };
    struct Broadcast
    {
        quint32 address = 0;
        QUdpSocket* socket = nullptr;
        QList<int> endpoints; // indexes into m_endpoints
    };

    bool initLibrary(const QString& persistentDir, QString* error);
    bool addUser(SimPrinter* printer, QString* error);
    void onReadable(int index);
    void onBroadcastDatagram(Broadcast* b);
    void answerBroadcast(const QByteArray& request, const Endpoint& endpoint, const QByteArray& sender,
                         quint16 senderPort);

    QList<Endpoint> m_endpoints;
    QHash<snmp_session*, SimPrinter*> m_bySession;
    QList<Broadcast*> m_broadcasts;
    QHash<QString, QByteArray> m_kuCache; // pass phrase -> Ku (MD5)
    QTimer* m_alarmTimer = nullptr;
    bool m_initialised = false;
};

} // namespace psim
