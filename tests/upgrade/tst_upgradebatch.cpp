// Upgrade batches of real quillon processes against network printers
// simulated by printer-sim on 127.160.x.y, the results stored in a real print.ini.
#include "PrinterRegistry.h"
#include "SchedulerWatch.h"
#include "SenderTestBed.h"
#include "UpgradeFirmwareThread.h"
#include "UpgradeScheduler.h"
#include "UpgradeState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

using namespace SenderTest;

namespace {
// Pids of the running processes whose program is this file.
QList<qint64> processesOf(const QString& program)
{
    // Scans /proc for numeric entries whose exe link points to the program's canonical path.
    // Processes whose link cannot be read have an empty target and are skipped.
    QList<qint64> pids;
    const QString canonical = QFileInfo(program).canonicalFilePath();
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // The program path is made canonical because exe links resolve symlinks.
        if (isPid && QFileInfo("/proc/" + entry + "/exe").symLinkTarget() == canonical)
            pids.append(pid);
    }
    return pids;
}

int storedState(const AppFolder& app, int group)
{
    // toInt gives 0 when the key is missing or is not a number.
    return app.value(QStringLiteral("PRINT_%1/strUpgradeState").arg(group)).toInt();
}
} // namespace

class UpgradeBatchTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tenPrintersFourSenders();
    void failureEndsUpgradeFailed_data();
    void failureEndsUpgradeFailed();
    void cancelLetsRunningSendersFinish();
    void settingsOfTheBatch_data();
    void settingsOfTheBatch();

private:
    // Holds the simulator's state and is shared by every test, so the tests compare image counts
    // against counts taken beforehand.
    QTemporaryDir m_stateDir;
    QProcess m_simulator;
    QByteArray m_image;
    QByteArray m_packagedHost;
};

void UpgradeBatchTest::initTestCase()
{
    // An image 3 bytes over 2 MiB, 2097155 bytes. paddedImage later gives what the printer should
    // end up holding.
    m_image = imageOf(2 * 1048576 + 3, 9);
    m_packagedHost = hostWithPackage(m_image);
    // An empty result means no sender package could be built.
    QVERIFY(!m_packagedHost.isEmpty());
    // Only stderr is forwarded; stdout stays readable, so the ready line can be checked.
    m_simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_simulator.start(QStringLiteral(PRINTER_SIM), {"--config", BATCH_PRINTERS, "--state-dir", m_stateDir.path()});
    QVERIFY(m_simulator.waitForStarted());
    // Waits until a line can be read or the simulator has stopped, so the check below fails
    // quickly on a crash.
    QTRY_VERIFY_WITH_TIMEOUT(m_simulator.canReadLine() || m_simulator.state() != QProcess::Running, 20000);
    const QByteArray ready = m_simulator.readLine();
    QVERIFY2(ready.startsWith("printer-sim: ready"), ready.constData());
}

void UpgradeBatchTest::cleanupTestCase()
{
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

void UpgradeBatchTest::tenPrintersFourSenders()
{
    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(m_packagedHost));
    // Added out of order: the batch goes by serial number.
    QMap<QString, QString> printers;
    QMap<QString, int> groups;
    for (int n : {7, 3, 10, 1, 5, 9, 2, 8, 4, 6}) {
        // Pads to three digits, so 7 gives B-007 and 10 gives B-010, and string order matches
        // numeric order.
        const QString serial = QStringLiteral("B-%1").arg(n, 3, 10, QLatin1Char('0'));
        const QString address = QStringLiteral("127.160.0.%1").arg(n);
        // addPrinter returns the group number later used to read strUpgradeState back.
        groups.insert(serial, app.addPrinter(address, serial, {{"strUpgradeState", UpgradeState::Upgradable}}));
        printers.insert(serial, address);
    }
    QMap<QString, int> imagesBefore;
    for (const QString& serial : printers.keys())
        imagesBefore.insert(serial, printerSimImages(m_stateDir.path(), serial).size());

    PrinterRegistry registry(app.iniPath());
    UpgradeScheduler scheduler;
    scheduler.setSenderDir(app.path());
    scheduler.setThreadCount(4);
    QStringList started;
    QStringList paused;
    QStringList resumed;
    // Records which serials had their status polling paused and resumed around their sender.
    scheduler.setPollingControl([&](const QString& sn) { paused.append(sn); },
                                [&](const QString& sn) { resumed.append(sn); });
    connect(&scheduler, &UpgradeScheduler::senderStarted, this, [&](const QString& sn) { started.append(sn); });
    // Writes each sender's exit code into print.ini through the registry and marks the batch's
    // end.
    SchedulerWatch watch(scheduler, registry);
    // The senders as the system sees them.
    int mostAtOnce = 0;
    // Counts the running sender processes every 20 ms; the highest count must be exactly the
    // thread count of 4.
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this,
            [&] { mostAtOnce = qMax(mostAtOnce, processesOf(app.quillonPath()).size()); });
    sampler.start(20);

    scheduler.enqueue(printers);
    scheduler.start();
    // The batch counts as upgrading as soon as start() returns.
    QVERIFY(scheduler.isUpgrading());
    QTRY_VERIFY_WITH_TIMEOUT(watch.finished, 90000);
    sampler.stop();

    // QMap keys are sorted, so the senders must start in serial order, not in the order the
    // printers were added.
    QCOMPARE(started, printers.keys());
    QCOMPARE(mostAtOnce, 4);
    QCOMPARE(paused, printers.keys());
    // Only the number of resumes is checked, not their order.
    QCOMPARE(resumed.size(), printers.size());
    QVERIFY(!scheduler.isUpgrading());
    const QByteArray expected = paddedImage(m_image);
    for (const QString& serial : printers.keys()) {
        const QJsonArray images = printerSimImages(m_stateDir.path(), serial);
        // Exactly one new image per printer, complete and matching the padded image's hash.
        QCOMPARE(images.size(), imagesBefore.value(serial) + 1);
        const QJsonObject image = images.last().toObject();
        QVERIFY2(image.value("complete").toBool(), qPrintable(serial));
        QCOMPARE(image.value("sha256").toString(), sha256Of(expected));
        // After a clean send the stored state is FirmwareSent.
        QCOMPARE(storedState(app, groups.value(serial)), int(UpgradeState::FirmwareSent));
    }
}

