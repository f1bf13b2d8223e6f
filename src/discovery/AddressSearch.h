#pragma once

#include "PrintInformation.h"
#include "PrinterSnmpInfo.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVector>

// The address search as the search view runs it: range expansion, the
// reachability checks before an SNMPv3 search, the SNMP workers and the end
// of the search. Lives in the GUI thread; the view owns it.
class AddressSearch : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxRangeSteps = 1000;

    explicit AddressSearch(QObject* parent = nullptr);

    // Expands A … B into the candidate list; false when B is not reached
    // within MaxRangeSteps steps.
    bool set_CheckIPValid_Function(const QString& strIPA, const QString& strIPB);
    QStringList candidates() const { return m_candidates; }
    // One target per candidate: the settings with strIPSpecified set.
    QList<PRINTER_SNMP_INFO> targetsForCandidates(const PRINTER_SNMP_INFO& settings) const;

    // The local broadcast addresses, never asked by an address search.
    void setBroadcastList(const QStringList& list) { strListDisBroadCast = list; }
    QStringList broadcastList() const { return strListDisBroadCast; }
    // The view's current controls, copied into every found printer's record
    // (iRetries is the retry count the view shows).
    void setViewSettings(const PRINTER_SNMP_INFO& settings) { m_viewSettings = settings; }

    // A found printer's record with the search's SNMP settings, as the
    // registry stores them for status polling (retries: the view's count - 1).
    static PRINT_INFORMATION withSearchSettings(const PRINT_INFORMATION& info, const PRINTER_SNMP_INFO& settings);

    void startAddressSearch(const QList<PRINTER_SNMP_INFO>& targets);
    void startSnmpSearchWorkers(const QList<PRINTER_SNMP_INFO>& targets);

    // Target i goes to list i mod workers.
    static QVector<QList<PRINTER_SNMP_INFO>> dealRoundRobin(const QList<PRINTER_SNMP_INFO>& targets, int workers);
    int workersStarted() const { return m_nWorkersStarted; }
    int ipCount() const { return m_nIPCount; }

signals:
    void set_SigFindPrinter_SIGNAL(PRINT_INFORMATION& nInfotmp);
    void set_ClosePrintSearchDialog_SINGAL();
    // One SNMP worker started, with the number of its targets.
    void snmpWorkerStarted(int targetCount);

public slots:
    void arpRequestFinish();
    void set_ForwardPrinterInfo_SLOT(PRINT_INFORMATION& info);
    void set_ForwardCloseSearchDialog_SLOT();

private:
    void startWorker(const QList<PRINTER_SNMP_INFO>& targets);

    QStringList strListDisBroadCast;
    QStringList m_candidates;
    PRINTER_SNMP_INFO m_viewSettings;
    int m_nIPCount = 0;
    int m_nWorkersStarted = 0;
    int m_nWorkersFinished = 0;
};
