/*
 * Turns an address range into candidate addresses, then searches them for printers over SNMP.
 * set_CheckIPValid_Function fills m_candidates, targetsForCandidates turns them into targets, and
 * startAddressSearch starts the search, in that order. With SNMPv3 each address first gets an
 * ARPRequestThread, and the reachable ones, gathered in the shared reachableTargets under
 * searchMutex, are dealt to SnmpSearchThread workers; otherwise all targets go to one worker.
 * Found printers are forwarded with the search settings attached, and the close signal goes out
 * once every started worker has finished.
 */
#include "AddressSearch.h"

#include "ARPRequestThread.h"
#include "AddressSearchState.h"
#include "SnmpSearchThread.h"

#include <QDebug>
#include <QMutexLocker>

AddressSearch::AddressSearch(QObject* parent) : QObject(parent)
{
    registerPrintInformationMetaType();
    // Needed for the queued connections that pass the record by reference.
    qRegisterMetaType<PRINT_INFORMATION>("PRINT_INFORMATION&");
}

bool AddressSearch::set_CheckIPValid_Function(const QString& strIPA, const QString& strIPB)
{
    qDebug() << "SearchConfigView::set_CheckIPValid_Function";
    m_candidates.clear();
    const QStringList parts = strIPA.split(QLatin1Char('.'));
    int octet[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        octet[i] = parts[i].toInt();

    bool valid = false;
    for (int step = 0; step < MaxRangeSteps; ++step) {
        if (octet[3] > 254) {
            // Carry into the next block; host parts 255, 0 and 1 are never asked.
            int level = 2;
            // The first octet below 255, from the third down, takes the carry; with all of them at
            // 255 the walk stops and returns false.
            while (level >= 0 && octet[level] >= 255)
                --level;
            if (level < 0)
                break;
            ++octet[level];
            for (int lower = level + 1; lower < 3; ++lower)
                octet[lower] = 0;
            octet[3] = 2;
            continue;
        }
        const QString address = QStringLiteral("%1.%2.%3.%4").arg(octet[0]).arg(octet[1]).arg(octet[2]).arg(octet[3]);
        // Addresses in strListDisBroadCast are not added, yet reaching strIPB on one still counts
        // as valid.
        if (strListDisBroadCast.contains(address, Qt::CaseInsensitive)) {
            if (address == strIPB) {
                qDebug() << "strIPOut == strIPB: " << address;
                valid = true;
                break;
            }
        } else {
            m_candidates.append(address);
            if (address == strIPB) {
                valid = true;
                break;
            }
        }
        ++octet[3];
    }
    qDebug() << "bIsValidIP =  " << valid;
    return valid;
}

QList<PRINTER_SNMP_INFO> AddressSearch::targetsForCandidates(const PRINTER_SNMP_INFO& settings) const
{
    QList<PRINTER_SNMP_INFO> targets;
    for (const QString& candidate : m_candidates) {
        PRINTER_SNMP_INFO target = settings;
        target.strIPSpecified = candidate;
        targets.append(target);
    }
    return targets;
}

void AddressSearch::startAddressSearch(const QList<PRINTER_SNMP_INFO>& targets)
{
    {
        QMutexLocker lock(&searchMutex);
        // Reset under the lock before any check thread starts, since those threads count into
        // these.
        pingDoneCount = 0;
        reachableTargets.clear();
    }
    m_nIPCount = targets.size();
    if (targets.isEmpty())
        return;
    // Only the first target's SNMPv3 flag decides the path for all of them.
    if (!targets.first().Snmpv3_Enable) {
        startSnmpSearchWorkers(targets);
        return;
    }
    for (const PRINTER_SNMP_INFO& target : targets) {
        auto* check = new ARPRequestThread;
        check->setTarget(target, m_nIPCount);
        // Blocking: the check thread waits until the slot has run in this object's thread.
        connect(check, &ARPRequestThread::arpRequestFinish, this, &AddressSearch::arpRequestFinish,
                Qt::BlockingQueuedConnection);
        connect(check, &QThread::finished, check, &QObject::deleteLater);
        check->start();
    }
}

void AddressSearch::arpRequestFinish()
{
    QList<PRINTER_SNMP_INFO> reachable;
    {
        QMutexLocker lock(&searchMutex);
        reachable = reachableTargets;
    }
    // Zero reachable addresses makes the close slot emit at once.
    m_nIPCount = reachable.size();
    startSnmpSearchWorkers(reachable);
}

QVector<QList<PRINTER_SNMP_INFO>> AddressSearch::dealRoundRobin(const QList<PRINTER_SNMP_INFO>& targets, int workers)
{
    QVector<QList<PRINTER_SNMP_INFO>> lists(workers);
    // Five targets over three workers give lists 0,3 / 1,4 / 2; workers must be positive.
    for (int i = 0; i < targets.size(); ++i)
        lists[i % workers].append(targets[i]);
    return lists;
}

void AddressSearch::startSnmpSearchWorkers(const QList<PRINTER_SNMP_INFO>& targets)
{
    // Reset before any worker starts, since each finished worker counts up.
    m_nWorkersFinished = 0;
    m_nWorkersStarted = 0;
    if (targets.isEmpty()) {
        set_ForwardCloseSearchDialog_SLOT();
        return;
    }
    if (!targets.first().Snmpv3_Enable) {
        m_nWorkersStarted = 1;
        startWorker(targets);
        return;
    }
    const QVector<QList<PRINTER_SNMP_INFO>> lists = dealRoundRobin(targets, AddressSearchLimits::SnmpWorkers);
    // No worker gets an empty list: two targets start only two workers.
    m_nWorkersStarted = qMin(targets.size(), AddressSearchLimits::SnmpWorkers);
    for (int k = 0; k < m_nWorkersStarted; ++k)
        startWorker(lists[k]);
}

void AddressSearch::startWorker(const QList<PRINTER_SNMP_INFO>& targets)
{
    auto* worker = new SnmpSearchThread;
    worker->setTargetList(targets);
    // Blocking keeps the worker's record alive while the slot reads it by reference.
    connect(worker, &SnmpSearchThread::SigFindPrinter, this, &AddressSearch::set_ForwardPrinterInfo_SLOT,
            Qt::BlockingQueuedConnection);
    connect(worker, &QThread::finished, this, &AddressSearch::set_ForwardCloseSearchDialog_SLOT);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    emit snmpWorkerStarted(targets.size());
    worker->start(QThread::InheritPriority);
}

PRINT_INFORMATION AddressSearch::withSearchSettings(const PRINT_INFORMATION& info, const PRINTER_SNMP_INFO& settings)
{
    PRINT_INFORMATION record = info;
    record.iSnmpv1_Enable = settings.Snmpv1_Enable;
    record.iSnmpv2_Enable = settings.Snmpv2_Enable;
    record.iSnmpv3_Enable = settings.Snmpv3_Enable;
    record.strSnmpv1CommunityName = settings.strSnmpv1CommunityName;
    record.strSnmpv2CommunityName = settings.strSnmpv2CommunityName;
    record.strSnmpv3UserName = settings.strSnmpv3UserName;
    record.strSnmpv3Password = settings.strSnmpv3Password;
    record.strSnmpv3PrivateKey = settings.strSnmpv3PrivateKey;
    record.iSnmpTimeout = settings.iTimeout;
    // A setting of 3 stores 2.
    record.iSnmpRetries = settings.iRetries - 1;
    return record;
}

void AddressSearch::set_ForwardPrinterInfo_SLOT(PRINT_INFORMATION& info)
{
    // Settings come from m_viewSettings, not from the worker's target.
    PRINT_INFORMATION nInfotmp = withSearchSettings(info, m_viewSettings);
    qDebug() << "nInfotmp.strPrintConnect = " << nInfotmp.strPrintConnect;
    qDebug() << "nInfotmp.strSNNumber = " << nInfotmp.strSNNumber;
    qDebug() << "nInfotmp.strPrintModel = " << nInfotmp.strPrintModel;
    emit set_SigFindPrinter_SIGNAL(nInfotmp);
}

void AddressSearch::set_ForwardCloseSearchDialog_SLOT()
{
    // With no addresses to search the dialog closes without counting workers.
    if (m_nIPCount == 0) {
        emit set_ClosePrintSearchDialog_SINGAL();
        qDebug() << "m_nIPCount = 0 ";
        return;
    }
    bool allFinished = false;
    {
        QMutexLocker lock(&searchMutex);
        ++m_nWorkersFinished;
        // Equal only once, when the last started worker finishes.
        allFinished = m_nWorkersFinished == m_nWorkersStarted;
    }
    if (allFinished) {
        emit set_ClosePrintSearchDialog_SINGAL();
        qDebug() << "Send set_ClosePrintSearchDialog_SINGAL ";
    }
}
