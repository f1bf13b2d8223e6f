/*
 * Runs the real app as a child process next to a printer simulator and checks that the app
 * rewrites print.ini with what each simulated printer reports over SNMP. initTestCase writes the
 * simulator's JSON config, starts the simulator and waits for its ready line, then copies the app
 * binary beside a freshly written print.ini and starts it offscreen. The one test polls print.ini
 * through value() until the versions arrive, checks the other fields, and then reads the app's log
 * file from the same folder. cleanupTestCase stops the app first and the simulator second.
 */
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

// The real program keeps the state of registered network printers current in
// print.ini, polling simulated printers over SNMP v1, v2c and v3.
namespace {
// Four simulated printers, one for each SNMP version plus one with the "silent" fault. The
// version, consumable and readiness values here are the ones the test later expects in print.ini.
// For example, the third printer's readiness of 4 must come back as PRINT_3/iCanUpgrade. Its
// credentials match the ones printerGroup writes.
const QByteArray kSimConfig = R"({
  "printers": [
    {"address": "127.80.0.1", "serial": "V1-PRINTER", "version": "2.1.0", "consumable": 61, "v1Community": "pub-x1"},
    {"address": "127.80.0.2", "serial": "V2-PRINTER", "version": "2.2.0", "consumable": 62, "v2cCommunity": "pub-x2"},
    {"address": "127.80.0.3", "serial": "V3-PRINTER", "version": "2.3.0", "consumable": 63, "readiness": 4,
     "v3User": "fleet", "v3AuthPass": "auth-pass-3x", "v3PrivPass": "priv-pass-3x"},
    {"address": "127.80.0.4", "serial": "SILENT", "faults": ["silent"]}
  ]
})";

QByteArray printerGroup(int number, const char* address, const char* serial, int v1, int v2, int v3)
{
    // Each arg() fills the lowest marker still left. The two-string call fills %2 and %3 together,
    // and the three int calls then take %4, %5 and %6 in turn.
    return QString("[PRINT_%1]\nstrPrintConnect=%2\nstrPrintSN=%3\nstrPrintModel=TX8820QE\niPrintStatus=2\n"
                   "iPrintConsumales=100\nstrPrintVersion=0.0.0.0\nlatestVersion=4\nstrUpgradeState=4\n"
                   "iSnmpConnectCount=0\niSnmpTimeout=1\niSnmpRetries=1\niSnmpv1_Enable=%4\niSnmpv2_Enable=%5\n"
                   "iSnmpv3_Enable=%6\nstrSnmpv1CommunityName=pub-x1\nstrSnmpv2CommunityName=pub-x2\n"
                   "strSnmpv3UserName=fleet\nstrSnmpv3Password=auth-pass-3x\nstrSnmpv3PrivateKey=priv-pass-3x\n")
        .arg(number)
        .arg(address, serial)
        .arg(v1)
        .arg(v2)
        .arg(v3)
        .toUtf8();
}
} // namespace

class TestTivoraStatus : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void keepsNetworkPrintersCurrent();

private:
    QVariant value(const QString& key) const;

    // Holds the copied binary, print.ini and the log the test reads back.
    QTemporaryDir m_appDir;
    // Given to the app as TMPDIR; the simulator keeps its state in a subfolder of it.
    QTemporaryDir m_tmpDir;
    // The processes are declared after both folders, so they are destroyed first, before the
    // folders are removed.
    QProcess m_simulator;
    QProcess m_tivora;
};

