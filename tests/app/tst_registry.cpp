#include "LogCapture.h"
#include "PrinterRegistry.h"
#include "PrinterRegistryHooks.h"
#include "RegistryFile.h"
#include "RegistryFixture.h"

#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {
struct RecordingHooks : PrinterRegistryHooks
{
    QStringList calls;
    void startUsbStatusPolling(const QString& sn) override { calls << "startUsb:" + sn; }
    void stopUsbStatusPolling(const QString& sn) override { calls << "stopUsb:" + sn; }
    void startSnmpSinglePrinterSearch(const QString& sn) override { calls << "snmpSingle:" + sn; }
    void firmwareSent() override { calls << "sent"; }
};

PRINT_INFORMATION snmpSettings()
{
    PRINT_INFORMATION info;
    info.iSnmpTimeout = 3;
    info.iSnmpRetries = 2;
    info.iSnmpv1_Enable = 1;
    info.iSnmpv2_Enable = 0;
    info.iSnmpv3_Enable = 1;
    info.strSnmpv1CommunityName = "public";
    info.strSnmpv2CommunityName = "private";
    info.strSnmpv3UserName = "admin";
    info.strSnmpv3Password = "authpass1";
    info.strSnmpv3PrivateKey = "privpass1";
    return info;
}

const QByteArray kThreePrinters = "[PRINTNUM]\ncount=3\nFirstTimeOpen=1\nTimeOut=600\n"
                                  "[PRINT_1]\nstrPrintConnect=USB\nstrPrintSN=SN1\nstrPrintModel=M1\n"
                                  "[PRINT_2]\nstrPrintConnect=10.0.0.2\nstrPrintSN=ABC\nstrPrintModel=M2\n"
                                  "LatestFWMD5=abcdef\n"
                                  "[PRINT_3]\nstrPrintConnect=10.0.0.3\nstrPrintSN=SN3\nstrPrintModel=M3\n"
                                  "ProgressBarPercent=40\nLatestFWName=fw3.bin\nToken=t3\n";
} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT

private slots:
    void addsNewNetworkPrinter();
    void addsWithEmbeddedFirmwareVersion();
    void addingUsbPrinterStartsPollingAndStoresNoSnmpKeys();
    void updatesExistingGroupIgnoringCase();
    void moveBetweenUsbAndNetwork_data();
    void moveBetweenUsbAndNetwork();
    void appendIgnoresStaleGroupPastCount();
    void deleteRenumbersAndKeepsEveryKey();
    void deleteMatchesSerialExactly();
    void deleteSkipsGapsInHandEditedFile();
    void statusRecordsKeepValuesTheyCannotTrust();
    void statusBatchAppliesEveryKnownPrinter();
    void resultCollection_data();
    void resultCollection();
    void resultCollectionOfABurst();
    void failureCount_data();
    void failureCount();
    void senderExitCodes_data();
    void senderExitCodes();
    void addUpgradeStateWritesText();
    void missingFileChangesNothing();
    void garbageCountReadsAsZero();
    void creatingFileIsOwnerOnly();
    void writersInTwoProcessesLoseNothing();
    void malformedLinesDoNotStopWrites_data();
    void malformedLinesDoNotStopWrites();
    void refusedWriteIsReported();
    void damagedCountIsClamped_data();
    void damagedCountIsClamped();
    void existingReadableFileBecomesOwnerOnly();
    void replacementReachesDiskBeforeRename();
};

