/*
 * Runs SnmpStatusThread against real SNMP agents on loopback addresses and checks what it emits
 * and what ends up in print.ini. printer-sim is started once for the whole run; it answers as the
 * printers in kSimConfig and writes a request count for each printer to a state file. A snmpd that
 * knows only an SNMPv3 user is started by the tests that need it. Each test writes a fresh
 * print.ini, connects a worker to a Receiver with queued connections, starts polling and waits on
 * the pass numbers that passFinished reports. initTestCase skips every test without root, installs
 * the log capture and starts the simulator.
 */
#include "AddressSearchState.h"
#include "SnmpClass.h"
#include "SnmpStatusThread.h"
#include "StatusTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

#include <memory>
#include <unistd.h>

using namespace StatusTest;

namespace {
// One entry per simulated printer, found by address and answering with its serial number.
// SN-SILENT carries a "silent" fault. SN-OTHER sits at the address that reportsAndStores registers
// for SN-EXPECTED, and SN-USBSIM has the serial that the tests' USB group uses.
const char* const kSimConfig = R"({"printers": [
  {"address": "127.70.0.1", "serial": "SN-V1", "version": "1.0.1", "engineState": 3, "consumable": 80, "readiness": 1},
  {"address": "127.70.0.2", "serial": "SN-V2C", "version": "1.0.2", "engineState": 134, "consumable": 55,
   "readiness": 4},
  {"address": "127.70.0.3", "serial": "SN-V3", "version": "1.0.3", "engineState": 4, "consumable": 30,
   "v1Community": "private"},
  {"address": "127.70.0.4", "serial": "SN-V3PUB", "version": "1.0.4", "engineState": 1, "consumable": 20},
  {"address": "127.70.0.5", "serial": "SN-SILENT", "faults": ["silent"]},
  {"address": "127.70.0.6", "serial": "SN-USBSIM"},
  {"address": "127.70.0.7", "serial": "SN-ODD", "version": "1.0.7", "engineState": 9, "consumable": 10},
  {"address": "127.70.0.8", "serial": "SN-OTHER"}
]})";

// Debian's snmpd as a printer that speaks SNMPv3 only.
const char* const kSnmpdAddress = "127.71.0.1";
// Served as an octet string for StatusOid by the pass script; snmpdOverV3 expects it to be stored
// as consumable level 42 and status 2.
const char* const kSnmpdStatusBlock = "03 00 2A 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                      "00 00 00 00 00 00 00 00 00 00 FF 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
                                      "00 00 00 01";

class Simulator
{
public:
    // Writes the config into dir, starts printer-sim with its stderr passed through, and waits for
    // "printer-sim: ready" on stdout. Each wait for more output lasts up to ten seconds, so start
    // fails if the process stays quiet that long or exits first.
    bool start(const QString& dir)
    {
        QFile config(dir + "/sim.json");
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write(kSimConfig);
        config.close();
        m_stateFile = dir + "/state/state.json";
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(TIVORA_BINARY_DIR "/tools/bin/printer-sim",
                        {"--config", config.fileName(), "--state-dir", dir + "/state"});
        QByteArray output;
        while (m_process.waitForReadyRead(10000)) {
            output += m_process.readAllStandardOutput();
            if (output.contains("printer-sim: ready"))
                return true;
        }
        qWarning() << "printer-sim did not start:" << output;
        return false;
    }
    // Asks the process to end, then kills it if it has not exited within five seconds.
    ~Simulator()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    // SNMP requests each printer accepted so far, by serial number.
    QMap<QString, int> snmpRequests() const
    {
        // Returns an empty map when the state file cannot be opened, and a printer without
        // snmpRequests reads as 0. The counts keep growing across tests, so callers compare a
        // before and an after value.
        QMap<QString, int> requests;
        QFile file(m_stateFile);
        if (!file.open(QIODevice::ReadOnly))
            return requests;
        const QJsonArray printers = QJsonDocument::fromJson(file.readAll()).object().value("printers").toArray();
        for (const QJsonValue& printer : printers)
            requests.insert(printer["serial"].toString(), printer["snmpRequests"].toInt());
        return requests;
    }

private:
    QProcess m_process;
    QString m_stateFile;
};

