// quillon over USB against printers emulated by usb-printer-sim: the test
// starts itself again under the simulator, and quillon inherits the test bed.
#include "SenderTestBed.h"
#include "UsbSimTestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTextCodec>
#include <QtTest>

using namespace SenderTest;

namespace {
// Builds the simulated device path for a USB port, e.g. pathOf("1-3") gives
// "usb:1-3:1.0#vid_6d1f&pid_3a05#if0"; failures uppercases the whole result to get a path that
// differs only in letter case.
QString pathOf(const QString& port)
{
    return QStringLiteral("usb:%1:1.0#vid_6d1f&pid_3a05#if0").arg(port);
}

// Finds one emulated device by name in the state file that the test bed places in
// USB_PRINTER_SIM_STATE_DIR, a top-level JSON array. An unknown name gives an empty object, so its
// sessions read as an empty array and openSessions reads as 0.
QJsonObject deviceState(const QString& name)
{
    const QByteArray json = readFile(qEnvironmentVariable("USB_PRINTER_SIM_STATE_DIR") + "/state.json");
    for (const QJsonValue& device : QJsonDocument::fromJson(json).array()) {
        if (device.toObject().value("name").toString() == name)
            return device.toObject();
    }
    return {};
}

// Sessions are counted before and after a run, so each check sees only the session that run added.
QJsonArray sessionsOf(const QString& name)
{
    return deviceState(name).value("sessions").toArray();
}
} // namespace

class UsbTransferTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void deliversImage_data();
    void deliversImage();
    void progressValues_data();
    void progressValues();
    void failures_data();
    void failures();
    void concurrentWritersKeepEveryKey();

private:
    QByteArray m_image; // not a multiple of 8: the package pads it
    QByteArray m_packagedHost;
    // Packages for progressValues: 131072 bytes are exactly two 65536-byte blocks, while 100000
    // bytes are one full block and one short block.
    QByteArray m_host131072;
    QByteArray m_host100000;
};

void UsbTransferTest::initTestCase()
{
    m_image = imageOf(131075);
    m_packagedHost = hostWithPackage(m_image);
    m_host131072 = hostWithPackage(imageOf(131072, 1));
    m_host100000 = hostWithPackage(imageOf(100000, 2));
    QVERIFY(!m_packagedHost.isEmpty() && !m_host131072.isEmpty() && !m_host100000.isEmpty());
}

void UsbTransferTest::deliversImage_data()
{
    // The connection is given in three letter cases and every row expects exit code 0, so the word
    // USB is accepted in any case.
    QTest::addColumn<QString>("connection");
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("port");
    QTest::newRow("embedded package, USB") << "USB" << false << "p1"
                                           << "1-1";
    QTest::newRow("embedded package, usb, second printer") << "usb" << false << "p2"
                                                           << "1-2";
    QTest::newRow("downloaded file, Usb") << "Usb" << true << "p2"
                                          << "1-2";
}

void UsbTransferTest::deliversImage()
{
    QFETCH(QString, connection);
    QFETCH(bool, downloaded);
    QFETCH(QString, printer);
    QFETCH(QString, port);

    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = downloaded ? app.addDownloadedFirmware("fw.bin", m_image) : QVariantMap();
    QVERIFY(downloaded ? !keys.isEmpty() : app.setHost(m_packagedHost));
    const int group = app.addPrinter("USB", "SN-X1", keys);
    app.enableLogFile();
    // The printer that was not chosen must gain no session, which shows that only the device whose
    // path matches is opened.
    const QString other = printer == "p1" ? "p2" : "p1";
    const int sessions = sessionsOf(printer).size();
    const int otherSessions = sessionsOf(other).size();

    // The downloaded file is found by the exact serial number, the progress group by any letter case.
    QCOMPARE(app.run({connection, downloaded ? "SN-X1" : "sn-x1", pathOf(port)}), 0);

    const QJsonArray after = sessionsOf(printer);
    QCOMPARE(after.size(), sessions + 1);
    const QByteArray expected = downloaded ? m_image : paddedImage(m_image);
    const QJsonObject session = after.last().toObject();
    QCOMPARE(session.value("result").toString(), QString("complete"));
    QCOMPARE(session.value("bytes").toInt(), expected.size());
    QCOMPARE(session.value("sha256").toString(), sha256Of(expected));
    QCOMPARE(sessionsOf(other).size(), otherSessions);
    QCOMPARE(deviceState(printer).value("openSessions").toInt(), 0);
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 100);

    // The walk logs each path it passes; the first one equal to the device path is used.
    const QString log = app.log();
    QVERIFY2(log.contains("strDevNum : \"" + pathOf(port) + "\""), qPrintable(log));
    // The matched path must be logged right before "Start upgrade" and the port opening, so the
    // upgrade follows that match and no other path.
    QVERIFY(log.contains("\"" + pathOf(port) + "\"\nStart upgrade\nusbPort.openPort\n"));
    for (const char* line : {"usbPort.write dwBlockTemp 65536", "usbPort.write nrTmp 65536", "usbPort.closePort()"})
        QVERIFY2(log.contains(line), line);
    // For p2 the walk also passes the path of port 1-1 and must log that it does not match.
    if (printer == "p2")
        QVERIFY(log.contains("\"" + pathOf("1-1") + "\"\n0 != QString::compare(strSymbol, strDevNum) not upgrade\n"));
}

