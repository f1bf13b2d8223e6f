/*
 * Drives PrinterStatusThread against USB printers emulated by a simulator and checks what reaches
 * a Receiver and the registry ini file. A typical test writes the registry with writeRegistry and
 * builds a Receiver on the same ini path. It then links the worker's two status signals to the
 * Receiver with queued connections, registers serials and starts the thread, and QTRY macros spin
 * the event loop until the expected records arrive. The simulator's state file is read back
 * through deviceState to see how often each emulated device was asked for its status.
 */
#include "PrinterStatusThread.h"
#include "StatusTestSupport.h"
#include "UsbSimTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace StatusTest;

// USB status polling against printers emulated by usb-printer-sim.
class TestUsbStatus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Routes Qt messages to captureLog, so the logCount checks further down can see the
        // worker's log lines such as "usb connect failed".
        qInstallMessageHandler(captureLog);
        addSimulatedPrinterModel();
        // All tests share this one ini path inside the temporary folder; each test that polls
        // rewrites it with writeRegistry first, so no test depends on what an earlier one stored.
        QVERIFY(m_dir.isValid());
        m_iniPath = m_dir.filePath("print.ini");
    }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // Monitored printers are reported with what their status block says and
    // stored; a printer of another model is never asked for its status.
    void reportsMonitoredPrinters()
    {
        // Three entries: two USB printers and one network printer. Only the USB ones are taken by
        // addRegisteredUSBPrinters, hence the expected count of 2 and the list of the two serials.
        writeRegistry(m_iniPath,
                      {usbPrinter("SN-R1"), usbPrinter("sn-j2"), networkPrinter("127.79.0.1", "SN-N", 1, 0, 0)});
        Receiver receiver(m_iniPath);
        PrinterStatusThread worker;
        connectWorker(worker, receiver);
        QCOMPARE(worker.addRegisteredUSBPrinters(m_iniPath), 2);
        QCOMPARE(worker.monitoredPrinters(), QStringList({"SN-R1", "sn-j2"}));
        // Removing the lower-case serial and adding the upper-case one changes the key under which
        // the second printer reports, which the records lookup of "SN-J2" below relies on.
        worker.removeUSBPrinter("sn-j2");
        worker.addUSBPrinter("SN-J2");
        worker.start();
        // records is keyed by serial, so size 2 means each monitored printer reported at least
        // once; 20 s leaves room for a full pass over both.
        QTRY_VERIFY_WITH_TIMEOUT(receiver.records.size() == 2, 20000);

        // Values read from the emulated status blocks, converted into PRINT_INFORMATION fields;
        // the connection type is reported as "USB".
        const PRINT_INFORMATION ready = receiver.records.value("SN-R1");
        QCOMPARE(ready.strPrintConnect, QString("USB"));
        QCOMPARE(ready.strPrintModel, QString("TX8820QE"));
        QCOMPARE(ready.strPrintVersion, QString("2.0.0"));
        QCOMPARE(ready.iPrintStatus, 2);
        QCOMPARE(ready.iPrintConsumales, 80);
        QCOMPARE(ready.iCanUpgrade, 1);
        const PRINT_INFORMATION jam = receiver.records.value("SN-J2");
        QCOMPARE(jam.iPrintStatus, 9);
        QCOMPARE(jam.iPrintConsumales, 40);
        QCOMPARE(jam.iCanUpgrade, 4);

        // Index 1 and 2 are the registry entries in the order they were written, so the first USB
        // printer's data landed in entry 1 and the jammed printer's in entry 2.
        QCOMPARE(stored(m_iniPath, 1, "strPrintVersion").toString(), QString("2.0.0"));
        QCOMPARE(stored(m_iniPath, 1, "iPrintConsumales").toInt(), 80);
        QCOMPARE(stored(m_iniPath, 2, "iPrintStatus").toInt(), 9);
        QCOMPARE(stored(m_iniPath, 2, "iCanUpgrade").toInt(), 4);
        // Not in upgrade mode, so nothing may arrive through sigGetPrintStatusForUpgrade.
        QVERIFY(receiver.upgradeRecords.isEmpty());
        worker.stopPolling();
        QVERIFY(worker.wait(10000));
        // Read after wait returned, so the counts are final: the device named "other" received no
        // status request at all while "ready" received at least one.
        QCOMPARE(deviceState("other").value("statusRequests").toInt(), 0);
        QVERIFY(deviceState("ready").value("statusRequests").toInt() > 0);
    }

    // Upgrade mode asks only the printers being upgraded and reports them as
    // upgrade results; after a stop, polling starts again.
    void upgradeModeAndRestart()
    {
        writeRegistry(m_iniPath, {usbPrinter("SN-R1"), usbPrinter("SN-J2")});
        Receiver receiver(m_iniPath);
        PrinterStatusThread worker;
        connectWorker(worker, receiver);
        worker.addUSBPrinter("SN-R1");
        worker.addUSBPrinter("SN-J2");
        // Upgrade mode with a one-serial list: SN-R1 stays monitored but must not be asked while
        // the mode is on.
        worker.setUpgradeMode(true);
        worker.setUpgradeSerials({"SN-J2"});
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.upgradeRecords.contains("SN-J2"), 20000);
        worker.stopPolling();
        QVERIFY(worker.wait(10000));
        // Exactly one upgrade record, for SN-J2, and an empty records map: in upgrade mode results
        // go only through the upgrade signal.
        QCOMPARE(QStringList(receiver.upgradeRecords.keys()), QStringList({"SN-J2"}));
        QVERIFY(receiver.records.isEmpty());

        worker.setUpgradeMode(false);
        // restartPolling on the finished thread starts it again; upgradeRecords still holds the
        // earlier entry, so only records is checked now.
        worker.restartPolling();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.records.contains("SN-R1"), 20000);
        // A stop that is taken back before the pass ends keeps the loop going.
        worker.stopPolling();
        worker.restartPolling();
        QVERIFY(worker.isRunning());
        // Cleared so the following wait proves a fresh report after the stop that was taken back,
        // not the one already received.
        receiver.records.clear();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.records.contains("SN-J2"), 20000);
    }

    // A stop that comes before the new thread has started running still ends
    // it (the window is often closed right after it was opened).
    void stopRightAfterStartEndsTheWorker()
    {
        // Fifty rounds to hit the narrow window in which stopPolling runs before the thread's loop
        // has begun; a lost stop shows as wait failing after 5 s.
        for (int attempt = 0; attempt < 50; ++attempt) {
            PrinterStatusThread worker;
            worker.start();
            worker.stopPolling();
            QVERIFY2(worker.wait(5000), qPrintable(QString("attempt %1").arg(attempt)));
        }
    }

    // Two restarts in a row (an upgrade batch ending while the last result
    // comes in): the second one comes before the new loop has run and must
    // return at once, not wait for that loop to end.
    void restartRightAfterRestartReturns()
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            PrinterStatusThread worker;
            worker.start();
            worker.stopPolling();
            QVERIFY(worker.wait(5000));
            worker.restartPolling();
            std::atomic<bool> returned{false};
            std::atomic<bool> rescued{false};
            // Watchdog of up to 500 ticks of 10 ms, about 5 s. If the second restart has not
            // returned by then, it calls stopPolling to release it and sets rescued, so a hang
            // turns into a failed check instead of a stuck test run.
            std::thread watchdog([&] {
                for (int tick = 0; tick < 500 && !returned; ++tick)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (!returned) {
                    rescued = true;
                    worker.stopPolling();
                }
            });
            // The second restart, issued right after the first while the new loop may not have run
            // yet.
            worker.restartPolling();
            returned = true;
            watchdog.join();
            QVERIFY2(!rescued, qPrintable(QString("attempt %1: the second restart hung").arg(attempt)));
            // The thread must still be running after two restarts; it is stopped and joined before
            // the worker leaves scope.
            QVERIFY(worker.isRunning());
            worker.stopPolling();
            QVERIFY(worker.wait(5000));
        }
    }

    // A status reply shorter than the status block: only the bytes the printer
    // sent count, what it did not send stays unknown (never read as zeros).
    void shortStatusReply()
    {
        writeRegistry(m_iniPath, {usbPrinter("SN-C5"), usbPrinter("SN-C6")});
        Receiver receiver(m_iniPath);
        PrinterStatusThread worker;
        connectWorker(worker, receiver);
        worker.addUSBPrinter("SN-C5");
        worker.addUSBPrinter("SN-C6");
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(receiver.records.size() == 2, 20000);
        worker.stopPolling();
        QVERIFY(worker.wait(10000));

        // -1 marks a value the short reply did not carry; iCanUpgrade comes out as 0 for both
        // printers, while SN-C6's consumable level of 70 came from bytes it did send.
        const PRINT_INFORMATION two = receiver.records.value("SN-C5");
        QCOMPARE(two.strPrintVersion, QString("2.3.0"));
        QCOMPARE(two.iPrintStatus, -1);
        QCOMPARE(two.iPrintConsumales, -1);
        QCOMPARE(two.iCanUpgrade, 0);
        const PRINT_INFORMATION forty = receiver.records.value("SN-C6");
        QCOMPARE(forty.iPrintStatus, -1);
        QCOMPARE(forty.iPrintConsumales, 70);
        QCOMPARE(forty.iCanUpgrade, 0);
        // Unknown values leave what was stored before.
        QCOMPARE(stored(m_iniPath, 1, "iPrintConsumales").toInt(), 100);
        QCOMPARE(stored(m_iniPath, 1, "iPrintStatus").toInt(), 2);
        // Entry 2 holds 70, the value SN-C6 did report, and version 2.4.0.
        QCOMPARE(stored(m_iniPath, 2, "iPrintConsumales").toInt(), 70);
        QCOMPARE(stored(m_iniPath, 2, "strPrintVersion").toString(), QString("2.4.0"));
    }

    // A monitored printer that is unplugged: "usb connect failed" each pass, no record.
    void unpluggedPrinter()
    {
        // A file named unplug-<device> in the simulator's control folder detaches that device. The
        // wait reads present with a default of true, so an unreadable state file cannot pass it.
        const QString control = qEnvironmentVariable("USB_PRINTER_SIM_STATE_DIR") + "/control";
        QVERIFY(QDir().mkpath(control));
        QFile unplug(control + "/unplug-gone");
        QVERIFY(unplug.open(QIODevice::WriteOnly));
        unplug.close();
        QTRY_VERIFY_WITH_TIMEOUT(!deviceState("gone").value("present").toBool(true), 10000);

        writeRegistry(m_iniPath, {usbPrinter("SN-G3")});
        Receiver receiver(m_iniPath);
        PrinterStatusThread worker;
        connectWorker(worker, receiver);
        worker.addUSBPrinter("SN-G3");
        // Baseline taken first because earlier tests may have logged the same line; two more
        // failures mean at least two passes ran.
        const int before = logCount("usb connect failed\n");
        worker.start();
        QTRY_VERIFY_WITH_TIMEOUT(logCount("usb connect failed\n") >= before + 2, 20000);
        worker.stopPolling();
        QVERIFY(worker.wait(10000));
        QVERIFY(receiver.records.isEmpty());
        // No status was ever read, so the entry still reads 0.0.0.0.
        QCOMPARE(stored(m_iniPath, 1, "strPrintVersion").toString(), QString("0.0.0.0"));
    }

    // Columns: the value passed, the expected return and what timeOut() reports afterwards.
    // Positive values return 0 and are kept; 0 and -5 return -1, and timeOut() then reads 0 rather
    // than the 77 set beforehand.
    void timeOut_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("kept");
        QTest::newRow("one") << 1 << 0 << 1;
        QTest::newRow("an hour") << 3600 << 0 << 3600;
        QTest::newRow("zero") << 0 << -1 << 0;
        QTest::newRow("negative") << -5 << -1 << 0;
    }
    void timeOut()
    {
        QFETCH(int, seconds);
        QFETCH(int, result);
        QFETCH(int, kept);
        PrinterStatusThread worker;
        worker.setTimeOut(77);
        QCOMPARE(worker.setTimeOut(seconds), result);
        QCOMPARE(worker.timeOut(), kept);
    }

