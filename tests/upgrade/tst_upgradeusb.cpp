// USB printers upgraded through their device path: the test runs under
// usb-printer-sim, and the scheduler's quillon processes inherit its printers.
#include "PrinterRegistry.h"
#include "SchedulerWatch.h"
#include "SenderTestBed.h"
#include "UpgradeScheduler.h"
#include "UpgradeState.h"
#include "UsbDevicePathFinder.h"
#include "UsbSimTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace SenderTest;

namespace {
// Builds the expected device path for a USB port, so "1-2" gives "usb:1-2:1.0#…#if0".
QString pathOf(const QString& port)
{
    return QStringLiteral("usb:%1:1.0#vid_6d1f&pid_3a05#if0").arg(port);
}

// Reads usb-printer-sim's state file and returns the sessions of the named device; the result is
// empty when the device is absent or the file can't be parsed.
QJsonArray sessionsOf(const QString& name)
{
    const QByteArray json = readFile(qEnvironmentVariable("USB_PRINTER_SIM_STATE_DIR") + "/state.json");
    for (const QJsonValue& device : QJsonDocument::fromJson(json).array()) {
        if (device.toObject().value("name").toString() == name)
            return device.toObject().value("sessions").toArray();
    }
    return {};
}
} // namespace

class UpgradeUsbTest : public QObject
{
    Q_OBJECT
private slots:
    void devicePathBySerialNumber_data();
    void devicePathBySerialNumber();
    void usbBatch();
};

void UpgradeUsbTest::devicePathBySerialNumber_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("path");
    QTest::newRow("first printer") << "U-001" << pathOf("1-1");
    QTest::newRow("second printer") << "U-002" << pathOf("1-2");
    QTest::newRow("not attached") << "U-GONE"
                                  << "";
    // Serial numbers are matched case-sensitively, so a lower-case "u" finds nothing.
    QTest::newRow("letter case differs") << "u-001"
                                         << "";
}

void UpgradeUsbTest::devicePathBySerialNumber()
{
    QFETCH(QString, serial);
    QFETCH(QString, path);
    QCOMPARE(UsbDevicePathFinder::find(serial), path);
}

void UpgradeUsbTest::usbBatch()
{
    const QByteArray image = imageOf(200003, 8);
    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(hostWithPackage(image)));
    QMap<QString, int> groups;
    // The printers are added out of order, so the group map is used instead of assuming PRINT_n
    // follows the serial numbers.
    for (const char* serial : {"U-002", "U-GONE", "U-001"})
        groups.insert(serial, app.addPrinter("USB", serial, {{"strUpgradeState", UpgradeState::Upgradable}}));
    // Session counts are taken first, since the simulator's state persists across runs.
    const int u1Sessions = sessionsOf("u1").size();
    const int u2Sessions = sessionsOf("u2").size();

    PrinterRegistry registry(app.iniPath());
    UpgradeScheduler scheduler;
    scheduler.setSenderDir(app.path());
    scheduler.setThreadCount(2);
    QAtomicInt lookupsOnGuiThread;
    QAtomicInt lookups;
    // Counts each lookup and those made on the GUI thread, to show that path lookups run in the
    // scheduler's worker threads.
    scheduler.setDevicePathLookup([&](const QString& serial) {
        lookups.ref();
        if (QThread::currentThread() == qApp->thread())
            lookupsOnGuiThread.ref();
        return UsbDevicePathFinder::find(serial);
    });
    SchedulerWatch watch(scheduler, registry);
    scheduler.enqueue({{"U-001", "USB"}, {"U-002", "USB"}, {"U-GONE", "USB"}});
    scheduler.start();
    QTRY_VERIFY_WITH_TIMEOUT(watch.finished, 60000);

    // One lookup per queued printer, none of them on the GUI thread.
    QCOMPARE(lookups.loadAcquire(), 3);
    QCOMPARE(lookupsOnGuiThread.loadAcquire(), 0);
    // The default of 1000 makes a missing exit code fail the comparison.
    QCOMPARE(watch.codes.value("U-001", 1000), 0);
    QCOMPARE(watch.codes.value("U-002", 1000), 0);
    // No attached printer reports it: quillon gets no device path and sends nothing.
    QVERIFY(watch.codes.value("U-GONE", 0) < 0);
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/strUpgradeState").arg(groups.value("U-GONE"))).toInt(),
             int(UpgradeState::UpgradeFailed));
    // The simulator records the padded image, so the hash is compared against paddedImage rather
    // than the raw image.
    const QByteArray expected = paddedImage(image);
    for (const auto& [serial, device, before] :
         {std::make_tuple("U-001", "u1", u1Sessions), std::make_tuple("U-002", "u2", u2Sessions)}) {
        const QJsonArray sessions = sessionsOf(device);
        // Exactly one new session per printer, and it completed with the expected image.
        QCOMPARE(sessions.size(), before + 1);
        QCOMPARE(sessions.last().toObject().value("result").toString(), QString("complete"));
        QCOMPARE(sessions.last().toObject().value("sha256").toString(), sha256Of(expected));
        QCOMPARE(app.value(QStringLiteral("PRINT_%1/strUpgradeState").arg(groups.value(serial))).toInt(),
                 int(UpgradeState::FirmwareSent));
    }
}

USBSIM_TEST_MAIN(UpgradeUsbTest, USBSIM_CONFIG)
#include "tst_upgradeusb.moc"