void UsbTransferTest::progressValues_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("values");
    // The percent is taken after each 65536-byte block. 65536 of 131072 gives 50, a multiple of 5,
    // so three values are seen. 65536 of 100000 gives about 66, not a multiple of 5, so only 0 and
    // 100 are seen.
    QTest::newRow("131,072 bytes: 50 after the first block") << 131072 << QList<int>{0, 50, 100};
    QTest::newRow("100,000 bytes: 66 is not a multiple of 5") << 100000 << QList<int>{0, 100};
}

void UsbTransferTest::progressValues()
{
    QFETCH(int, size);
    QFETCH(QList<int>, values);

    AppFolder app;
    QVERIFY(app.isValid());
    // Only these two sizes appear in the data rows, so any size other than 131072 picks the
    // 100000-byte package.
    QVERIFY(app.setHost(size == 131072 ? m_host131072 : m_host100000));
    const int group = app.addPrinter("USB", "SN-U003");
    // A printer listed twice gets the progress in both groups.
    app.addPrinter("192.0.2.1", "SN-U003");
    const int twin = app.addPrinter("usb", "sn-u003");

    // The slow printer holds every block long enough for each value to be seen.
    const auto process = app.start({"USB", "SN-U003", pathOf("1-3")});
    const QList<int> seen = watchProgress(*process, app.iniPath(), group);
    QCOMPARE(exitCodeOf(*process), 0);
    QCOMPARE(seen, values);
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(twin)).toInt(), 100);
    QCOMPARE(app.value("PRINT_2/ProgressBarPercent").toInt(), 0);
    // Port 1-3 is the device named "slow". Both sizes are multiples of 8, so its last session
    // holds exactly size bytes with no padding.
    const QJsonObject session = sessionsOf("slow").last().toObject();
    QCOMPARE(session.value("bytes").toInt(), size);
}

void UsbTransferTest::failures_data()
{
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("session"); // "" when nothing may be sent
    QTest::addColumn<int>("taken");

    // After the path come the expected exit code, the session result and the bytes the device
    // took. A stall in the second block leaves 65536 taken, so the first block went through whole.
    QTest::newRow("stalled write") << "stall" << pathOf("1-4") << -2 << "stall" << 0;
    QTest::newRow("stall in the second block") << "stallsecond" << pathOf("1-5") << -2 << "stall" << 65536;
    // A short write exits with the number of bytes the device took: 100 gives 100, while 1024 is
    // expected as 127.
    QTest::newRow("short write") << "short100" << pathOf("1-6") << 100 << "short" << 100;
    // 1024 would wrap to 0 in an 8-bit exit status.
    QTest::newRow("short write beyond a signed byte") << "short1024" << pathOf("1-7") << 127 << "short" << 1024;
    // Both rows expect -7 and no session: the path must match exactly, letter case included, and
    // no device sits at port 2-9.
    QTest::newRow("path differs in letter case") << "p1" << pathOf("1-1").toUpper() << -7 << "" << 0;
    QTest::newRow("path of no attached printer") << "p1" << pathOf("2-9") << -7 << "" << 0;
}

