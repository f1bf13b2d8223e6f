/*
 * Polls the registered network printers over SNMP on its own thread. Each pass reads targets from
 * print.ini, raises the connect count of each target not excluded, and builds one SNMP host entry
 * per enabled protocol version. It then sends the assembler's four OIDs to all of them, and
 * answers arrive through a direct connection. Completed records go out one by one, to the upgrade
 * signal, or as one batch together with the pending connect-count records at the end of the pass.
 * Shared lists are guarded by m_listsMutex; pause uses m_sleepMutex with m_wake, so the destructor
 * can cut a wait short.
 */
#include "SnmpStatusThread.h"

#include "AddressSearchState.h"
#include "OpenFileLimit.h"
#include "PrinterStatusCode.h"
#include "SnmpClass.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QMutexLocker>

#include <vector>

namespace {
// Outside upgrade mode, the loop waits 3 s after every turn, whether it polled or not.
const int kPassPauseMs = 3000;
// Upgrade mode: a paused loop looks again after this long, and passes start
// at most this often so that answering printers cannot flood the window.
const int kUpgradePausedTurnMs = 100;
const int kUpgradePassPeriodMs = 1000;
// In burst mode, a count above this turns the record into NoNetwork, for example a raised count of
// 11.
const int kNoNetworkAfter = 10;
const char* const kConnectCountKey = "iSnmpConnectCount";

SNMP_HOST communityHost(const SNMP_HOST& base, qint32 version, const QString& community)
{
    // base is copied so the peer and earlier fields carry over; only the version and community
    // change.
    SNMP_HOST host = base;
    host.version = version;
    copyField(host.community, community.toUtf8());
    return host;
}
} // namespace

SnmpStatusThread::SnmpStatusThread(const QString& iniPath, QObject* parent)
    : QThread(parent), m_listOids(SnmpStatusAssembler::oids()), m_strIniPath(iniPath)
{
    registerPrintInformationMetaType();
    registerSnmpHostMetaType();
}

SnmpStatusThread::~SnmpStatusThread()
{
    // Interruption is requested first so that pause and the loop condition see it; the stop flag
    // then ends a pass still waiting for answers.
    requestInterruption();
    if (isRunning()) {
        // Ends a pass that waits for answers at its next turn.
        m_bRunning = false;
        SnmpClass::setStopFlag(true);
        {
            QMutexLocker lock(&m_sleepMutex);
            m_wake.wakeAll();
        }
        wait();
    }
}

void SnmpStatusThread::set_StartSnmpStatusSearch_Function()
{
    qDebug() << "SnmpStatusThread::set_StartSnmpStatusSearch_Function";
    // This takes effect at the next turn of run().
    m_bRunning = true;
    SnmpClass::setStopFlag(false);
}

void SnmpStatusThread::set_StopSnmpStatusSearch_Function()
{
    qDebug() << "SnmpStatusThread::set_StopSnmpStatusSearch_Function";
    m_bRunning = false;
    SnmpClass::setStopFlag(true);
}

void SnmpStatusThread::set_StopSnmpSinglePrinterSearch_Function(const QString& serialNumber)
{
    qDebug() << "SnmpStatusThread::set_StopSnmpSinglePrinterSearch_Function";
    QMutexLocker lock(&m_listsMutex);
    // Excluded serials are still polled; exclusion only keeps their connect count from rising.
    if (!m_listExcludedSerials.contains(serialNumber))
        m_listExcludedSerials.append(serialNumber);
}

void SnmpStatusThread::set_StartSnmpSinglePrinterSearch_Function(const QString& serialNumber)
{
    qDebug() << "SnmpStatusThread::set_StartSnmpSinglePrinterSearch_Function";
    QMutexLocker lock(&m_listsMutex);
    m_listExcludedSerials.removeAll(serialNumber);
}

void SnmpStatusThread::setUpgradeMode(bool on)
{
    m_bUpgradeMode = on;
}

void SnmpStatusThread::setUpgradeSerials(const QStringList& serialNumbers)
{
    QMutexLocker lock(&m_listsMutex);
    m_listUpgradeSerials = serialNumbers;
}

void SnmpStatusThread::setBurstDelivery(bool on)
{
    // Chooses between one signal per record and one batch per pass.
    m_bBurstDelivery = on;
}

QStringList SnmpStatusThread::excludedSerials() const
{
    QMutexLocker lock(&m_listsMutex);
    return m_listExcludedSerials;
}

