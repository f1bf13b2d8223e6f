// An upgrade batch with downloaded firmware: the real check worker and
// download against tools/service-sim (HTTPS on 127.162.0.1), real quillon
// processes sending to printer-sim (127.161.0.x), results reported back.
#include "AppConfig.h"
#include "CheckFWFromSeverThread.h"
#include "FirmwareDetection.h"
#include "PrinterRegistry.h"
#include "SenderTestBed.h"
#include "ServiceSimProcess.h"
#include "UpgradeBatch.h"
#include "UpgradeScheduler.h"
#include "UpgradeState.h"

#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace SenderTest;

// Every slot shares one printer-sim process and one service-sim instance, both started in
// initTestCase and kept for the whole class, so printer-sim's recorded images and the service's
// recorded downloads and reports build up across tests.
class UpgradeFlowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void downloadedFirmwareBatch();
    void cancelDuringDownload();
    void upgradablePrinters();
    void detection_data();
    void detection();

private:
    // An application folder with quillon, a host without firmware and the printers.
    std::unique_ptr<AppFolder> makeApp(const QStringList& serials);
    // Runs the firmware check for the given serial numbers and returns the files it found to
    // download, one entry per distinct file.
    QList<FirmwareDownloadThread::Download> detect(const QStringList& serials);

    // State folder given to printer-sim, where it records the images each printer receives.
    QTemporaryDir m_printerState;
    // Folder service-sim serves firmware files from and where makeFirmware writes them.
    QTemporaryDir m_serviceDir;
    QProcess m_printers;
    std::unique_ptr<ServiceSimProcess> m_service;
    // Bytes of fw-a.bin, used to check the image the printers received.
    QByteArray m_firmware;
};

void UpgradeFlowTest::initTestCase()
{
    // Only stderr is forwarded, so stdout stays readable for the ready line checked below.
    m_printers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_printers.start(QStringLiteral(PRINTER_SIM), {"--config", FLOW_PRINTERS, "--state-dir", m_printerState.path()});
    QVERIFY(m_printers.waitForStarted());
    // Stops waiting once a line arrives or the process exits, so a simulator that dies early fails
    // on the next check instead of using the full 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(m_printers.canReadLine() || m_printers.state() != QProcess::Running, 20000);
    QVERIFY(m_printers.readLine().startsWith("printer-sim: ready"));

    m_service.reset(new ServiceSimProcess(m_serviceDir.path()));
    // fw-a.bin is one MiB plus 11 bytes and fw-b.bin is 8 MiB; both must be created before the
    // service starts.
    QVERIFY(!m_service->makeFirmware("fw-a.bin", 1048576 + 11, 5).isEmpty());
    QVERIFY(!m_service->makeFirmware("fw-b.bin", 8 * 1048576, 6).isEmpty());
    m_firmware = readFile(m_serviceDir.path() + "/fw-a.bin");
    // Builds the service's answer for one serial number; downloadedFirmwareBatch expects the
    // "badmd5" file to end as firmware unavailable, and cancelDuringDownload needs the "slow"
    // download to last long enough to cancel.
    const auto entry = [](const QString& file, const QString& token, const QStringList& faults = {}) {
        return QJsonObject{{"latestVersion", "2.0"},
                           {"file", file},
                           {"token", token},
                           {"releaseTime", "2026-05-01 10:00:00"},
                           {"faults", QJsonArray::fromStringList(faults)}};
    };
    // No port is fixed here; makeApp and detection read the service's address back through
    // baseUrl().
    QVERIFY(m_service->start("127.162.0.1:0", {{"D-001", entry("fw-a.bin", "tok-1")},
                                               {"D-002", entry("fw-a.bin", "tok-2")},
                                               {"D-003", entry("fw-b.bin", "tok-3", {"badmd5"})},
                                               {"D-SLOW", entry("fw-b.bin", "tok-slow", {"slow"})}}));
}

void UpgradeFlowTest::cleanupTestCase()
{
    // The service simulator is owned by m_service and is not stopped here.
    m_printers.terminate();
    m_printers.waitForFinished();
}

std::unique_ptr<AppFolder> UpgradeFlowTest::makeApp(const QStringList& serials)
{
    auto app = std::make_unique<AppFolder>();
    // Returns nullptr when the folder or host can't be set up, which callers check with QVERIFY.
    if (!app->isValid() || !app->setHost(hostWithoutPackage()))
        return nullptr;
    for (const QString& serial : serials) {
        // The last character of the serial number gives the address, so "D-002" goes to
        // 127.161.0.2. "D-SLOW" ends in a letter, which toInt turns into 0, so it gets 4
        // explicitly.
        const QString address = QStringLiteral("127.161.0.%1").arg(serial == "D-SLOW" ? 4 : serial.right(1).toInt());
        app->addPrinter(address, serial, {{"strPrintVersion", "1.0.0"}, {"strUpgradeState", UpgradeState::Upgradable}});
    }
    // The service settings are written and synced before AppConfig reads the folder, so the check
    // worker uses this test's service and CA file.
    QSettings ini(app->iniPath(), QSettings::IniFormat);
    ini.setValue("Service/BaseUrl", m_service->baseUrl());
    ini.setValue("Service/CaCertificates", m_service->caPath());
    ini.sync();
    AppConfig::instance().init(app->path());
    return app;
}

