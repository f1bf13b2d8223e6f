/*
 * Runs an SNMP printer search on its own thread. run chooses the v3 pass, the community pass or
 * both in turn from the first target's flags. Each pass builds OID and host records, drives a
 * stoppable SnmpClass through init, send, wait and close, and takes every answer in
 * set_GetSNMPReqData_SLOT. A description answer starts an HTTP probe; model and serial answers
 * gather per address in pendingPrinters until both are known, and then SigFindPrinter is emitted.
 */
#include "SnmpSearchThread.h"

#include "AddressSearchState.h"
#include "HttpProbe.h"
#include "PrinterOids.h"
#include "SnmpClass.h"
#include "SupportModel.h"

#include <QDebug>
#include <QSemaphoreReleaser>

#include <vector>

namespace {
const int kStatusPollPauseMs = 2000;

// A zero-filled host record with only version, peer and community set; the callers pass 0 for the
// v1 entry and 1 for the v2 entry.
SNMP_HOST communityHost(qint32 version, const QString& address, const QString& community)
{
    SNMP_HOST host{};
    host.version = version;
    copyField(host.peer, address.toUtf8());
    copyField(host.community, community.toUtf8());
    return host;
}
} // namespace

SnmpSearchThread::SnmpSearchThread(QObject* parent) : QThread(parent)
{
    registerSnmpHostMetaType();
    registerPrintInformationMetaType();
    // The OIDs asked of every target; the slot drops answers for any other OID.
    m_oidList << PrinterOids::DeviceDescription << PrinterOids::SerialNumber << PrinterOids::ModelName;
}

void SnmpSearchThread::setTargetList(const QList<PRINTER_SNMP_INFO>& targets)
{
    m_targets = targets;
}

void SnmpSearchThread::run()
{
    if (m_targets.isEmpty())
        return;
    // Only the first target's flags choose the passes: when it enables v3 and v1 or v2, the v3
    // pass runs first and the community pass after it.
    const PRINTER_SNMP_INFO& first = m_targets.first();
    if (first.Snmpv3_Enable)
        set_SendSNMPRequest_Function(true);
    if (first.Snmpv1_Enable || first.Snmpv2_Enable)
        set_SendSNMPRequest_Function(false);
}

void SnmpSearchThread::set_SendSNMPRequest_Function(bool bSnmpv3)
{
    qDebug() << "SnmpSearchThread::set_SendSNMPRequest_Function";
    if (m_targets.isEmpty())
        return;

    // oidEntries and hostRecords own the records that the pointer lists point into. Both live
    // until this function returns, after closeSessions, and are sized before any pointer is taken,
    // so no growth moves them.
    std::vector<SnmpOidEntry> oidEntries(size_t(m_oidList.size()));
    QList<SnmpOidEntry*> oids;
    for (int i = 0; i < m_oidList.size(); ++i) {
        SnmpOidEntry& entry = oidEntries[size_t(i)];
        entry = SnmpOidEntry{};
        copyField(entry.oidText, m_oidList[i].toUtf8());
        entry.requestType = 0xA0;
        oids.append(&entry);
    }

    std::vector<SNMP_HOST> hostRecords;
    // A target yields at most two records, one for v1 and one for v2.
    hostRecords.reserve(size_t(m_targets.size()) * 2);
    for (const PRINTER_SNMP_INFO& target : qAsConst(m_targets)) {
        if (bSnmpv3) {
            if (!target.Snmpv3_Enable)
                continue;
            SNMP_HOST host{};
            host.version = 3;
            copyField(host.peer, target.strIPSpecified.toUtf8());
            copyField(host.userName, target.strSnmpv3UserName.toUtf8());
            copyField(host.authPassPhrase, target.strSnmpv3Password.toUtf8());
            copyField(host.privPassPhrase, target.strSnmpv3PrivateKey.toUtf8());
            hostRecords.push_back(host);
        } else {
            if (target.Snmpv1_Enable)
                hostRecords.push_back(communityHost(0, target.strIPSpecified, target.strSnmpv1CommunityName));
            if (target.Snmpv2_Enable)
                hostRecords.push_back(communityHost(1, target.strIPSpecified, target.strSnmpv2CommunityName));
        }
    }
    QList<SNMP_HOST*> hosts;
    for (SNMP_HOST& host : hostRecords)
        hosts.append(&host);

    // Clears the flag shared by every stoppable client, so a stop left from an earlier search does
    // not end this one at once.
    SnmpClass::setStopFlag(false);
    if (statusPollRunning) {
        qDebug() << "wait2s";
        msleep(kStatusPollPauseMs);
    }

    SnmpClass client(nullptr, true);
    // With a direct connection, the slot runs on whichever thread emits. The header says answers
    // are emitted inside waitResponses on the owner's thread, and that is this thread, since the
    // client is created here.
    connect(&client, &SnmpClass::recvResponseData, this, &SnmpSearchThread::set_GetSNMPReqData_SLOT,
            Qt::DirectConnection);
    client.setHosts(hosts);
    client.setOids(oids);
    // The first target's timeout and retries apply to every host.
    client.setTimeoutRetries(m_targets.first().iTimeout, m_targets.first().iRetries);
    client.initSnmp();
    {
        // Sending holds one unit of searchSemaphore and waiting holds SnmpWorkers units; each
        // QSemaphoreReleaser gives its units back when its block ends.
        searchSemaphore.acquire(1);
        QSemaphoreReleaser release(searchSemaphore, 1);
        client.sendRequests();
    }
    {
        searchSemaphore.acquire(AddressSearchLimits::SnmpWorkers);
        QSemaphoreReleaser release(searchSemaphore, AddressSearchLimits::SnmpWorkers);
        client.waitResponses();
    }
    client.closeSessions();
}