private:
    // Queued connections: the signals are emitted on the worker thread, and the Receiver slots
    // then run on the test thread while the QTRY macros spin its event loop, so records is only
    // ever touched on the test thread.
    static void connectWorker(PrinterStatusThread& worker, Receiver& receiver)
    {
        QObject::connect(&worker, &PrinterStatusThread::sigGetPrintStatus, &receiver, &Receiver::GetPrintStatus,
                         Qt::QueuedConnection);
        QObject::connect(&worker, &PrinterStatusThread::sigGetPrintStatusForUpgrade, &receiver,
                         &Receiver::GetPrintStatusForUpgrade, Qt::QueuedConnection);
    }

    // Looks up an emulated device by name in the simulator's state.json, which may be a top-level
    // array or an object with a devices array. An unreadable file or an unknown name gives an
    // empty object, so value("statusRequests").toInt() then reads 0.
    static QJsonObject deviceState(const QString& name)
    {
        QFile file(qEnvironmentVariable("USB_PRINTER_SIM_STATE_DIR") + "/state.json");
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        const QJsonArray devices = document.isArray() ? document.array() : document.object().value("devices").toArray();
        for (const QJsonValue& device : devices) {
            if (device["name"].toString() == name)
                return device.toObject();
        }
        return {};
    }

    // Removed together with the test object, and print.ini with it.
    QTemporaryDir m_dir;
    QString m_iniPath;
};

USBSIM_TEST_MAIN(TestUsbStatus, USBSIM_CONFIG)
#include "tst_usbstatus.moc"