QList<FirmwareDownloadThread::Download> UpgradeFlowTest::detect(const QStringList& serials)
{
    // Starting and then waiting makes the check run synchronously; its entries are only read after
    // the thread has ended or 60 seconds have passed.
    CheckFWFromSeverThread worker;
    worker.setPrinterSNList(serials);
    worker.start();
    worker.wait(60000);
    QList<FirmwareDownloadThread::Download> downloads;
    for (const auto& entry : worker.downloadEntries())
        downloads.append({entry.fileName, entry.url, entry.md5});
    return downloads;
}

void UpgradeFlowTest::downloadedFirmwareBatch()
{
    const QStringList serials{"D-001", "D-002", "D-003"};
    const auto app = makeApp(serials);
    QVERIFY(app);
    const QList<FirmwareDownloadThread::Download> downloads = detect(serials);
    // D-001 and D-002 share one file.
    QCOMPARE(downloads.size(), 2);

    PrinterRegistry registry(app->iniPath());
    UpgradeBatch batch(&registry);
    QSignalSpy unavailable(&batch, &UpgradeBatch::firmwareUnavailable);
    QSignalSpy finished(&batch, &UpgradeBatch::batchFinished);
    // makeApp marks all three printers Upgradable, so the whole list is queued.
    batch.setQueue(UpgradeBatch::upgradablePrinters(app->iniPath(), serials));
    QCOMPARE(batch.queued(), serials);
    // The batch downloads first and sends only afterwards, so it reports downloading straight
    // away.
    batch.startAfterDownloads(downloads);
    QVERIFY(batch.isDownloading());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);

    // D-003's firmware is refused in one signal carrying its serial number, its state becomes
    // UpgradeFailed and nothing reaches its simulated printer.
    QCOMPARE(unavailable.count(), 1);
    QCOMPARE(unavailable.at(0).at(0).toStringList(), QStringList({"D-003"}));
    QCOMPARE(app->value("PRINT_3/strUpgradeState").toInt(), int(UpgradeState::UpgradeFailed));
    QVERIFY(printerSimImages(m_printerState.path(), "D-003").isEmpty());
    // Relies on makeApp adding the printers in list order, so group n belongs to serials.at(n -
    // 1).
    for (int group : {1, 2}) {
        QCOMPARE(app->value(QStringLiteral("PRINT_%1/strUpgradeState").arg(group)).toInt(),
                 int(UpgradeState::FirmwareSent));
        const QJsonArray images = printerSimImages(m_printerState.path(), serials.at(group - 1));
        QCOMPARE(images.size(), 1);
        // The received image must hash to fw-a.bin exactly, since D-001 and D-002 share that file.
        QCOMPARE(images.last().toObject().value("sha256").toString(), sha256Of(m_firmware));
    }

    // The results go to the service from a pool thread.
    UpgradeBatch::sendUpgradeResult(app->value("PRINT_1/Token").toString(), 2);
    UpgradeBatch::sendUpgradeResult(app->value("PRINT_2/Token").toString(), 1);
    // A call without a token adds no report, so two reports are expected.
    UpgradeBatch::sendUpgradeResult(QString(), 2);
    // Polled, because the reports arrive from another thread.
    QTRY_COMPARE_WITH_TIMEOUT(m_service->state().value("progress").toArray().size(), 2, 30000);
    QMap<QString, int> reported;
    for (const QJsonValue& report : m_service->state().value("progress").toArray())
        reported.insert(report.toObject().value("sn").toString(), report.toObject().value("progress").toInt());
    // The expectation shows result 2 recorded as 9000 and result 1 as 9001.
    QCOMPARE(reported, (QMap<QString, int>{{"D-001", 9000}, {"D-002", 9001}}));
}