class V3OnlySnmpd
{
public:
    // Writes a pass script that answers get requests (-g) for four OIDs with fixed values and
    // exits quietly for anything else. It then writes a config with one SNMPv3 user who must use
    // privacy, and hands the .1.3.6.1.4.1.57319 subtree to the script.
    bool start(const QString& dir)
    {
        const QString script = dir + "/pass.sh";
        QFile scriptFile(script);
        if (!scriptFile.open(QIODevice::WriteOnly))
            return false;
        // Builds one case arm. For the OID with a leading dot it echoes the requested OID, then
        // the type, then the value: the three lines that snmpd's pass protocol reads.
        const auto serve = [](const char* oid, const char* type, const QByteArray& value) {
            return QByteArray(".") + oid + ") echo \"$2\"; echo " + type + "; echo '" + value + "';;\n";
        };
        scriptFile.write("#!/bin/sh\n[ \"$1\" = \"-g\" ] || exit 0\ncase \"$2\" in\n" +
                         serve(SnmpStatusAssembler::SerialOid, "string", "SN-SNMPD") +
                         serve(SnmpStatusAssembler::ModelOid, "string", "TX8820QE") +
                         serve(SnmpStatusAssembler::VersionOid, "string", "3.1.4") +
                         serve(SnmpStatusAssembler::StatusOid, "octet", kSnmpdStatusBlock) + "esac\n");
        scriptFile.close();
        // snmpd runs the script directly, so it must be executable.
        scriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile conf(dir + "/snmpd.conf");
        if (!conf.open(QIODevice::WriteOnly))
            return false;
        // The user and pass phrases match what networkPrinter writes, so a worker that reads a v3
        // group can authenticate.
        conf.write("createUser Snmpv3_user MD5 \"chwch4_fdkr_vvi_5294\" DES \"kyoqa4_bjqa_cnr_7803\"\n"
                   "rouser Snmpv3_user priv\npass .1.3.6.1.4.1.57319 " +
                   script.toLatin1() + "\n");
        conf.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Keeps snmpd's persistent data inside the test directory, and an empty MIBS loads no MIB
        // modules.
        env.insert("SNMP_PERSISTENT_DIR", dir + "/persist");
        env.insert("MIBS", "");
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps snmpd in the foreground as a child. -Lo logs to stdout, where start reads it.
        // -C skips the default config files, so only this config applies. Binding port 161 is why
        // the tests need root.
        m_process.start("/usr/sbin/snmpd", {"-f", "-Lo", "-C", "-c", conf.fileName(), "-p", dir + "/snmpd.pid",
                                            QString("udp:%1:161").arg(kSnmpdAddress)});
        QByteArray output;
        while (m_process.waitForReadyRead(10000)) {
            output += m_process.readAll();
            // The version banner in the log is taken as the sign that snmpd is ready.
            if (output.contains("NET-SNMP version"))
                return true;
        }
        qWarning() << "snmpd did not start:" << output;
        return false;
    }
    ~V3OnlySnmpd()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(3000))
            m_process.kill();
    }

private:
    QProcess m_process;
};
} // namespace

