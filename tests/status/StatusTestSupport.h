/*
 * Gives the status polling tests a shared log capture, builders for printer groups, a writer and
 * reader for a test print.ini, and a Receiver that records what a polling worker emits. captureLog
 * is meant to be installed as the Qt message handler. It appends every message to one static list
 * under a mutex, so logCount and logText can read that list from the test thread while workers log
 * from theirs. writeRegistry writes a PRINTNUM count and one group per printer, numbered from 1
 * through PrinterRegistry::groupName, and stored reads a key back from such a group. Receiver
 * keeps its own copy of each report and also forwards it to a PrinterRegistry on the same file, so
 * a test can check both what was sent and what was written.
 */
#pragma once

#include "SupportedModelFixture.h"

// What the status polling tests share: a print.ini of their own, a receiver
// that stores what the workers report through the real registry, and the
// log lines of the run.

#include "PrintInformation.h"
#include "PrinterRegistry.h"
#include "RegistryFile.h"
#include "SupportModel.h"

#include <QMap>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTime>

#include <QVector>
#include <cstdio>

namespace StatusTest {
// Function-local static, so the list is created on first use and shared by every caller; callers
// take logMutex around each access.
inline QStringList& logLines()
{
    static QStringList lines;
    return lines;
}
inline QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}
inline void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Read once, on the first message. When STATUS_TEST_ECHO is set, each message is also printed
    // to stderr with a seconds.milliseconds stamp, before the lock is taken.
    static const bool echo = qEnvironmentVariableIsSet("STATUS_TEST_ECHO");
    if (echo)
        fprintf(stderr, "%s %s\n", qPrintable(QTime::currentTime().toString("ss.zzz")), qPrintable(message));
    QMutexLocker lock(&logMutex());
    logLines().append(message);
}
// Counts whole lines that match exactly, not substrings.
inline int logCount(const QString& line)
{
    QMutexLocker lock(&logMutex());
    return int(logLines().count(line));
}
inline QString logText()
{
    QMutexLocker lock(&logMutex());
    return logLines().join('\n');
}

// One printer group: key → value.
using Group = QMap<QString, QVariant>;

// v1, v2 and v3 go into the three SNMP enable keys and every other value is fixed: connect count
// 0, status 2, and the same SNMPv3 user and pass phrases that V3OnlySnmpd creates.
inline Group networkPrinter(const QString& address, const QString& serial, int v1, int v2, int v3)
{
    return Group{{"strPrintConnect", address},
                 {"strPrintSN", serial},
                 {"strPrintModel", "TX8820QE"},
                 {"iPrintStatus", 2},
                 {"iPrintConsumales", 100},
                 {"strPrintVersion", "0.0.0.0"},
                 {"latestVersion", "4"},
                 {"strUpgradeState", 4},
                 {"iSnmpConnectCount", 0},
                 {"iSnmpTimeout", 9},
                 {"iSnmpRetries", 5},
                 {"iSnmpv1_Enable", v1},
                 {"iSnmpv2_Enable", v2},
                 {"iSnmpv3_Enable", v3},
                 {"strSnmpv1CommunityName", "public"},
                 {"strSnmpv2CommunityName", "v2cviewer"},
                 {"strSnmpv3UserName", "Snmpv3_user"},
                 {"strSnmpv3Password", "chwch4_fdkr_vvi_5294"},
                 {"strSnmpv3PrivateKey", "kyoqa4_bjqa_cnr_7803"}};
}

// A USB group carries no SNMP keys, only the shared printer fields, with strPrintConnect set to
// "USB".
inline Group usbPrinter(const QString& serial)
{
    return Group{{"strPrintConnect", "USB"}, {"strPrintSN", serial},    {"strPrintModel", "TX8820QE"},
                 {"iPrintStatus", 2},        {"iPrintConsumales", 100}, {"strPrintVersion", "0.0.0.0"},
                 {"latestVersion", "4"},     {"strUpgradeState", 4}};
}

inline void writeRegistry(const QString& iniPath, const QVector<Group>& groups)
{
    // The old file is removed first, so no group from an earlier test survives when the new list
    // is shorter.
    QFile::remove(iniPath);
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    // count gives the number of groups; groups are numbered from 1, so entry i of the list lands
    // in group i + 1.
    settings.setValue("PRINTNUM/count", groups.size());
    settings.setValue("PRINTNUM/FirstTimeOpen", 1);
    for (int i = 0; i < groups.size(); ++i) {
        settings.beginGroup(PrinterRegistry::groupName(i + 1));
        for (auto it = groups[i].cbegin(); it != groups[i].cend(); ++it)
            settings.setValue(it.key(), it.value());
        settings.endGroup();
    }
}

// group is the 1-based number used by writeRegistry; key is joined to the group name with a slash.
inline QVariant stored(const QString& iniPath, int group, const QString& key)
{
    return RegistryFile::open(iniPath)->value(PrinterRegistry::groupName(group) + "/" + key);
}

// Stands in for the main window: stores what arrives through the registry,
// as the window's slots do, and keeps a copy for the test.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // The registry works on the same path the worker reads, so what the slots pass on lands in the
    // file the tests inspect.
    explicit Receiver(const QString& iniPath) : registry(iniPath) {}

    PrinterRegistry registry;
    QMap<QString, PRINT_INFORMATION> records;        // last record per serial number
    QMap<QString, PRINT_INFORMATION> upgradeRecords; // upgrade mode
    QMap<QString, QList<int>> connectCounts;         // per serial number, in order
    // Serial numbers in the order GetPrintStatus received them, repeats included.
    QStringList recordOrder;
    // Number of batch signals received; it stays 0 when the worker sends one signal per record.
    int bursts = 0;
    // Holds the last pass number reported, not the number of calls.
    int passes = 0;

public slots:
    void GetPrintStatus(PRINT_INFORMATION info)
    {
        records.insert(info.strSNNumber, info);
        recordOrder.append(info.strSNNumber);
        registry.GetPrintStatus(info);
    }
    void GetPrintStatusBatch(QVector<PRINT_INFORMATION> batch)
    {
        // In a batch, a record with an empty version counts as a failed poll. Only its connect
        // count is kept, so it never replaces the last good record. The whole batch still goes to
        // the registry.
        ++bursts;
        for (const PRINT_INFORMATION& info : batch) {
            if (info.strPrintVersion.isEmpty())
                connectCounts[info.strSNNumber].append(info.iSnmpConnectCount);
            else
                records.insert(info.strSNNumber, info);
        }
        registry.applyStatusRecords(batch);
    }
    void GetPrintStatusForUpgrade(PRINT_INFORMATION info)
    {
        upgradeRecords.insert(info.strSNNumber, info);
        registry.GetPrintStatusForUpgrade(info);
    }
    void set_UpgradeState_SLOT(QString strSn, QString strStat, int intdata)
    {
        // Only iSnmpConnectCount changes are recorded here; every change is still passed on to the
        // registry.
        if (strStat == "iSnmpConnectCount")
            connectCounts[strSn].append(intdata);
        registry.set_UpgradeState_SLOT(strSn, strStat, intdata);
    }
    void passFinished(int pass) { passes = pass; }
};
} // namespace StatusTest