void SnmpSearchThread::set_GetSNMPReqData_SLOT(SNMP_HOST tagHostInfo)
{
    const QString address = QString::fromUtf8(tagHostInfo.peer);
    const QString oidText = QString::fromUtf8(tagHostInfo.answerOid);
    // qstrnlen stops at the first NUL or at answerValueLength, so a value without a terminator is
    // still read within the stated length.
    const QString value = QString::fromUtf8(
        reinterpret_cast<const char*>(tagHostInfo.answerValue),
        int(qstrnlen(reinterpret_cast<const char*>(tagHostInfo.answerValue), uint(tagHostInfo.answerValueLength))));
    qDebug() << "SnmpSearchThread::set_GetSNMPReqData_SLOT";
    qDebug() << "strIP = " << address;
    qDebug() << "strOid = " << oidText;
    qDebug() << "strData = " << value;
    if (!m_oidList.contains(oidText))
        return;
    qDebug() << oidText;
    // A description answer only starts the HTTP probe and is never recorded.
    if (oidText == QLatin1String(PrinterOids::DeviceDescription)) {
        HttpProbe::probe(address);
        return;
    }
    recordAnswer(address, oidText, value);
}

void SnmpSearchThread::recordAnswer(const QString& address, const QString& oidText, const QString& value)
{
    // Makes sure one record exists for the address, matched without regard to case.
    bool known = false;
    for (const PRINT_INFORMATION& info : qAsConst(pendingPrinters))
        known = known || info.strPrintConnect.compare(address, Qt::CaseInsensitive) == 0;
    if (!known) {
        PRINT_INFORMATION info;
        info.strPrintConnect = address;
        pendingPrinters.append(info);
    }
    const bool isSerial = oidText == QLatin1String(PrinterOids::SerialNumber);
    // A non-serial answer is taken as the model only when SupportModel accepts it for 0; otherwise
    // it changes nothing.
    const bool supported = !isSerial && SupportModel::instance().isSupported(0, value);
    for (PRINT_INFORMATION& info : pendingPrinters) {
        if (info.strPrintConnect.compare(address, Qt::CaseInsensitive) != 0)
            continue;
        if (isSerial)
            info.strSNNumber = value;
        else if (supported)
            info.strPrintModel = value;
    }
    // Emits and removes each record for this address that has both a serial and a model. The index
    // does not advance after a removal, because the next record moves into that slot.
    for (int i = 0; i < pendingPrinters.size();) {
        PRINT_INFORMATION& info = pendingPrinters[i];
        if (info.strPrintConnect.compare(address, Qt::CaseInsensitive) != 0 || info.strSNNumber.isEmpty() ||
            info.strPrintModel.isEmpty()) {
            ++i;
            continue;
        }
        qDebug() << "tagInfotmp.strSNNumber = " << info.strSNNumber;
        qDebug() << "tagInfotmp.strPrintModel = " << info.strPrintModel;
        // A copy is emitted because info refers into the list that removeAt changes.
        PRINT_INFORMATION found = info;
        emit SigFindPrinter(found);
        pendingPrinters.removeAt(i);
    }
}