void TestRegistry::addsNewNetworkPrinter()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\nFirstTimeOpen=1\n");
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.receiveAddData("10.1.2.3", "SN-A", "TX8820QE", snmpSettings()), 1);
    QCOMPARE(registry.count(), 1);
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 1);
    QCOMPARE(ini.text("PRINT_1/strPrintConnect"), QString("10.1.2.3"));
    QCOMPARE(ini.text("PRINT_1/strPrintSN"), QString("SN-A"));
    QCOMPARE(ini.text("PRINT_1/strPrintModel"), QString("TX8820QE"));
    QCOMPARE(ini.value("PRINT_1/iPrintStatus").toInt(), 2);
    QCOMPARE(ini.value("PRINT_1/iPrintConsumales").toInt(), 100);
    QCOMPARE(ini.value("PRINT_1/strUpgradeState").toInt(), 4);
    QCOMPARE(ini.text("PRINT_1/latestVersion"), QString("4"));
    QCOMPARE(ini.text("PRINT_1/strPrintVersion"), QString("Loading now..."));
    QCOMPARE(ini.value("PRINT_1/iSnmpConnectCount").toInt(), 0);
    QCOMPARE(ini.value("PRINT_1/iSnmpTimeout").toInt(), 3);
    QCOMPARE(ini.value("PRINT_1/iSnmpRetries").toInt(), 2);
    QCOMPARE(ini.value("PRINT_1/iSnmpv1_Enable").toInt(), 1);
    QCOMPARE(ini.value("PRINT_1/iSnmpv2_Enable").toInt(), 0);
    QCOMPARE(ini.value("PRINT_1/iSnmpv3_Enable").toInt(), 1);
    QCOMPARE(ini.text("PRINT_1/strSnmpv2CommunityName"), QString("private"));
    QCOMPARE(ini.text("PRINT_1/strSnmpv3PrivateKey"), QString("privpass1"));
    QCOMPARE(ini.value("PRINTNUM/FirstTimeOpen").toInt(), 1);

    QCOMPARE(registry.receiveAddData("10.1.2.4", "SN-B", "TX8820QE", snmpSettings()), 2);
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 2);
}

void TestRegistry::addsWithEmbeddedFirmwareVersion()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\ncount=0\n");
    PrinterRegistry registry(ini.iniPath());
    registry.setEmbeddedFirmware(true, "2.3.10");
    registry.receiveAddData("USB", "SN-U", "TX8820QE", {});
    QCOMPARE(ini.text("PRINT_1/latestVersion"), QString("2.3.10"));
}

void TestRegistry::addingUsbPrinterStartsPollingAndStoresNoSnmpKeys()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\ncount=0\n");
    RecordingHooks hooks;
    PrinterRegistry registry(ini.iniPath(), &hooks);
    registry.receiveAddData("USB", "SN-U", "TX8820QE", snmpSettings());
    QCOMPARE(hooks.calls, QStringList{"startUsb:SN-U"});
    QVERIFY(!ini.contains("PRINT_1/iSnmpConnectCount"));
    QVERIFY(!ini.contains("PRINT_1/strSnmpv1CommunityName"));
}

void TestRegistry::updatesExistingGroupIgnoringCase()
{
    RegistryFixture ini;
    ini.write(kThreePrinters + "latestVersion=9.9\nstrUpgradeState=2\nstrPrintVersion=1.0\n");
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.receiveAddData("10.0.0.33", "sn3", "M3b", snmpSettings()), 3);
    QCOMPARE(registry.count(), 3);
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 3);
    QCOMPARE(ini.text("PRINT_3/strPrintSN"), QString("sn3"));
    QCOMPARE(ini.text("PRINT_3/strPrintConnect"), QString("10.0.0.33"));
    QCOMPARE(ini.text("PRINT_3/strPrintVersion"), QString("0.0.0.0"));
    QCOMPARE(ini.text("PRINT_3/latestVersion"), QString("4"));
    QCOMPARE(ini.value("PRINT_3/strUpgradeState").toInt(), 4);
    QCOMPARE(ini.text("PRINT_3/LatestFWName"), QString("fw3.bin"));
}

void TestRegistry::moveBetweenUsbAndNetwork_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("snmpKeys");
    QTest::newRow("usb to network") << "SN1"
                                    << "10.0.0.1" << QStringList{"stopUsb:SN1"} << true;
    QTest::newRow("network to usb") << "SN3"
                                    << "USB" << QStringList{"startUsb:SN3"} << false;
    QTest::newRow("network to network") << "SN3"
                                        << "10.0.0.9" << QStringList{} << true;
    QTest::newRow("usb to usb") << "SN1"
                                << "USB" << QStringList{} << false;
}