void UpgradeBatchTest::failureEndsUpgradeFailed_data()
{
    // "code" is the exit code reported by senderFinished. The kill and timeout rows use the same
    // slow printer, and "nosender" deletes the sender binary.
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("code");
    QTest::newRow("printer hangs up mid-image") << "F-HANGUP"
                                                << "127.160.1.1"
                                                << "" << -2;
    QTest::newRow("sender killed by a signal") << "F-SLOW"
                                               << "127.160.1.3"
                                               << "kill" << int(UpgradeFirmwareThread::SenderCrashed);
    QTest::newRow("sender past its time") << "F-SLOW"
                                          << "127.160.1.3"
                                          << "timeout" << int(UpgradeFirmwareThread::SenderTimedOut);
    QTest::newRow("sender missing") << "F-HANGUP"
                                    << "127.160.1.1"
                                    << "nosender" << int(UpgradeFirmwareThread::SenderMissing);
    QTest::newRow("no address") << "F-HANGUP"
                                << ""
                                << "" << int(UpgradeFirmwareThread::MissingArgument);
    QTest::newRow("USB printer not attached") << "F-USB"
                                              << "USB"
                                              << "" << -7;
}

void UpgradeBatchTest::failureEndsUpgradeFailed()
{
    QFETCH(QString, serial);
    QFETCH(QString, connection);
    QFETCH(QString, fault);
    QFETCH(int, code);
    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(m_packagedHost));
    // Added first, so it sorts and runs before the healthy printer.
    const int failing = app.addPrinter(connection, serial, {{"strUpgradeState", UpgradeState::Upgradable}});
    // Later in serial-number order, and started only when the failing one ended.
    const int healthy = app.addPrinter("127.160.1.4", "G-001", {{"strUpgradeState", UpgradeState::Upgradable}});
    if (fault == "nosender")
        QVERIFY(QFile::remove(app.quillonPath()));
    const int healthyImages = printerSimImages(m_stateDir.path(), "G-001").size();

    PrinterRegistry registry(app.iniPath());
    UpgradeScheduler scheduler;
    scheduler.setSenderDir(app.path());
    // One thread, so the healthy printer starts only after the failing one ends.
    scheduler.setThreadCount(1);
    // Finds no device path for any serial, so the USB printer is never attached.
    scheduler.setDevicePathLookup([](const QString&) { return QString(); });
    if (fault == "timeout")
        scheduler.setSenderTimeoutMs(1500);
    SchedulerWatch watch(scheduler, registry);
    scheduler.enqueue({{serial, connection}, {"G-001", "127.160.1.4"}});
    scheduler.start();
    if (fault == "kill") {
        // Waits until a sender process is running and then kills the first one found.
        QTRY_VERIFY_WITH_TIMEOUT(!processesOf(app.quillonPath()).isEmpty(), 10000);
        ::kill(pid_t(processesOf(app.quillonPath()).first()), SIGKILL);
    }
    QTRY_VERIFY_WITH_TIMEOUT(watch.finished, 60000);

    // 12345 is a default no sender returns, so a missing code fails the compare.
    QCOMPARE(watch.codes.value(serial, 12345), code);
    QCOMPARE(storedState(app, failing), int(UpgradeState::UpgradeFailed));
    // Without the sender binary the healthy printer fails too and receives no image; no exit code
    // is checked for it.
    if (fault == "nosender") {
        QCOMPARE(storedState(app, healthy), int(UpgradeState::UpgradeFailed));
        QCOMPARE(printerSimImages(m_stateDir.path(), "G-001").size(), healthyImages);
    } else {
        QCOMPARE(watch.codes.value("G-001", 12345), 0);
        QCOMPARE(storedState(app, healthy), int(UpgradeState::FirmwareSent));
        QCOMPARE(printerSimImages(m_stateDir.path(), "G-001").size(), healthyImages + 1);
    }
}