void UpgradeFlowTest::cancelDuringDownload()
{
    const auto app = makeApp({"D-SLOW"});
    QVERIFY(app);
    const QList<FirmwareDownloadThread::Download> downloads = detect({"D-SLOW"});
    QCOMPARE(downloads.size(), 1);
    PrinterRegistry registry(app->iniPath());
    UpgradeBatch batch(&registry);
    QSignalSpy finished(&batch, &UpgradeBatch::batchFinished);
    batch.setQueue(UpgradeBatch::upgradablePrinters(app->iniPath(), {"D-SLOW"}));
    batch.startAfterDownloads(downloads);
    // The slow download has begun when the service counts its GET.
    QTRY_VERIFY_WITH_TIMEOUT(!m_service->state().value("downloads").toArray().isEmpty() || finished.count(), 20000);
    batch.cancel();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QVERIFY(!batch.isDownloading());
    // Cancelling leaves no partial download in the application folder.
    QVERIFY(!QFile::exists(app->path() + "/" + downloads.first().fileName));
    // A cancelled printer stays Upgradable rather than becoming UpgradeFailed, and nothing is sent
    // to it.
    QCOMPARE(app->value("PRINT_1/strUpgradeState").toInt(), int(UpgradeState::Upgradable));
    QVERIFY(printerSimImages(m_printerState.path(), "D-SLOW").isEmpty());
}

void UpgradeFlowTest::upgradablePrinters()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("print.ini");
    // By the expected results, state 0 counts as Upgradable and state 1 does not; PRINT_1 is a USB
    // printer, so its connection is "USB".
    QVERIFY(writeFile(ini, "[PRINTNUM]\ncount=4\n"
                           "[PRINT_1]\nstrPrintSN=A\nstrPrintConnect=USB\nstrUpgradeState=0\n"
                           "[PRINT_2]\nstrPrintSN=B\nstrPrintConnect=10.0.0.2\nstrUpgradeState=1\n"
                           "[PRINT_3]\nstrPrintSN=C\nstrPrintConnect=10.0.0.3\nstrUpgradeState=0\n"
                           "[PRINT_4]\nstrPrintSN=d\nstrPrintConnect=10.0.0.4\nstrUpgradeState=0\n"));
    // Only ticked (exact serial number) and "Upgradable".
    QCOMPARE(UpgradeBatch::upgradablePrinters(ini, {"A", "B", "D"}), (QMap<QString, QString>{{"A", "USB"}}));
    // Matching is case-sensitive: "d" matches the serial "d", while "D" above matched nothing.
    QCOMPARE(UpgradeBatch::upgradablePrinters(ini, {"C", "d"}),
             (QMap<QString, QString>{{"C", "10.0.0.3"}, {"d", "10.0.0.4"}}));
}

// An empty summary means newer firmware was offered, in which case detection must return one
// download.
void UpgradeFlowTest::detection_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<int>("stateAfter");
    QTest::newRow("offered, a failed upgrade judged again") << "1.0.0"
                                                            << "D-001" << true << "" << 4;
    QTest::newRow("already the newest") << "2.0"
                                        << "D-001" << true << "1 printer(s) have no newer firmware." << 4;
    QTest::newRow("unknown to the service")
        << "1.0.0"
        << "X-404" << true << "The upgrade service refused 1 printer(s): unknown printer" << 4;
    QTest::newRow("service unreachable") << "1.0.0"
                                         << "D-001" << false
                                         << "The upgrade service could not be reached for 1 printer(s)." << 1;
}

void UpgradeFlowTest::detection()
{
    QFETCH(QString, version);
    QFETCH(QString, serial);
    QFETCH(bool, reachable);
    QFETCH(QString, summary);
    QFETCH(int, stateAfter);
    AppFolder app;
    QVERIFY(app.isValid());
    // Every row starts from UpgradeFailed, so stateAfter shows whether detection changed the
    // state.
    app.addPrinter("127.161.0.1", serial,
                   {{"strPrintVersion", version}, {"strUpgradeState", UpgradeState::UpgradeFailed}});
    {
        QSettings ini(app.iniPath(), QSettings::IniFormat);
        // Nothing listens on port 1 of this address: refused at once.
        ini.setValue("Service/BaseUrl", reachable ? m_service->baseUrl() : "https://127.162.0.2:1");
        ini.setValue("Service/CaCertificates", m_service->caPath());
    }
    AppConfig::instance().init(app.path());

    FirmwareDetection detection;
    QSignalSpy finished(&detection, &FirmwareDetection::finished);
    // An empty list doesn't start detection.
    QVERIFY(!detection.start({}));
    QVERIFY(detection.start({serial}));
    QVERIFY(detection.isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QVERIFY(!detection.isRunning());
    QVERIFY(detection.hasRun());
    // The second argument of finished is the summary text compared per row.
    QCOMPARE(finished.at(0).at(1).toString(), summary);
    QCOMPARE(detection.downloads().size(), summary.isEmpty() ? 1 : 0);
    QCOMPARE(app.value("PRINT_1/strUpgradeState").toInt(), stateAfter);
}

QTEST_GUILESS_MAIN(UpgradeFlowTest)
#include "tst_upgradeflow.moc"