void TestRegistry::moveBetweenUsbAndNetwork()
{
    QFETCH(QString, serial);
    QFETCH(QString, connection);
    QFETCH(QStringList, calls);
    QFETCH(bool, snmpKeys);
    RegistryFixture ini;
    ini.write(kThreePrinters);
    RecordingHooks hooks;
    PrinterRegistry registry(ini.iniPath(), &hooks);
    const int group = registry.receiveAddData(connection, serial, "M", snmpSettings());
    QCOMPARE(hooks.calls, calls);
    const QString prefix = PrinterRegistry::groupName(group) + "/";
    QCOMPARE(ini.contains(prefix + "strSnmpv3UserName"), snmpKeys);
    QCOMPARE(ini.text(prefix + "strPrintConnect"), connection);
}

void TestRegistry::appendIgnoresStaleGroupPastCount()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\ncount=0\n[PRINT_1]\nstrPrintSN=OLD\nToken=stale\n");
    PrinterRegistry registry(ini.iniPath());
    registry.receiveAddData("10.0.0.1", "NEW", "M", {});
    QCOMPARE(ini.text("PRINT_1/strPrintSN"), QString("NEW"));
    QVERIFY(!ini.contains("PRINT_1/Token"));
}

void TestRegistry::deleteRenumbersAndKeepsEveryKey()
{
    RegistryFixture ini;
    ini.write(kThreePrinters);
    RecordingHooks hooks;
    PrinterRegistry registry(ini.iniPath(), &hooks);
    QCOMPARE(registry.removePrinters({"ABC", "SN1"}), 1);
    QCOMPARE(hooks.calls, QStringList{"stopUsb:SN1"});
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 1);
    QCOMPARE(ini.value("PRINTNUM/FirstTimeOpen").toInt(), 1);
    QCOMPARE(ini.value("PRINTNUM/TimeOut").toInt(), 600);
    QCOMPARE(ini.text("PRINT_1/strPrintSN"), QString("SN3"));
    QCOMPARE(ini.text("PRINT_1/strPrintConnect"), QString("10.0.0.3"));
    QCOMPARE(ini.value("PRINT_1/ProgressBarPercent").toInt(), 40);
    QCOMPARE(ini.text("PRINT_1/LatestFWName"), QString("fw3.bin"));
    QCOMPARE(ini.text("PRINT_1/Token"), QString("t3"));
    QVERIFY(!ini.contains("PRINT_2/strPrintSN"));
    QVERIFY(!ini.contains("PRINT_3/strPrintSN"));

    RegistryFixture middle;
    middle.write(kThreePrinters);
    PrinterRegistry second(middle.iniPath());
    QCOMPARE(second.removePrinters({"ABC"}), 2);
    QCOMPARE(middle.text("PRINT_1/strPrintSN"), QString("SN1"));
    QCOMPARE(middle.text("PRINT_2/strPrintSN"), QString("SN3"));
    QCOMPARE(middle.text("PRINT_2/Token"), QString("t3"));
    QVERIFY(!middle.contains("PRINT_2/LatestFWMD5"));
    QVERIFY(!middle.contains("PRINT_3/strPrintSN"));
}

void TestRegistry::deleteMatchesSerialExactly()
{
    RegistryFixture ini;
    ini.write(kThreePrinters);
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.removePrinters({"abc"}), 3);
    QCOMPARE(ini.text("PRINT_2/strPrintSN"), QString("ABC"));
}

void TestRegistry::deleteSkipsGapsInHandEditedFile()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\ncount=4\n[PRINT_1]\nstrPrintSN=A\n[PRINT_3]\nstrPrintSN=C\n[PRINT_4]\nstrPrintSN=D\n");
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.removePrinters({"D"}), 2);
    QCOMPARE(ini.text("PRINT_1/strPrintSN"), QString("A"));
    QCOMPARE(ini.text("PRINT_2/strPrintSN"), QString("C"));
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 2);
}