bool SnmpStatusThread::pause(int ms)
{
    QMutexLocker lock(&m_sleepMutex);
    // A non-positive ms skips the wait. The result is false once interruption is requested, which
    // ends run().
    if (!isInterruptionRequested() && ms > 0)
        m_wake.wait(&m_sleepMutex, ulong(ms));
    return !isInterruptionRequested();
}

void SnmpStatusThread::run()
{
    // One socket per polled host: a full registry needs more than the usual 1024.
    OpenFileLimit::raiseToHardLimit();
    QElapsedTimer sincePassStart;
    while (!isInterruptionRequested()) {
        sincePassStart.restart();
        if (m_bRunning) {
            statusPollRunning = true;
            // The mode is copied for the pass, so all of its records go to one signal even if
            // setUpgradeMode runs meanwhile.
            m_bPassUpgradeMode = m_bUpgradeMode;
            readTargets(m_bPassUpgradeMode);
            pollOnce();
            statusPollRunning = false;
            // Counts every pass that ran, even one that found no targets.
            emit passFinished(++m_nPasses);
        }
        int pauseMs = kPassPauseMs;
        if (m_bUpgradeMode)
            pauseMs = m_bRunning ? kUpgradePassPeriodMs - int(sincePassStart.elapsed()) : kUpgradePausedTurnMs;
        if (!pause(pauseMs))
            break;
    }
}

void SnmpStatusThread::readTargets(bool upgradeMode)
{
    // All three lists are cleared first, so a missing print.ini leaves nothing to poll and
    // pollOnce returns at once.
    m_listSNMPINFOFromFile.clear();
    m_listPolledAddresses.clear();
    m_listPolledSerials.clear();
    QStringList upgradeSerials;
    {
        QMutexLocker lock(&m_listsMutex);
        upgradeSerials = m_listUpgradeSerials;
    }
    const auto targets = SnmpPollTarget::readAll(m_strIniPath, upgradeMode, upgradeSerials);
    if (!targets)
        return;
    m_listSNMPINFOFromFile = *targets;
    for (const SnmpPollTarget& target : qAsConst(m_listSNMPINFOFromFile)) {
        m_listPolledAddresses.append(target.address);
        m_listPolledSerials.append(target.serialNumber);
    }
}

void SnmpStatusThread::pollOnce()
{
    if (m_listSNMPINFOFromFile.isEmpty())
        return;
    m_assembler.setPolled(m_listPolledAddresses, m_listPolledSerials);

    // The entries live in a vector sized once, so the pointers stored in oids stay valid while the
    // client uses them.
    std::vector<SnmpOidEntry> oidEntries(size_t(m_listOids.size()));
    QList<SnmpOidEntry*> oids;
    for (int i = 0; i < m_listOids.size(); ++i) {
        SnmpOidEntry& entry = oidEntries[size_t(i)];
        // Zeroed first, so fields left unset read as 0.
        memset(&entry, 0, sizeof entry);
        copyField(entry.oidText, m_listOids[i].toLatin1());
        entry.requestType = 0xA0;
        oids.append(&entry);
    }

    const QStringList excluded = excludedSerials();
    std::vector<SNMP_HOST> hostRecords;
    // A target gives at most four host entries: v1, v2, v3 and the "public" fallback.
    hostRecords.reserve(size_t(m_listSNMPINFOFromFile.size()) * 4);
    for (SnmpPollTarget& target : m_listSNMPINFOFromFile) {
        SNMP_HOST host;
        memset(&host, 0, sizeof host);
        copyField(host.peer, target.address.toLatin1());
        if (!excluded.contains(target.serialNumber))
            raiseConnectCount(target);
        // Each host starts from the one before: later ones keep the fields they do not set.
        if (target.v1Enabled) {
            host = communityHost(host, 0, target.v1Community);
            hostRecords.push_back(host);
        }
        if (target.v2Enabled) {
            host = communityHost(host, 1, target.v2Community);
            hostRecords.push_back(host);
        }
        if (target.v3Enabled) {
            // Besides the peer, the v3 entry carries over the community from an earlier v1 or v2
            // entry.
            host.version = 3;
            copyField(host.userName, target.v3UserName.toUtf8());
            copyField(host.authPassPhrase, target.v3Password.toUtf8());
            copyField(host.privPassPhrase, target.v3PrivateKey.toUtf8());
            hostRecords.push_back(host);
            // Printers that keep the factory community still answer when v3 fails.
            host = communityHost(host, 0, QStringLiteral("public"));
            hostRecords.push_back(host);
        }
    }
    QList<SNMP_HOST*> hosts;
    // The pointers are taken after all pushes, so vector growth cannot invalidate them.
    for (SNMP_HOST& host : hostRecords)
        hosts.append(&host);

    {
        // The client lives only in this block, so its sessions are closed and it is destroyed
        // before finishBurst emits the batch.
        SnmpClass client(nullptr, true);
        // DirectConnection runs the slot in the emitting thread. An automatic connection would
        // instead queue it to the thread that owns this QThread object.
        connect(&client, &SnmpClass::recvResponseData, this, &SnmpStatusThread::set_GetSNMPStatusData_SLOT,
                Qt::DirectConnection);
        client.setHosts(hosts);
        client.setOids(oids);
        // The client gives a session one retry less than it is told, and -1
        // would be the library's default of several: +1 makes it no retry.
        client.setTimeoutRetries(RequestTimeoutSeconds, RequestRetries + 1);
        client.initSnmp();
        client.sendRequests();
        client.waitResponses();
        client.closeSessions();
    }
    finishBurst();
}