// SNMP status polling against printer-sim and Debian's snmpd: what it asks,
// what it reports, and what lands in print.ini.
class TestSnmpStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Skipping here skips the whole class, because the simulator and snmpd both bind port 161.
        if (geteuid() != 0)
            QSKIP("the printers listen on port 161, which needs root");
        // Installed before any worker runs, so the pass-phrase checks see every message of the
        // run.
        qInstallMessageHandler(captureLog);
        addSimulatedPrinterModel();
        QVERIFY(m_dir.isValid());
        // Every test rewrites this one file, so each test starts from the groups it writes itself.
        m_iniPath = m_dir.filePath("print.ini");
        m_simulator = std::make_unique<Simulator>();
        QVERIFY(m_simulator->start(m_dir.path()));
    }
    void cleanupTestCase()
    {
        // The simulator is stopped before the message handler is removed.
        m_simulator.reset();
        qInstallMessageHandler(nullptr);
    }

    // v1, v2c and v3 printers are reported and stored; a v3 printer is also
    // asked with "public"; USB printers and a printer with another serial
    // number at the registered address are not; a silent printer's count
    // rises each pass until it reads "No network".
    void reportsAndStores_data()
    {
        QTest::addColumn<bool>("burst");
        QTest::newRow("one signal per record") << false;
        QTest::newRow("one burst per pass") << true;
    }
    void reportsAndStores()
    {
        QFETCH(bool, burst);
        // A start of 9 puts the silent printer one step from the limit: this pass raises its count
        // to 10, and the next pass's eleventh failure turns it into status 1 with the count back
        // at 0.
        Group silent = networkPrinter("127.70.0.5", "SN-SILENT", 1, 0, 0);
        silent["iSnmpConnectCount"] = 9;
        Group v3pub = networkPrinter("127.70.0.4", "SN-V3PUB", 0, 0, 1);
        // With a wrong v3 pass phrase, SN-V3PUB can only answer the v1 "public" request. The
        // phrase is also checked against the log at the end.
        v3pub["strSnmpv3Password"] = "not_the_printers_pass";
        writeRegistry(m_iniPath,
                      {networkPrinter("127.70.0.1", "SN-V1", 1, 0, 0), networkPrinter("127.70.0.2", "SN-V2C", 0, 1, 0),
                       networkPrinter("127.70.0.3", "SN-V3", 0, 0, 1), v3pub, silent, usbPrinter("SN-USBSIM"),
                       networkPrinter("127.70.0.7", "SN-ODD", 1, 0, 0),
                       networkPrinter("127.70.0.8", "SN-EXPECTED", 1, 0, 0)});
        // Taken before the run because the simulator keeps counting across tests.
        const QMap<QString, int> requestsBefore = m_simulator->snmpRequests();

        Receiver receiver(m_iniPath);
        {
            // The worker lives in this inner scope, so it is destroyed before the USB and
            // request-count checks below.
            SnmpStatusThread worker(m_iniPath);
            worker.setBurstDelivery(burst);
            connectWorker(worker, receiver);
            worker.set_StartSnmpStatusSearch_Function();
            worker.start();
            // QTRY_VERIFY keeps running the event loop, which delivers the queued signals to the
            // receiver while it waits.
            QTRY_VERIFY_WITH_TIMEOUT(receiver.passes >= 1, 20000);

            // Batches must arrive only with burst delivery on, and none in one-signal-per-record
            // mode.
            QCOMPARE(receiver.bursts > 0, burst);
            // QMap keys come out sorted, so the expected list is alphabetical. SN-SILENT,
            // SN-USBSIM and SN-EXPECTED must not appear.
            QCOMPARE(QStringList(receiver.records.keys()),
                     QStringList({"SN-ODD", "SN-V1", "SN-V2C", "SN-V3", "SN-V3PUB"}));
            const PRINT_INFORMATION v1 = receiver.records.value("SN-V1");
            QCOMPARE(v1.strPrintConnect, QString("127.70.0.1"));
            QCOMPARE(v1.strPrintModel, QString("TX8820QE"));
            QCOMPARE(v1.strPrintVersion, QString("1.0.1"));
            QCOMPARE(v1.iPrintStatus, 2);
            QCOMPARE(v1.iPrintConsumales, 80);
            QCOMPARE(v1.iCanUpgrade, 1);
            QCOMPARE(v1.iSnmpConnectCount, 0);
            // These follow mapEngineState in tst_statuscodes: the simulator's engine states 134, 4
            // and 1 give 24, 6 and 3.
            QCOMPARE(receiver.records.value("SN-V2C").iPrintStatus, 24);
            QCOMPARE(receiver.records.value("SN-V3").iPrintStatus, 6);
            QCOMPARE(receiver.records.value("SN-V3PUB").iPrintStatus, 3);
            // An engine state without a code is still an answer.
            QCOMPARE(receiver.records.value("SN-ODD").iPrintStatus, -1);
            QCOMPARE(receiver.records.value("SN-ODD").strPrintVersion, QString("1.0.7"));

            // What the registry stored.
            QCOMPARE(stored(m_iniPath, 1, "strPrintVersion").toString(), QString("1.0.1"));
            QCOMPARE(stored(m_iniPath, 1, "iPrintConsumales").toInt(), 80);
            QCOMPARE(stored(m_iniPath, 1, "iCanUpgrade").toInt(), 1);
            QCOMPARE(stored(m_iniPath, 1, "iSnmpConnectCount").toInt(), 0);
            QCOMPARE(stored(m_iniPath, 2, "iPrintStatus").toInt(), 24);
            QCOMPARE(stored(m_iniPath, 2, "iCanUpgrade").toInt(), 4);
            QCOMPARE(stored(m_iniPath, 2, "strPrintVersion").toString(), QString("1.0.2"));
            QCOMPARE(stored(m_iniPath, 3, "strPrintVersion").toString(), QString("1.0.3"));
            QCOMPARE(stored(m_iniPath, 4, "strPrintVersion").toString(), QString("1.0.4"));
            // The silent printer is still stored as Ready (2) after ten failures; only the count
            // moved, from 9 to 10.
            QCOMPARE(stored(m_iniPath, 5, "iSnmpConnectCount").toInt(), 10);
            QCOMPARE(stored(m_iniPath, 5, "iPrintStatus").toInt(), 2);
            QCOMPARE(stored(m_iniPath, 6, "strPrintVersion").toString(), QString("0.0.0.0"));
            QCOMPARE(stored(m_iniPath, 7, "iPrintStatus").toInt(), 2);
            QCOMPARE(stored(m_iniPath, 7, "strPrintVersion").toString(), QString("1.0.7"));
            // Group 8 is answered by a printer with another serial number, so its version stays as
            // written and its count goes from 0 to 1 as if it were silent.
            QCOMPARE(stored(m_iniPath, 8, "strPrintVersion").toString(), QString("0.0.0.0"));
            QCOMPARE(stored(m_iniPath, 8, "iSnmpConnectCount").toInt(), 1);

            // The eleventh failed pass turns the silent printer into "No network".
            QTRY_VERIFY_WITH_TIMEOUT(receiver.passes >= 2, 20000);
            // Single-signal mode reports 10 and then 11 before the registry resets the count;
            // burst mode reports 10 and then 0 directly. Both end with status 1 (No network) and
            // count 0 in the file.
            QCOMPARE(receiver.connectCounts.value("SN-SILENT"), QList<int>({10, burst ? 0 : 11}));
            QCOMPARE(stored(m_iniPath, 5, "iPrintStatus").toInt(), 1);
            QCOMPARE(stored(m_iniPath, 5, "iSnmpConnectCount").toInt(), 0);
            QCOMPARE(stored(m_iniPath, 8, "iSnmpConnectCount").toInt(), 2);
            // An answering printer's count stays at 0 across both passes.
            QCOMPARE(stored(m_iniPath, 1, "iSnmpConnectCount").toInt(), 0);
        }
        // Checked after the worker is gone, so no later pass can add a USB report.
        QVERIFY(!receiver.connectCounts.contains("SN-USBSIM"));
        QVERIFY(!receiver.records.contains("SN-USBSIM"));

        // The v3 printer refuses "public" and the other refuses our v3 pass
        // phrases: each answered through one of the two hosts only.
        const QMap<QString, int> requests = m_simulator->snmpRequests();
        // The USB group's address is never asked, so the simulated printer with that serial has no
        // new requests.
        QCOMPARE(requests.value("SN-USBSIM"), requestsBefore.value("SN-USBSIM"));
        // Each v3 printer must show at least eight new requests over the passes run.
        QVERIFY(requests.value("SN-V3") >= requestsBefore.value("SN-V3") + 8);
        QVERIFY(requests.value("SN-V3PUB") >= requestsBefore.value("SN-V3PUB") + 8);
        // Pass phrases never reach the log.
        QVERIFY(!logText().contains("chwch4_fdkr_vvi_5294"));
        QVERIFY(!logText().contains("not_the_printers_pass"));
    }

    // Upgrade mode asks only the listed printers, reports them as upgrade
    // results, and raises no count for an excluded printer.
    void upgradeModeAndExclusion()
    {
        // Four printers, but only SN-V1 and SN-V2C are listed for upgrade. SN-V1 is stopped twice
        // and must stay out of counting until the single start below takes it back.
        writeRegistry(m_iniPath,
                      {networkPrinter("127.70.0.1", "SN-V1", 1, 0, 0), networkPrinter("127.70.0.2", "SN-V2C", 0, 1, 0),
                       networkPrinter("127.70.0.5", "SN-SILENT", 1, 0, 0),
                       networkPrinter("127.70.0.7", "SN-ODD", 1, 0, 0)});
        Receiver receiver(m_iniPath);
        SnmpStatusThread worker(m_iniPath);
        connectWorker(worker, receiver);
        worker.setUpgradeMode(true);
        worker.setUpgradeSerials({"SN-V1", "SN-V2C"});
        worker.set_StopSnmpSinglePrinterSearch_Function("SN-V1");
        worker.set_StopSnmpSinglePrinterSearch_Function("SN-V1");
        worker.set_StartSnmpStatusSearch_Function();
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.passes >= 2, 20000);

        // In upgrade mode nothing goes through the normal status signal. The listed printers
        // arrive only as upgrade records, and SN-SILENT and SN-ODD are neither reported nor
        // counted.
        QVERIFY(receiver.records.isEmpty());
        QCOMPARE(QStringList(receiver.upgradeRecords.keys()), QStringList({"SN-V1", "SN-V2C"}));
        QVERIFY(!receiver.connectCounts.contains("SN-V1"));
        // SN-V2C must get counts 1 then 2 over the first two passes; SN-V1 gets none while it is
        // stopped.
        QCOMPARE(receiver.connectCounts.value("SN-V2C").mid(0, 2), QList<int>({1, 2}));
        QCOMPARE(QStringList(receiver.connectCounts.keys()), QStringList({"SN-V2C"}));

        // Taken back into counting once its upgrade has a result.
        worker.set_StartSnmpSinglePrinterSearch_Function("SN-V1");
        // passes holds a pass number, so waiting for two more means at least one whole pass has
        // run after the start.
        const int passes = receiver.passes;
        QTRY_VERIFY_WITH_TIMEOUT(receiver.passes >= passes + 2, 20000);
        QVERIFY(receiver.connectCounts.contains("SN-V1"));
    }

    // A stop ends the pass that waits for a silent printer and pauses
    // polling; a start resumes it.
    void stopDuringPass()
    {
        // A single silent printer keeps the pass waiting long enough for the stop to land in its
        // middle.
        writeRegistry(m_iniPath, {networkPrinter("127.70.0.5", "SN-SILENT", 1, 1, 0)});
        Receiver receiver(m_iniPath);
        SnmpStatusThread worker(m_iniPath);
        connectWorker(worker, receiver);
        worker.set_StartSnmpStatusSearch_Function();
        worker.start();
        // Waiting for statusPollRunning makes sure the stop arrives while a pass is under way.
        QTRY_VERIFY_WITH_TIMEOUT(statusPollRunning, 10000);
        worker.set_StopSnmpStatusSearch_Function();
        // The stopped pass still ends as pass 1 with one count. The thread keeps running but is no
        // longer polling, and SnmpClass's stop flag is set.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.passes == 1 && !statusPollRunning, 10000);
        QVERIFY(!worker.isPolling());
        QVERIFY(SnmpClass::stopFlag());
        QVERIFY(worker.isRunning());
        QCOMPARE(receiver.connectCounts.value("SN-SILENT"), QList<int>({1}));

        // The start resumes polling on the same thread, and the next pass raises the count to 2.
        worker.set_StartSnmpStatusSearch_Function();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.passes >= 2, 20000);
        QCOMPARE(receiver.connectCounts.value("SN-SILENT"), QList<int>({1, 2}));
    }

    // Debian's snmpd with nothing but an SNMPv3 user stands in for a printer.
    void snmpdOverV3()
    {
        // dir is declared before snmpd, so snmpd is destroyed first and the directory holding its
        // files is removed afterwards.
        QTemporaryDir dir;
        V3OnlySnmpd snmpd;
        QVERIFY(snmpd.start(dir.path()));
        writeRegistry(m_iniPath, {networkPrinter(kSnmpdAddress, "SN-SNMPD", 0, 0, 1)});
        Receiver receiver(m_iniPath);
        SnmpStatusThread worker(m_iniPath);
        worker.setBurstDelivery(true);
        connectWorker(worker, receiver);
        worker.set_StartSnmpStatusSearch_Function();
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.passes >= 1, 20000);
        // Each expected value comes from the pass script: version 3.1.4 and the status block
        // served for StatusOid.
        QVERIFY(receiver.records.contains("SN-SNMPD"));
        QCOMPARE(stored(m_iniPath, 1, "strPrintVersion").toString(), QString("3.1.4"));
        QCOMPARE(stored(m_iniPath, 1, "iPrintConsumales").toInt(), 42);
        QCOMPARE(stored(m_iniPath, 1, "iCanUpgrade").toInt(), 1);
        QCOMPARE(stored(m_iniPath, 1, "iPrintStatus").toInt(), 2);
        QCOMPARE(stored(m_iniPath, 1, "iSnmpConnectCount").toInt(), 0);
    }

    // Silent SNMPv3 printers (one that never answers, three addresses with
    // nothing behind them) change nothing in the records of the printers that
    // answer over v3 (printer-sim and snmpd) and v2c; only their own counts rise.
    void v3PassWithSilentV3Printers()
    {
        QTemporaryDir dir;
        V3OnlySnmpd snmpd;
        QVERIFY(snmpd.start(dir.path()));
        const QVector<Group> answering{networkPrinter("127.70.0.3", "SN-V3", 0, 0, 1),
                                       networkPrinter(kSnmpdAddress, "SN-SNMPD", 0, 0, 1),
                                       networkPrinter("127.70.0.2", "SN-V2C", 0, 1, 0)};
        // The silent printer goes in at index 1, which moves SN-SNMPD to group 3 and SN-V2C to
        // group 4. The three 127.140.1.x hosts have no agent behind them.
        QVector<Group> withSilent = answering;
        withSilent.insert(1, networkPrinter("127.70.0.5", "SN-SILENT", 0, 0, 1));
        for (int host = 1; host <= 3; ++host)
            withSilent.append(
                networkPrinter(QString("127.140.1.%1").arg(host), QString("SN-NONE-%1").arg(host), 0, 0, 1));

        // Each call rewrites print.ini and runs a fresh Receiver and worker. The worker is
        // destroyed when the lambda returns. The Receiver is handed out, or null if no pass ended
        // within 20 seconds, which the caller's QVERIFY catches.
        const auto onePass = [this](const QVector<Group>& groups) {
            writeRegistry(m_iniPath, groups);
            auto receiver = std::make_unique<Receiver>(m_iniPath);
            SnmpStatusThread worker(m_iniPath);
            worker.setBurstDelivery(true);
            connectWorker(worker, *receiver);
            worker.set_StartSnmpStatusSearch_Function();
            worker.start();
            // qWaitFor runs the event loop while it waits, so queued signals reach the receiver.
            const bool finished = QTest::qWaitFor([&] { return receiver->passes >= 1; }, 20000);
            return finished ? std::move(receiver) : nullptr;
        };
        const std::unique_ptr<Receiver> plain = onePass(answering);
        QVERIFY(plain);
        const std::unique_ptr<Receiver> mixed = onePass(withSilent);
        QVERIFY(mixed);

        QCOMPARE(QStringList(plain->records.keys()), QStringList({"SN-SNMPD", "SN-V2C", "SN-V3"}));
        QCOMPARE(plain->records.value("SN-SNMPD").strPrintVersion, QString("3.1.4"));
        QCOMPARE(plain->records.value("SN-V3").strPrintVersion, QString("1.0.3"));
        QCOMPARE(plain->records.value("SN-V3").iPrintConsumales, 30);
        // Each field of each answering printer must be the same with and without the silent
        // printers in the same pass.
        for (const QString& serial : plain->records.keys()) {
            const PRINT_INFORMATION before = plain->records.value(serial);
            const PRINT_INFORMATION after = mixed->records.value(serial);
            QCOMPARE(after.strSNNumber, before.strSNNumber);
            QCOMPARE(after.strPrintConnect, before.strPrintConnect);
            QCOMPARE(after.strPrintModel, before.strPrintModel);
            QCOMPARE(after.strPrintVersion, before.strPrintVersion);
            QCOMPARE(after.iPrintStatus, before.iPrintStatus);
            QCOMPARE(after.iPrintConsumales, before.iPrintConsumales);
            QCOMPARE(after.iCanUpgrade, before.iCanUpgrade);
            QCOMPARE(after.iSnmpConnectCount, before.iSnmpConnectCount);
        }
        // Each silent printer is one failed pass more, and nothing else.
        QCOMPARE(mixed->records.keys(), plain->records.keys());
        // One pass means one failure each, so every silent printer reports a count of exactly 1.
        for (const char* serial : {"SN-SILENT", "SN-NONE-1", "SN-NONE-2", "SN-NONE-3"})
            QCOMPARE(mixed->connectCounts.value(serial), QList<int>({1}));
        // Group 2 is SN-SILENT: its count was raised and its version kept as written; group 3 is
        // SN-SNMPD.
        QCOMPARE(stored(m_iniPath, 2, "iSnmpConnectCount").toInt(), 1);
        QCOMPARE(stored(m_iniPath, 2, "strPrintVersion").toString(), QString("0.0.0.0"));
        QCOMPARE(stored(m_iniPath, 3, "strPrintVersion").toString(), QString("3.1.4"));
    }