void TestRegistry::statusRecordsKeepValuesTheyCannotTrust()
{
    RegistryFixture ini;
    ini.write(kThreePrinters + "iPrintStatus=7\niPrintConsumales=55\nstrPrintVersion=1.2.3\n");
    PrinterRegistry registry(ini.iniPath());

    PRINT_INFORMATION untrusted;
    untrusted.strSNNumber = "sn3";
    untrusted.iPrintStatus = -1;
    untrusted.iPrintConsumales = 101;
    untrusted.iSnmpConnectCount = 4;
    untrusted.iCanUpgrade = 1;
    registry.GetPrintStatus(untrusted);
    QCOMPARE(ini.text("PRINT_3/strPrintModel"), QString("M3"));
    QCOMPARE(ini.value("PRINT_3/iPrintStatus").toInt(), 7);
    QCOMPARE(ini.value("PRINT_3/iPrintConsumales").toInt(), 55);
    QCOMPARE(ini.text("PRINT_3/strPrintVersion"), QString("1.2.3"));
    QCOMPARE(ini.value("PRINT_3/iSnmpConnectCount").toInt(), 4);
    QCOMPARE(ini.value("PRINT_3/iCanUpgrade").toInt(), 1);

    PRINT_INFORMATION trusted = untrusted;
    trusted.strPrintModel = "";
    trusted.iPrintStatus = 0;
    trusted.iPrintConsumales = 0;
    trusted.strPrintVersion = "2.0";
    registry.GetPrintStatus(trusted);
    QCOMPARE(ini.text("PRINT_3/strPrintModel"), QString(""));
    QCOMPARE(ini.value("PRINT_3/iPrintStatus").toInt(), 0);
    QCOMPARE(ini.value("PRINT_3/iPrintConsumales").toInt(), 0);
    QCOMPARE(ini.text("PRINT_3/strPrintVersion"), QString("2.0"));
}

void TestRegistry::statusBatchAppliesEveryKnownPrinter()
{
    RegistryFixture ini;
    ini.write(kThreePrinters);
    PrinterRegistry registry(ini.iniPath());
    QVector<PRINT_INFORMATION> records;
    for (const char* serial : {"SN1", "abc", "unknown", "SN3"}) {
        PRINT_INFORMATION info;
        info.strSNNumber = serial;
        info.iPrintStatus = 9;
        info.strPrintVersion = QString("v-") + serial;
        records.append(info);
    }
    registry.applyStatusRecords(records);
    QCOMPARE(ini.text("PRINT_1/strPrintVersion"), QString("v-SN1"));
    QCOMPARE(ini.text("PRINT_2/strPrintVersion"), QString("v-abc"));
    QCOMPARE(ini.text("PRINT_3/strPrintVersion"), QString("v-SN3"));
    QCOMPARE(ini.value("PRINT_2/iPrintStatus").toInt(), 9);
    QVERIFY(!ini.contains("PRINT_4/strPrintSN"));

    // The same pass again changes nothing, so the file is not rewritten.
    const QDateTime written = QFileInfo(ini.iniPath()).lastModified();
    const QByteArray before = ini.bytes();
    QTest::qWait(20);
    registry.applyStatusRecords(records);
    QCOMPARE(ini.bytes(), before);
    QCOMPARE(QFileInfo(ini.iniPath()).lastModified(), written);
}

void TestRegistry::resultCollection_data()
{
    QTest::addColumn<QString>("reported");
    QTest::addColumn<int>("canUpgrade");
    QTest::addColumn<int>("expected"); // -1 nothing, 0 not upgraded, 1 upgraded
    QTest::addColumn<QString>("storedVersion");
    QTest::newRow("same version") << "1.2.0" << 1 << 1 << "1.2.0";
    QTest::newRow("same with fewer parts") << "1.2" << 0 << 1 << "1.2";
    QTest::newRow("old version") << "1.1.9" << 1 << 0 << "1.0";
    QTest::newRow("busy") << "1.2" << 4 << -1 << "1.0";
}

void TestRegistry::resultCollection()
{
    QFETCH(QString, reported);
    QFETCH(int, canUpgrade);
    QFETCH(int, expected);
    QFETCH(QString, storedVersion);
    RegistryFixture ini;
    ini.write(kThreePrinters + "latestVersion=1.2.0\nstrPrintVersion=1.0\n");
    PrinterRegistry registry(ini.iniPath());
    PRINT_INFORMATION info;
    info.strSNNumber = "SN3";
    info.strPrintVersion = reported;
    info.iCanUpgrade = canUpgrade;
    const std::optional<bool> result = registry.GetPrintStatusForUpgrade(info);
    QCOMPARE(result.has_value(), expected >= 0);
    if (result)
        QCOMPARE(*result, expected == 1);
    QCOMPARE(ini.text("PRINT_3/strPrintVersion"), storedVersion);
}