void TestTivoraStatus::initTestCase()
{
    // Skips rather than fails without root, because the simulator binds the privileged SNMP port.
    if (geteuid() != 0)
        QSKIP("the simulated printers need port 161 (root)");
    QFile config(m_appDir.path() + "/sim.json");
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(kSimConfig);
    config.close();
    m_simulator.start(TIVORA_BINARY_DIR "/tools/bin/printer-sim",
                      {"--config", config.fileName(), "--state-dir", m_tmpDir.path() + "/sim"});
    QByteArray output;
    // Gathers stdout until the ready line shows up. waitForReadyRead returns false after 10 s of
    // silence or when the simulator exits, which ends the loop, and QVERIFY2 then prints whatever
    // output was read.
    while (!output.contains("printer-sim: ready") && m_simulator.waitForReadyRead(10000))
        output += m_simulator.readAllStandardOutput();
    QVERIFY2(output.contains("printer-sim: ready"), output.constData());

    // The test reads print.ini and tivoraLog.txt from beside this copy, so the app is run from the
    // temporary folder.
    QVERIFY(QFile::copy(TIVORA_APP_DIR "/tivora", m_appDir.path() + "/tivora"));
    QFile ini(m_appDir.path() + "/print.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The count of 4 matches the four groups written below, and logging is turned on because the
    // log is checked at the end of the test.
    ini.write("[PRINTNUM]\ncount=4\nFirstTimeOpen=1\n[Debug]\nEnableLogFile=1\n"
              "[SUPMODEL]\nm1=TX8820QE\n[MODELPID]\nm1=3a05\n[MODELVID]\nm1=6d1f\n");
    ini.write(printerGroup(1, "127.80.0.1", "V1-PRINTER", 1, 0, 0));
    ini.write(printerGroup(2, "127.80.0.2", "V2-PRINTER", 0, 1, 0));
    ini.write(printerGroup(3, "127.80.0.3", "V3-PRINTER", 0, 0, 1));
    // The printer that never answers is polled over v2c.
    ini.write(printerGroup(4, "127.80.0.4", "SILENT", 0, 1, 0));
    ini.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The app is a GUI program and the test has no display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", m_tmpDir.path());
    m_tivora.setProcessEnvironment(env);
    m_tivora.start(m_appDir.path() + "/tivora", QStringList());
    // Waits only until the process starts; the app's first polls are awaited by the QTRY checks in
    // the test.
    QVERIFY(m_tivora.waitForStarted());
}

void TestTivoraStatus::cleanupTestCase()
{
    // On Unix kill() sends SIGKILL, so the app cannot write anything on its way out; the simulator
    // gets SIGTERM from terminate().
    m_tivora.kill();
    m_tivora.waitForFinished();
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

QVariant TestTivoraStatus::value(const QString& key) const
{
    // Opens a new QSettings on each call, so every read sees print.ini as the app last wrote it.
    QSettings settings(m_appDir.path() + "/print.ini", QSettings::IniFormat);
    return settings.value(key);
}

void TestTivoraStatus::keepsNetworkPrintersCurrent()
{
    // Each QTRY re-reads the file until the value matches or 20 s pass. The plain QCOMPAREs after
    // these read only once, so they expect consumables and readiness to be on disk by the time all
    // three versions are.
    QTRY_COMPARE_WITH_TIMEOUT(value("PRINT_3/strPrintVersion").toString(), QString("2.3.0"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(value("PRINT_1/strPrintVersion").toString(), QString("2.1.0"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(value("PRINT_2/strPrintVersion").toString(), QString("2.2.0"), 20000);
    QCOMPARE(value("PRINT_1/iPrintConsumales").toInt(), 61);
    QCOMPARE(value("PRINT_2/iPrintConsumales").toInt(), 62);
    QCOMPARE(value("PRINT_3/iPrintConsumales").toInt(), 63);
    QCOMPARE(value("PRINT_3/iCanUpgrade").toInt(), 4);
    // The v2c printer has no readiness in the simulator config, and 1 is expected for it.
    QCOMPARE(value("PRINT_2/iCanUpgrade").toInt(), 1);
    // A printer that answers leaves its failure counter at zero.
    QCOMPARE(value("PRINT_2/iSnmpConnectCount").toInt(), 0);
    // The silent printer's failures are counted, pass by pass.
    QTRY_VERIFY_WITH_TIMEOUT(value("PRINT_4/iSnmpConnectCount").toInt() >= 2, 20000);
    // The silent printer keeps the placeholder version from printerGroup.
    QCOMPARE(value("PRINT_4/strPrintVersion").toString(), QString("0.0.0.0"));
    // The app must still be running after repeated SNMP failures.
    QCOMPARE(m_tivora.state(), QProcess::Running);

    QFile log(m_appDir.path() + "/tivoraLog.txt");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    // The init banner shows that logging took effect.
    QVERIFY(text.contains("--------------------- Init -----------------------"));
    // None of the credentials written into print.ini may show up in the log; the failure message
    // names the string that was found.
    for (const char* secret : {"pub-x1", "pub-x2", "auth-pass-3x", "priv-pass-3x"})
        QVERIFY2(!text.contains(secret), secret);
}

QTEST_GUILESS_MAIN(TestTivoraStatus)
#include "tst_tivorastatus.moc"