void SnmpStatusThread::raiseConnectCount(SnmpPollTarget& target)
{
    // The count rises before any answer comes; in burst mode, a complete answer later in the pass
    // discards the raised value.
    ++target.connectCount;
    qDebug() << "m_listSNMPINFOFromFile(" << target.address << ").connectCount = " << target.connectCount;
    if (!m_bBurstDelivery) {
        // Without burst delivery, the raised count goes out at once under the connect-count key.
        emit set_UpgradeState_SIGNAL(target.serialNumber, kConnectCountKey, target.connectCount);
        return;
    }
    // The same change the registry makes for one count, kept for the burst.
    PRINT_INFORMATION record;
    record.strPrintConnect = target.address;
    record.strSNNumber = target.serialNumber;
    record.iCanUpgrade = target.storedCanUpgrade;
    record.iSnmpConnectCount = target.connectCount;
    // Example: a raised count of 11 gives NoNetwork with the count reset to 0, while 10 keeps its
    // count.
    if (target.connectCount > kNoNetworkAfter) {
        record.iPrintStatus = PrinterStatusCode::NoNetwork;
        record.iSnmpConnectCount = 0;
    }
    // m_pendingOrder keeps the serials in first-seen order for finishBurst. A repeated serial
    // replaces its record but keeps its place.
    if (!m_pendingCounts.contains(target.serialNumber))
        m_pendingOrder.append(target.serialNumber);
    m_pendingCounts.insert(target.serialNumber, record);
}

void SnmpStatusThread::set_GetSNMPStatusData_SLOT(SNMP_HOST tagHostInfo)
{
    const QString address = QString::fromLatin1(tagHostInfo.peer);
    const QString oid = QString::fromLatin1(tagHostInfo.answerOid);
    // The length is clamped to the answer buffer; a negative length, for example, gives an empty
    // value.
    const QByteArray value(reinterpret_cast<const char*>(tagHostInfo.answerValue),
                           qBound(0, tagHostInfo.answerValueLength, int(sizeof tagHostInfo.answerValue)));
    const std::optional<PRINT_INFORMATION> record = m_assembler.takeAnswer(address, oid, value);
    if (record)
        deliverRecord(*record);
}

void SnmpStatusThread::deliverRecord(const PRINT_INFORMATION& record)
{
    // Upgrade-mode records always go out one by one, whatever the burst setting.
    if (m_bPassUpgradeMode) {
        qDebug() << "emit set_SigGetPrintStatus_SIGNAL_ForUpgrade ------------ ";
        emit set_SigGetPrintStatus_SIGNAL_ForUpgrade(record);
        return;
    }
    qDebug() << "emit set_SigGetPrintStatus_SIGNAL ------------ ";
    if (!m_bBurstDelivery) {
        emit set_SigGetPrintStatus_SIGNAL(record);
        return;
    }
    // A complete answer resets the count: its raised value is not stored.
    m_pendingCounts.remove(record.strSNNumber);
    m_burstRecords.append(record);
}

void SnmpStatusThread::finishBurst()
{
    // Pending count records follow the complete records, in the order their serials were first
    // raised; those removed by an answer are skipped.
    for (const QString& serialNumber : qAsConst(m_pendingOrder)) {
        const auto it = m_pendingCounts.constFind(serialNumber);
        if (it != m_pendingCounts.cend())
            m_burstRecords.append(*it);
    }
    if (!m_burstRecords.isEmpty())
        emit set_SigGetPrintStatusBatch_SIGNAL(m_burstRecords);
    // All burst state is cleared after each pass, even when nothing was emitted.
    m_burstRecords.clear();
    m_pendingCounts.clear();
    m_pendingOrder.clear();
}