// Printers of a batch report together: every one judged in one rewrite, a
// busy one and an unknown one left out.
void TestRegistry::resultCollectionOfABurst()
{
    RegistryFixture ini;
    ini.write(kThreePrinters + "latestVersion=1.2.0\nstrPrintVersion=1.0\n");
    {
        QSettings settings(ini.iniPath(), QSettings::IniFormat);
        settings.setValue("PRINT_1/latestVersion", "2.0");
        settings.setValue("PRINT_2/latestVersion", "2.0");
    }
    PrinterRegistry registry(ini.iniPath());
    auto record = [](const QString& serial, const QString& version, int canUpgrade) {
        PRINT_INFORMATION info;
        info.strSNNumber = serial;
        info.strPrintVersion = version;
        info.iCanUpgrade = canUpgrade;
        return info;
    };
    const QHash<QString, bool> results = registry.applyUpgradeStatusRecords(
        {record("SN1", "2.0.0", 1), record("ABC", "1.5", 1), record("SN3", "1.2", 4), record("NOPE", "2.0", 1)});
    QCOMPARE(results, (QHash<QString, bool>{{"SN1", true}, {"ABC", false}}));
    QCOMPARE(ini.text("PRINT_1/strPrintVersion"), QString("2.0.0"));
    QCOMPARE(ini.text("PRINT_3/strPrintVersion"), QString("1.0"));
}

void TestRegistry::failureCount_data()
{
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("storedCount");
    QTest::addColumn<int>("storedStatus");
    QTest::newRow("10 keeps counting") << 10 << 10 << 2;
    QTest::newRow("11 means no network") << 11 << 0 << 1;
}

void TestRegistry::failureCount()
{
    QFETCH(int, failures);
    QFETCH(int, storedCount);
    QFETCH(int, storedStatus);
    RegistryFixture ini;
    ini.write(kThreePrinters + "iPrintStatus=2\n");
    PrinterRegistry registry(ini.iniPath());
    registry.set_UpgradeState_SLOT("SN3", "isnmpconnectcount", failures);
    QCOMPARE(ini.value("PRINT_3/iSnmpConnectCount").toInt(), storedCount);
    QCOMPARE(ini.value("PRINT_3/iPrintStatus").toInt(), storedStatus);
}

void TestRegistry::senderExitCodes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("sent");
    QTest::newRow("0 sent") << 0 << 5 << true;
    QTest::newRow("-2") << -2 << 1 << false;
    QTest::newRow("-4") << -4 << 1 << false;
    QTest::newRow("-5") << -5 << 1 << false;
    QTest::newRow("-7") << -7 << 1 << false;
    QTest::newRow("3") << 3 << 1 << false;
    QTest::newRow("1 short write") << 1 << 1 << false;
    QTest::newRow("65535") << 65535 << 1 << false;
}

void TestRegistry::senderExitCodes()
{
    QFETCH(int, exitCode);
    QFETCH(int, state);
    QFETCH(bool, sent);
    RegistryFixture ini;
    ini.write(kThreePrinters + "strUpgradeState=0\n");
    RecordingHooks hooks;
    PrinterRegistry registry(ini.iniPath(), &hooks);
    registry.set_UpgradeState_SLOT("SN3", "strUpgradeState", exitCode);
    QCOMPARE(ini.value("PRINT_3/strUpgradeState").toInt(), state);
    QCOMPARE(hooks.calls.contains("sent"), sent);
    QCOMPARE(hooks.calls.first(), QString("snmpSingle:SN3"));

    registry.set_UpgradeState_SLOT("SN3", "someOtherKey", -2);
    QCOMPARE(ini.value("PRINT_3/strUpgradeState").toInt(), state);
}

void TestRegistry::addUpgradeStateWritesText()
{
    RegistryFixture ini;
    ini.write(kThreePrinters);
    PrinterRegistry registry(ini.iniPath());
    registry.AddUpgradeState("sn1", "1");
    registry.AddUpgradeState("nobody", "1");
    QCOMPARE(ini.text("PRINT_1/strUpgradeState"), QString("1"));
    QVERIFY(!ini.contains("PRINT_2/strUpgradeState"));
}