void UpgradeBatchTest::cancelLetsRunningSendersFinish()
{
    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(m_packagedHost));
    QMap<QString, QString> printers;
    QMap<QString, int> groups;
    QMap<QString, int> imagesBefore;
    for (int n = 1; n <= 5; ++n) {
        const QString serial = QStringLiteral("B-%1").arg(n, 3, 10, QLatin1Char('0'));
        printers.insert(serial, QStringLiteral("127.160.0.%1").arg(n));
        groups.insert(serial,
                      app.addPrinter(printers.value(serial), serial, {{"strUpgradeState", UpgradeState::Upgradable}}));
        imagesBefore.insert(serial, printerSimImages(m_stateDir.path(), serial).size());
    }
    PrinterRegistry registry(app.iniPath());
    UpgradeScheduler scheduler;
    scheduler.setSenderDir(app.path());
    // Two threads, so three of the five printers are still queued when the cancel is raised.
    scheduler.setThreadCount(2);
    // The progress dialog's flag, as the user confirmed the cancel.
    bool cancelling = false;
    // The scheduler polls this callback; raising the flag is how the user's confirmed cancel
    // reaches it.
    scheduler.setCancelRequested([&] { return cancelling; });
    QStringList started;
    QStringList dropped;
    connect(&scheduler, &UpgradeScheduler::senderStarted, this, [&](const QString& sn) { started.append(sn); });
    connect(&scheduler, &UpgradeScheduler::dropped, this, [&](const QStringList& sns) { dropped += sns; });
    SchedulerWatch watch(scheduler, registry);
    scheduler.enqueue(printers);
    scheduler.start();
    // Checked with no wait, so start() has already started the first two senders before it
    // returns.
    QCOMPARE(started, QStringList({"B-001", "B-002"}));
    cancelling = true;
    QTRY_VERIFY_WITH_TIMEOUT(watch.finished, 30000);

    // The cancel lets both running senders finish, and nothing new starts.
    QCOMPARE(started, QStringList({"B-001", "B-002"}));
    QCOMPARE(dropped, QStringList({"B-003", "B-004", "B-005"}));
    for (const QString& serial : printers.keys()) {
        const bool ran = started.contains(serial);
        QCOMPARE(printerSimImages(m_stateDir.path(), serial).size(), imagesBefore.value(serial) + (ran ? 1 : 0));
        // Printers that were dropped keep their Upgradable state and receive no image.
        QCOMPARE(storedState(app, groups.value(serial)),
                 int(ran ? UpgradeState::FirmwareSent : UpgradeState::Upgradable));
    }
}

void UpgradeBatchTest::settingsOfTheBatch_data()
{
    QTest::addColumn<QString>("printnum");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("timeoutMs");
    // The default thread count is the ideal thread count kept between 1 and 8.
    const int processors = qBound(1, QThread::idealThreadCount(), 8);
    // Without either key the defaults apply, and the sender time-out is 60 minutes.
    QTest::newRow("absent") << "" << processors << 60 * 60000;
    QTest::newRow("4 senders, 2 minutes") << "MaxSenders=4\nSenderTimeOutMinutes=2\n" << 4 << 2 * 60000;
    // A higher count is capped at 8, and the missing time-out keeps the default.
    QTest::newRow("more than 8 senders") << "MaxSenders=16\n" << 8 << 60 * 60000;
    // Text and negative values both fall back to the defaults.
    QTest::newRow("not numbers") << "MaxSenders=many\nSenderTimeOutMinutes=-3\n" << processors << 60 * 60000;
}

void UpgradeBatchTest::settingsOfTheBatch()
{
    QFETCH(QString, printnum);
    QFETCH(int, threads);
    QFETCH(int, timeoutMs);
    QTemporaryDir dir;
    const QString ini = dir.filePath("print.ini");
    QVERIFY(writeFile(ini, "[PRINTNUM]\ncount=0\n" + printnum.toUtf8()));
    QCOMPARE(UpgradeScheduler::threadCountFor(ini), threads);
    QCOMPARE(UpgradeScheduler::senderTimeoutMsFor(ini), timeoutMs);
    UpgradeScheduler scheduler;
    // configureFrom must agree with the two static readers.
    scheduler.configureFrom(ini);
    QCOMPARE(scheduler.threadCount(), threads);
    QCOMPARE(scheduler.senderTimeoutMs(), timeoutMs);
}

QTEST_GUILESS_MAIN(UpgradeBatchTest)
#include "tst_upgradebatch.moc"