void UsbTransferTest::failures()
{
    QFETCH(QString, printer);
    QFETCH(QString, path);
    QFETCH(int, exitCode);
    QFETCH(QString, session);
    QFETCH(int, taken);

    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(m_packagedHost));
    const int group = app.addPrinter("USB", "SN-F1");
    app.enableLogFile();
    const int sessions = sessionsOf(printer).size();

    QCOMPARE(app.run({"USB", "SN-F1", path}), exitCode);

    const QJsonArray after = sessionsOf(printer);
    const QString log = app.log();
    // Nothing was sent, so there is no new session, no "Start upgrade" in the log and the progress
    // stays at 0.
    if (session.isEmpty()) {
        QCOMPARE(after.size(), sessions);
        QVERIFY(!log.contains("Start upgrade"));
        QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 0);
        return;
    }
    QCOMPARE(after.size(), sessions + 1);
    QCOMPARE(after.last().toObject().value("result").toString(), session);
    QCOMPARE(after.last().toObject().value("bytes").toInt(), taken);
    QVERIFY2(log.contains("data not send totally"), qPrintable(log));
    // A failed USB transfer still ends with 100 and a closed port.
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 100);
    QVERIFY(log.contains("usbPort.closePort()"));
    // Even after a stall or a short write the device reports no session still open.
    QCOMPARE(deviceState(printer).value("openSessions").toInt(), 0);
}

void UsbTransferTest::concurrentWritersKeepEveryKey()
{
    AppFolder app;
    QVERIFY(app.isValid());
    // 20 blocks: every block ends at a multiple of 5 percent, so each one writes.
    const QByteArray image = imageOf(20 * 65536, 5);
    QVERIFY(app.setHost(hostWithPackage(image)));
    const int first = app.addPrinter("USB", "SN-U008");
    const int second = app.addPrinter("USB", "SN-U009");
    const int third = app.addPrinter("192.0.2.7", "SN-N3");

    const auto one = app.start({"USB", "SN-U008", pathOf("1-8")});
    QTest::qWait(50); // two libusb start-ups at the same instant can collide in the test bed
    const auto two = app.start({"USB", "SN-U009", pathOf("1-9")});

    // This process writes other keys of the same file meanwhile.
    int written = 0;
    // Until both children exit, each pass writes a new key into print.ini through a QSettings of
    // its own, taking the first, second and third group in turn. waitForFinished(5) only paces the
    // loop. Every key is checked afterwards, so no child's progress write may drop a key written
    // meanwhile.
    while (one->state() != QProcess::NotRunning || two->state() != QProcess::NotRunning) {
        QSettings settings(app.iniPath(), QSettings::IniFormat);
        settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
        const int group = (written % 3 == 0) ? first : (written % 3 == 1 ? second : third);
        settings.setValue(QStringLiteral("PRINT_%1/other%2").arg(group).arg(written), written);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
        ++written;
        one->waitForFinished(5);
        two->waitForFinished(5);
    }
    QCOMPARE(exitCodeOf(*one), 0);
    QCOMPARE(exitCodeOf(*two), 0);
    // More than 20 passes show that the loop kept writing while the transfers ran.
    QVERIFY(written > 20);

    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(first)).toInt(), 100);
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(second)).toInt(), 100);
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(third)).toInt(), 0);
    // The number of printer groups must come through the concurrent writes unchanged.
    QCOMPARE(app.value("PRINTNUM/count").toInt(), 3);
    for (int i = 0; i < written; ++i) {
        const int group = (i % 3 == 0) ? first : (i % 3 == 1 ? second : third);
        QCOMPARE(app.value(QStringLiteral("PRINT_%1/other%2").arg(group).arg(i)).toInt(), i);
    }
    // Devices c1 and c2 must each have received the unchanged image.
    QCOMPARE(sessionsOf("c1").last().toObject().value("sha256").toString(), sha256Of(image));
    QCOMPARE(sessionsOf("c2").last().toObject().value("sha256").toString(), sha256Of(image));
}

USBSIM_TEST_MAIN(UsbTransferTest, USBSIM_CONFIG)
#include "tst_usbtransfer.moc"