void TestRegistry::missingFileChangesNothing()
{
    RegistryFixture ini;
    RecordingHooks hooks;
    PrinterRegistry registry(ini.iniPath(), &hooks);
    QCOMPARE(registry.receiveAddData("USB", "SN", "M", {}), 0);
    registry.removePrinters({"SN"});
    PRINT_INFORMATION info;
    info.strSNNumber = "SN";
    registry.GetPrintStatus(info);
    QVERIFY(!registry.GetPrintStatusForUpgrade(info));
    registry.AddUpgradeState("SN", "1");
    registry.set_UpgradeState_SLOT("SN", "strUpgradeState", 0);
    QVERIFY(!QFileInfo::exists(ini.iniPath()));
    QVERIFY(hooks.calls.isEmpty());
    QCOMPARE(registry.count(), 0);
}

void TestRegistry::garbageCountReadsAsZero()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\ncount=lots\n[PRINT_1]\nstrPrintSN=A\niPrintStatus=x\n");
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.count(), 0);
    QCOMPARE(RegistryFile::readInt(*RegistryFile::open(ini.iniPath()), "PRINT_1/iPrintStatus"), 0);
    QCOMPARE(RegistryFile::readInt(*RegistryFile::open(ini.iniPath()), "PRINT_1/absent"), 0);
}

void TestRegistry::creatingFileIsOwnerOnly()
{
    RegistryFixture ini;
    QVERIFY(RegistryFile::createOrUpdate(ini.iniPath(), [](QSettings& settings) {
        settings.setValue("PRINTNUM/FirstTimeOpen", 1);
        return true;
    }));
    QCOMPARE(ini.value("PRINTNUM/FirstTimeOpen").toInt(), 1);
    const QFileDevice::Permissions others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFileInfo(ini.iniPath()).permissions() & others, QFileDevice::Permissions());

    // Later writes keep the owner-only file as it is.
    QVERIFY(RegistryFile::update(ini.iniPath(), [](QSettings& settings) {
        settings.setValue("PRINTNUM/count", 0);
        return true;
    }));
    QCOMPARE(QFileInfo(ini.iniPath()).permissions() & others, QFileDevice::Permissions());
}

void TestRegistry::writersInTwoProcessesLoseNothing()
{
    RegistryFixture ini;
    ini.write("[PRINTNUM]\ncount=2\n[PRINT_1]\nstrPrintSN=A\n[PRINT_2]\nstrPrintSN=B\nProgressBarPercent=100\n");
    // Values of one width: the file keeps its size, as it does in real use
    // when a percentage goes from 40 to 45.
    const int rounds = 300;
    // Another process keeps raising one printer's progress, as a sender does.
    QProcess sender;
    sender.start(QCoreApplication::applicationFilePath(),
                 {"--progress-writer", ini.iniPath(), QString::number(rounds)});
    QVERIFY(sender.waitForStarted());

    PrinterRegistry registry(ini.iniPath());
    PRINT_INFORMATION status;
    status.strSNNumber = "A";
    // Keep writing until the sender is done, and a little after: no write of
    // ours may put back a value it has replaced.
    int writes = 0;
    for (int after = 0; after < 20; ++writes) {
        status.iPrintStatus = writes % 10;
        registry.GetPrintStatus(status);
        QThread::msleep(1); // a writer, not a lock hog
        if (sender.state() == QProcess::NotRunning || sender.waitForFinished(0))
            ++after;
    }
    QCOMPARE(sender.state(), QProcess::NotRunning);
    QCOMPARE(sender.exitCode(), 0);
    QCOMPARE(ini.value("PRINT_2/ProgressBarPercent").toInt(), 100 + rounds);
    QCOMPARE(ini.value("PRINT_1/iPrintStatus").toInt(), (writes - 1) % 10);
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 2);
}

void TestRegistry::malformedLinesDoNotStopWrites_data()
{
    QTest::addColumn<QByteArray>("badLine");
    QTest::newRow("no equals sign") << QByteArray("this line has no value");
    QTest::newRow("unclosed section") << QByteArray("[PRINT_9");
    QTest::newRow("stray bytes") << QByteArray("\x01\x02\xff");
    QTest::newRow("crlf line") << QByteArray("oops\r");
}

