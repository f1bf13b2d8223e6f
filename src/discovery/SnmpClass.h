#pragma once

#include "SnmpTypes.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <vector>

struct snmp_session;

// SNMP GET requests for a list of objects to a list of targets, v1, v2c or
// v3 (MD5/DES, authPriv), answers delivered through recvResponseData inside
// waitResponses on the owner's thread. Every client keeps its own sessions
// (net-snmp's single-session API), so clients on different threads never read
// each other's sockets. Also encodes GET datagrams and decodes replies for the
// broadcast search.
class SnmpClass : public QObject
{
    Q_OBJECT
public:
    explicit SnmpClass(QObject* parent = nullptr, bool stoppable = false);
    ~SnmpClass() override;

    void setHosts(const QList<SNMP_HOST*>& hosts);
    void setOids(const QList<SnmpOidEntry*>& oids);
    void setTimeoutRetries(int timeoutSeconds, int retries);

    void initSnmp();
    void sendRequests();
    // Returns when every target has ended all its requests, or at the next
    // turn after the stop flag was raised (stoppable clients only).
    void waitResponses();
    void closeSessions();

    // Fills buffer (capacity *length on entry) with an encoded GET; *length
    // becomes the encoded size. The buffer is touched only on success.
    void buildGetRequest(unsigned char* buffer, int* length, int version, const char* community, const char* oidText);
    // -1 without a datagram session, else 0 (outputs unchanged when the
    // datagram does not decode).
    int parseResponse(const unsigned char* data, int length, QString* community, QString* oidText, QString* valueText);

    // The SNMP stop flag shared by every stoppable client.
    static void setStopFlag(bool stop);
    static bool stopFlag();

    bool isStoppable() const { return m_bStoppable; }

signals:
    void recvResponseData(SNMP_HOST snmphost);

private:
    struct TargetContext
    {
        SnmpClass* client = nullptr;
        SNMP_HOST* host = nullptr;
        bool unusable = false; // session could not be opened: counts as complete
    };

    static int responseCallback(int operation, snmp_session* session, int requestId, struct snmp_pdu* pdu, void* magic);
    void handleResponse(int operation, struct snmp_pdu* pdu, TargetContext* target);
    // With an engine ID, an SNMPv3 session is opened for that engine without
    // the library's own discovery.
    void openSession(TargetContext& target, const QByteArray& engineId = QByteArray());
    // Opens an SNMPv3 target with its discovered engine; one whose agent did
    // not answer the discovery is not opened and counts as ended.
    void openV3Session(TargetContext& target, const QHash<QString, QByteArray>& engines);
    QHash<QString, QByteArray> discoverEngines(const QStringList& addresses) const;
    static bool isPlainIPv4(const QString& peer);
    void sendAll(TargetContext& target, int& v3ResendBudget);
    bool cycleComplete() const;
    void closeTargetSessions();
    bool stopRequested() const;

    struct DatagramSessionDeleter
    {
        void operator()(snmp_session* session) const;
    };

    std::unique_ptr<snmp_session, DatagramSessionDeleter> m_datagramSession;
    QList<SNMP_HOST*> m_hosts;
    QList<SnmpOidEntry*> m_oids;
    int m_nTimeout = 0;
    int m_nRetries = 0;
    bool m_bStoppable = false;
    std::vector<TargetContext> m_targets;

    static std::atomic<bool> s_stopFlag;
};