private:
    static void connectWorker(SnmpStatusThread& worker, Receiver& receiver)
    {
        // Queued connections deliver on the test thread during the QTRY and qWaitFor waits, so
        // Receiver's maps are only touched there. Tests call this before start, so signals of the
        // first pass reach the receiver.
        QObject::connect(&worker, &SnmpStatusThread::set_SigGetPrintStatus_SIGNAL, &receiver, &Receiver::GetPrintStatus,
                         Qt::QueuedConnection);
        QObject::connect(&worker, &SnmpStatusThread::set_SigGetPrintStatusBatch_SIGNAL, &receiver,
                         &Receiver::GetPrintStatusBatch, Qt::QueuedConnection);
        QObject::connect(&worker, &SnmpStatusThread::set_SigGetPrintStatus_SIGNAL_ForUpgrade, &receiver,
                         &Receiver::GetPrintStatusForUpgrade, Qt::QueuedConnection);
        QObject::connect(&worker, &SnmpStatusThread::set_UpgradeState_SIGNAL, &receiver,
                         &Receiver::set_UpgradeState_SLOT, Qt::QueuedConnection);
        QObject::connect(&worker, &SnmpStatusThread::passFinished, &receiver, &Receiver::passFinished,
                         Qt::QueuedConnection);
    }

    QTemporaryDir m_dir;
    QString m_iniPath;
    // Started in initTestCase and stopped in cleanupTestCase, so it serves every test.
    std::unique_ptr<Simulator> m_simulator;
};

QTEST_GUILESS_MAIN(TestSnmpStatus)
#include "tst_snmpstatus.moc"