// A hand-edited line that the settings reader cannot take: the file is still
// read past it, writes go on, the line is logged once by number and is gone
// after the first write.
void TestRegistry::malformedLinesDoNotStopWrites()
{
    QFETCH(QByteArray, badLine);
    RegistryFixture ini;
    QByteArray text = kThreePrinters;
    const int badLineNumber = 13; // after PRINT_2's "strPrintModel=M2"
    text.insert(text.indexOf("LatestFWMD5"), badLine + "\n");
    ini.write(text);
    QCOMPARE(RegistryFile::malformedLines(text), QVector<int>({badLineNumber}));

    LogCapture log;
    RecordingHooks hooks;
    PrinterRegistry registry(ini.iniPath(), &hooks);
    QStringList refusals;
    registry.setWriteRefusedHandler([&](const QString& message) { refusals << message; });
    QCOMPARE(registry.count(), 3);
    // Keys after the bad line are still found.
    QCOMPARE(registry.receiveAddData("10.0.0.3", "sn3", "M3", snmpSettings()), 3);
    QCOMPARE(registry.receiveAddData("10.0.0.4", "SN4", "M4", snmpSettings()), 4);
    QCOMPARE(refusals, QStringList());
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), 4);
    QCOMPARE(ini.text("PRINT_4/strPrintSN"), QString("SN4"));
    QCOMPARE(ini.text("PRINT_2/LatestFWMD5"), QString("abcdef"));
    QCOMPARE(ini.text("PRINT_3/Token"), QString("t3"));
    QVERIFY(!ini.bytes().contains(badLine));
    QVERIFY(RegistryFile::malformedLines(ini.bytes()).isEmpty());
    QCOMPARE(log.lines().filter(QString("print.ini: line %1 is not a key=value line").arg(badLineNumber)).size(), 1);
}

// A write that cannot be done is logged and handed to the handler with its
// reason; nothing is changed.
void TestRegistry::refusedWriteIsReported()
{
    RegistryFixture ini;
    ini.write(kThreePrinters);
    PrinterRegistry registry(ini.iniPath());
    QStringList refusals;
    registry.setWriteRefusedHandler([&](const QString& message) { refusals << message; });
    // Another program holds print.ini's lock for longer than a write waits.
    QLockFile holder(ini.iniPath() + ".lock");
    QVERIFY(holder.tryLock(0));
    LogCapture log;
    QCOMPARE(registry.receiveAddData("10.0.0.9", "SN9", "M9", snmpSettings()), 0);
    QCOMPARE(refusals, QStringList({"print.ini was not saved: another program keeps it locked."}));
    QCOMPARE(log.lines().filter("print.ini: print.ini was not saved: another program keeps it locked.").size(), 1);
    QCOMPARE(ini.bytes(), kThreePrinters);

    // The same refusal straight from the file layer, with a short wait.
    QString refusal;
    QVERIFY(!RegistryFile::update(
        ini.iniPath(), [](QSettings&) { return true; }, 50, &refusal));
    QCOMPARE(refusal, refusals.first());
    holder.unlock();
    QVERIFY(RegistryFile::update(
        ini.iniPath(), [](QSettings&) { return true; }, 50, &refusal));

    // A missing file is no refusal: there is nothing to tell the user about.
    refusals.clear();
    QVERIFY(QFile::remove(ini.iniPath()));
    QCOMPARE(registry.receiveAddData("10.0.0.9", "SN9", "M9", snmpSettings()), 0);
    QCOMPARE(refusals, QStringList());
}

void TestRegistry::damagedCountIsClamped_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("extraGroups");
    QTest::addColumn<int>("walked");
    QTest::newRow("two billion") << QByteArray("2000000000") << QByteArray() << 3;
    QTest::newRow("past the groups") << QByteArray("7") << QByteArray() << 3;
    QTest::newRow("stale group past 1000") << QByteArray("1500") << QByteArray("[PRINT_1200]\nstrPrintSN=STALE\n") << 3;
    QTest::newRow("negative") << QByteArray("-4") << QByteArray() << 0;
    QTest::newRow("fewer than present") << QByteArray("2") << QByteArray() << 2;
}

