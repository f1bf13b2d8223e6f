#pragma once

#include "PrintInformation.h"
#include "SnmpPollTarget.h"
#include "SnmpStatusAssembler.h"
#include "SnmpTypes.h"

#include <QHash>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

// Keeps the registered network printers' state current: in passes, asks every
// network printer of print.ini for serial number, model, version and status
// block, and reports each printer's complete record. Sleeps 3 s between
// passes; in upgrade mode polls only the printers being upgraded.
class SnmpStatusThread : public QThread
{
    Q_OBJECT
public:
    // Time-out and retries of every status request, whatever the printer's own settings.
    static constexpr int RequestTimeoutSeconds = 3;
    static constexpr int RequestRetries = 0;

    explicit SnmpStatusThread(const QString& iniPath, QObject* parent = nullptr);
    ~SnmpStatusThread() override;

    void set_StartSnmpStatusSearch_Function();
    void set_StopSnmpStatusSearch_Function();
    void set_StopSnmpSinglePrinterSearch_Function(const QString& serialNumber);
    void set_StartSnmpSinglePrinterSearch_Function(const QString& serialNumber);
    void setUpgradeMode(bool on);
    void setUpgradeSerials(const QStringList& serialNumbers);

    // Off (the default): one signal per record and per connect count. On: a
    // pass's records and connect counts leave together in
    // set_SigGetPrintStatusBatch_SIGNAL (upgrade results still one by one).
    void setBurstDelivery(bool on);

    bool isPolling() const { return m_bRunning; }
    bool isUpgradeMode() const { return m_bUpgradeMode; }
    int passCount() const { return m_nPasses; }

signals:
    void set_SigGetPrintStatus_SIGNAL(PRINT_INFORMATION info);
    void set_SigGetPrintStatus_SIGNAL_ForUpgrade(PRINT_INFORMATION info);
    void set_UpgradeState_SIGNAL(QString strSn, QString strStat, int intdata);
    // Burst delivery: all records of one pass, stored with one open and close.
    // A printer without a complete answer comes as a record that only carries
    // its connect count (and "No network" once that count passes 10).
    void set_SigGetPrintStatusBatch_SIGNAL(QVector<PRINT_INFORMATION> records);
    // After every pass that ran.
    void passFinished(int pass);

public slots:
    void set_GetSNMPStatusData_SLOT(SNMP_HOST tagHostInfo);

protected:
    void run() override;

private:
    void readTargets(bool upgradeMode);
    void pollOnce();
    void raiseConnectCount(SnmpPollTarget& target);
    void deliverRecord(const PRINT_INFORMATION& record);
    void finishBurst();
    // Sleeps up to ms; false when the thread is asked to end.
    bool pause(int ms);
    QStringList excludedSerials() const;

    std::atomic<bool> m_bRunning{true};
    QStringList m_listUpgradeSerials;
    std::atomic<bool> m_bUpgradeMode{false};
    QVector<SnmpPollTarget> m_listSNMPINFOFromFile;
    SnmpStatusAssembler m_assembler;
    const QStringList m_listOids;
    QStringList m_listPolledAddresses;
    QStringList m_listPolledSerials;
    QStringList m_listExcludedSerials;

    const QString m_strIniPath;
    std::atomic<bool> m_bBurstDelivery{false};
    std::atomic<int> m_nPasses{0};
    bool m_bPassUpgradeMode = false;
    // Burst delivery: the pass's complete records, and the raised connect
    // counts of printers that have not answered completely (by serial number).
    QVector<PRINT_INFORMATION> m_burstRecords;
    QHash<QString, PRINT_INFORMATION> m_pendingCounts;
    QStringList m_pendingOrder;

    // Guards the lists that the GUI thread changes.
    mutable QMutex m_listsMutex;
    QMutex m_sleepMutex;
    QWaitCondition m_wake;
};