// A damaged "count" neither makes a walk over the groups long nor makes a
// new printer land far past the last group.
void TestRegistry::damagedCountIsClamped()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, extraGroups);
    QFETCH(int, walked);
    RegistryFixture ini;
    QByteArray text = kThreePrinters + extraGroups;
    text.replace("count=3", "count=" + count);
    ini.write(text);
    QCOMPARE(RegistryFile::printerCount(*RegistryFile::open(ini.iniPath())), walked);
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.count(), walked);
    QCOMPARE(registry.receiveAddData("10.0.0.9", "SN9", "M9", snmpSettings()), walked + 1);
    QCOMPARE(ini.value("PRINTNUM/count").toInt(), walked + 1);
    QCOMPARE(ini.text(QString("PRINT_%1/strPrintSN").arg(walked + 1)), QString("SN9"));
}

// print.ini holds SNMP pass phrases: a file that others could read is made
// the owner's alone by the first write.
void TestRegistry::existingReadableFileBecomesOwnerOnly()
{
    RegistryFixture ini;
    ini.write(kThreePrinters);
    QVERIFY(QFile::setPermissions(ini.iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ReadGroup | QFileDevice::ReadOther |
                                                     QFileDevice::WriteOther));
    PrinterRegistry registry(ini.iniPath());
    QCOMPARE(registry.receiveAddData("10.0.0.9", "SN9", "M9", snmpSettings()), 4);
    QCOMPARE(QFileInfo(ini.iniPath()).permissions() &
                 (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                  QFileDevice::ReadOther | QFileDevice::WriteOther),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The new file is on the disk before it takes print.ini's name, and the
// folder is synced after the rename (watched with strace on a real write).
void TestRegistry::replacementReachesDiskBeforeRename()
{
    const QString strace = QStandardPaths::findExecutable("strace");
    QVERIFY2(!strace.isEmpty(), "strace is needed (scripts/install-deps)");
    RegistryFixture ini;
    ini.write(kThreePrinters);
    const QString trace = ini.dir() + "/trace.txt";
    QProcess writer;
    writer.start(strace, {"-f", "-y", "-qq", "-e", "trace=fsync,fdatasync,rename,renameat,renameat2", "-o", trace,
                          QCoreApplication::applicationFilePath(), "--progress-writer", ini.iniPath(), "1"});
    QVERIFY(writer.waitForFinished(30000));
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(ini.value("PRINT_2/ProgressBarPercent").toInt(), 101);

    QFile file(trace);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split('\n', Qt::SkipEmptyParts);
    const QString target = "\"" + ini.iniPath() + "\"";
    int renameLine = -1;
    QString copyName;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m =
            QRegularExpression("rename\\w*\\(.*\"([^\"]+)\", .*" + QRegularExpression::escape(target) + "\\)")
                .match(lines[i]);
        if (m.hasMatch() && !lines[i].contains("= -1")) {
            renameLine = i;
            copyName = m.captured(1);
        }
    }
    QVERIFY2(renameLine >= 0, qPrintable(lines.join('\n')));
    bool copySynced = false;
    for (int i = 0; i < renameLine; ++i)
        copySynced |= QRegularExpression("f(data)?sync\\(\\d+<" + QRegularExpression::escape(copyName) + ">\\)")
                          .match(lines[i])
                          .hasMatch();
    QVERIFY2(copySynced, qPrintable(lines.join('\n')));
    bool folderSynced = false;
    for (int i = renameLine + 1; i < lines.size(); ++i)
        folderSynced |= lines[i].contains(QRegularExpression(
            "fsync\\(\\d+<" + QRegularExpression::escape(QFileInfo(ini.iniPath()).absolutePath()) + ">\\)"));
    QVERIFY2(folderSynced, qPrintable(lines.join('\n')));
}

// The writer process of writersInTwoProcessesLoseNothing.
static int writeProgress(const QString& iniPath, int rounds)
{
    for (int percent = 101; percent <= 100 + rounds; ++percent) {
        const bool written = RegistryFile::update(iniPath, [percent](QSettings& settings) {
            settings.setValue("PRINT_2/ProgressBarPercent", percent);
            return true;
        });
        if (!written)
            return 1;
    }
    return 0;
}

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--progress-writer") == 0) {
        QCoreApplication app(argc, argv);
        return writeProgress(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    TestRegistry test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
