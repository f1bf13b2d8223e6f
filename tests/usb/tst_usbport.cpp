/*
 * Tests USBPort and PrinterHelper against printers emulated by usb-printer-sim. The simulator
 * records per-device and per-interface state in state.json under USB_PRINTER_SIM_STATE_DIR, and
 * takes commands as files created in its control directory. captureLog stores every log message in
 * logLines under logMutex, and init() empties it before each test function, so takeLog returns
 * only that test's messages. pathOf builds the device path strings that the listing produces and
 * that the port opens. The tests cover listing, identity and vendor requests, IPP protocol
 * switching, bulk writes with their outcomes, unplugging, concurrent use and a restart after an
 * image.
 */
#include "PrinterHelper.h"
#include "USBPort.h"
#include "UsbSimTestMain.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QtTest>

#include <thread>

namespace {
// A printer record whose identity texts show whether the request touched them.
struct IdentityRecord : PRINT_INFORMATION
{
    // "untouched" marks the fields, so a test can tell whether a request wrote them. A failed
    // request must leave both in place.
    IdentityRecord()
    {
        strPrintVersion = QStringLiteral("untouched");
        strSNNumber = QStringLiteral("untouched");
    }
};

// Guarded by a mutex because messages can come from any thread, including the std::threads in
// twoThreadsOnOnePath.
QMutex logMutex;
QStringList logLines;

void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&logMutex);
    logLines.append(message);
}

QStringList takeLog()
{
    QMutexLocker lock(&logMutex);
    QStringList lines = logLines;
    logLines.clear();
    return lines;
}

QString pathOf(const QString& port, int interfaceNumber = 0, const QString& tags = QString(),
               const QString& pid = QStringLiteral("3a05"))
{
    // The interface number fills both %2 places. For example, pathOf("1-7", 1, "&mi_01") gives
    // "usb:1-7:1.1#vid_6d1f&pid_3a05&mi_01#if1".
    return QStringLiteral("usb:%1:1.%2#vid_6d1f&pid_%3%4#if%2").arg(port).arg(interfaceNumber).arg(pid, tags);
}

QJsonObject deviceState(const QString& name)
{
    QFile file(qEnvironmentVariable("USB_PRINTER_SIM_STATE_DIR") + "/state.json");
    // A missing or unreadable state file yields an empty object. Its lookups then return default
    // values and the test's comparison fails.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray devices = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue& d : devices) {
        if (d.toObject().value("name").toString() == name)
            return d.toObject();
    }
    return {};
}

QJsonObject interfaceState(const QString& name, int number)
{
    for (const QJsonValue& i : deviceState(name).value("interfaces").toArray()) {
        if (i.toObject().value("number").toInt() == number)
            return i.toObject();
    }
    return {};
}

QJsonObject lastSession(const QString& name)
{
    return deviceState(name).value("sessions").toArray().last().toObject();
}

void control(const QString& command)
{
    // Creating the empty file is the command. A failed QVERIFY here returns only from this helper,
    // not from the calling test.
    QFile file(qEnvironmentVariable("USB_PRINTER_SIM_STATE_DIR") + "/control/" + command);
    QVERIFY(file.open(QIODevice::WriteOnly));
}
} // namespace

class TestUsbPort : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { takeLog(); }
    void listsPrinterInterfacesOnly();
    void identity_data();
    void identity();
    void identityOfEmptyOrMissingPath_data();
    void identityOfEmptyOrMissingPath();
    void deviceGoneBetweenListingAndOpening();
    void statusBlock();
    void ippSwitchOnlyAfterFourByteRead();
    void writes_data();
    void writes();
    void writeOnClosedPort();
    void twoThreadsOnOnePath();
    void restartsWithNewVersionAfterImage();
};

void TestUsbPort::initTestCase()
{
    // The relaunch in main() sets this variable; without it no emulated device exists.
    QVERIFY2(qEnvironmentVariableIsSet("USB_PRINTER_SIM_STATE_DIR"), "not running under usb-printer-sim");
    qInstallMessageHandler(captureLog);
}

void TestUsbPort::listsPrinterInterfacesOnly()
{
    PrinterHelper helper;
    QStringList paths{QStringLiteral("kept")};
    // 16 devices: the composite one has three printer-class interfaces, the
    // two with an IPP interface two each, the one with only IPP one.
    QCOMPARE(helper.enumUSBPrinters(paths), 20);
    // Existing entries are kept and found paths are appended. The count returned is 20, yet only
    // 18 paths are added: the fax and PI_00 interfaces are counted and logged but not listed.
    QCOMPARE(paths.first(), QStringLiteral("kept"));
    QCOMPARE(paths.size(), 1 + 18);
    QVERIFY(paths.contains(pathOf("1-1")));
    QVERIFY(paths.contains(pathOf("1-2", 0, "&mi_00")));
    QVERIFY(paths.contains(pathOf("1-3.2")));
    QVERIFY(paths.contains(pathOf("1-7", 1, "&mi_01")));
    for (const QString& p : paths) {
        QVERIFY2(!p.contains("mi_03", Qt::CaseInsensitive), qPrintable(p));
        QVERIFY2(!p.contains("pi_00", Qt::CaseInsensitive), qPrintable(p));
    }
    // Stable order: by bus location, then interface.
    QCOMPARE(paths.at(1), pathOf("1-1"));
    // "1-10" comes right after "1-1", so bus locations are ordered as text, not by number.
    QCOMPARE(paths.at(2), pathOf("1-10"));
    const QStringList log = takeLog();
    QCOMPARE(log.count("Find USB Fax Printer"), 1);
    QCOMPARE(log.count("Find PI_00 Port Printer"), 1);
    QCOMPARE(log.count("Find USB Printer"), 18);
}

void TestUsbPort::identity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("serial");
    QTest::newRow("normal") << "plain" << pathOf("1-1") << "1.0.0"
                            << "SN-A001";
    QTest::newRow("behind a hub") << "behindhub" << pathOf("1-3.2") << "3.0.1"
                                  << "SN-C003";
    QTest::newRow("composite") << "composite" << pathOf("1-2", 0, "&mi_00") << "1.1.0"
                               << "SN-B002";
    // A device answering with all-zero fields gives empty strings, not "untouched".
    QTest::newRow("all zeros") << "zeros" << pathOf("1-4") << ""
                               << "";
    // The version fills its 84 bytes without a terminator and runs into the serial number.
    QTest::newRow("84 bytes unterminated")
        << "unterminated" << pathOf("1-5") << QString("2.5.1").leftJustified(84, '_') + "SN-E005"
        << "SN-E005";
    // When the reply stops before the serial field, the version is read and the serial comes back
    // empty.
    QTest::newRow("shorter reply than asked") << "shortreply" << pathOf("1-6") << "1.0.0"
                                              << "";
}

void TestUsbPort::identity()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(QString, version);
    QFETCH(QString, serial);
    // The request counter is read before the call, because rows share devices with other tests and
    // run in any order.
    const int before = deviceState(name).value("identityRequests").toInt();
    PrinterHelper helper;
    IdentityRecord record;
    QCOMPARE(helper.requestPrintSNNumberFromUSB(record, path), 0);
    QCOMPARE(record.strPrintVersion, version);
    QCOMPARE(record.strSNNumber, serial);
    QCOMPARE(deviceState(name).value("identityRequests").toInt(), before + 1);
    // The printer driver was detached for the request and is back afterwards.
    const QJsonObject itf = interfaceState(name, 0);
    QCOMPARE(itf.value("driverBound").toBool(), true);
    QCOMPARE(itf.value("claimed").toBool(), false);
}

void TestUsbPort::identityOfEmptyOrMissingPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("opened");
    // An empty path returns -1 without trying to open anything, so nothing is logged. Any other
    // path that cannot be opened returns 0 and logs both failure lines.
    QTest::newRow("empty") << QString() << -1 << false;
    QTest::newRow("not attached") << pathOf("1-30") << 0 << true;
    QTest::newRow("wrong product") << pathOf("1-1", 0, QString(), "3a07") << 0 << true;
    QTest::newRow("no such interface") << pathOf("1-1", 5) << 0 << true;
    QTest::newRow("not a device path") << "garbage" << 0 << true;
}

void TestUsbPort::identityOfEmptyOrMissingPath()
{
    QFETCH(QString, path);
    QFETCH(int, result);
    QFETCH(bool, opened);
    PrinterHelper helper;
    IdentityRecord record;
    QCOMPARE(helper.requestPrintSNNumberFromUSB(record, path), result);
    QCOMPARE(record.strPrintVersion, QStringLiteral("untouched"));
    QCOMPARE(record.strSNNumber, QStringLiteral("untouched"));
    const QStringList log = takeLog();
    QCOMPARE(log.contains("Open Printer Port Failed"), opened);
    if (opened)
        QVERIFY(log.contains(QStringLiteral("open usb port failed \"%1\"").arg(path)));
}

void TestUsbPort::deviceGoneBetweenListingAndOpening()
{
    const QString path = pathOf("1-15");
    PrinterHelper helper;
    QStringList paths;
    helper.enumUSBPrinters(paths);
    QVERIFY(paths.contains(path));

    USBPort open;
    QVERIFY(open.openPort(path));
    control("unplug-unplug");
    // toBool(true) makes a missing "present" key count as still present, so the wait goes on until
    // the simulator records the unplug.
    QTRY_VERIFY(!deviceState("unplug").value("present").toBool(true));

    IdentityRecord record;
    QCOMPARE(helper.requestPrintSNNumberFromUSB(record, path), 0);
    QCOMPARE(record.strSNNumber, QStringLiteral("untouched"));
    QVERIFY(takeLog().contains("Open Printer Port Failed"));

    // A port opened before the device went away fails its requests and writes.
    char reply[256] = {};
    const char request[3] = {1, 0, 0};
    quint32 returned = 99;
    // On failure, the count of returned bytes is reset to 0 (it was set to 99).
    QVERIFY(!open.ioControl(USBPort::VendorRequestCode, request, 3, reply, sizeof reply, &returned));
    QCOMPARE(returned, 0u);
    QVERIFY(takeLog().filter(QRegularExpression("^DeviceIoControl error code: \\d+$")).size() == 1);
    // Writing to the vanished device returns -2.
    QCOMPARE(open.write("x", 1, 1000), -2);
    open.closePort();

    control("plug-unplug");
    QTRY_VERIFY(deviceState("unplug").value("present").toBool());
    // After re-plugging, the same path opens again and reads the device's serial.
    QVERIFY(helper.requestPrintSNNumberFromUSB(record, path) == 0);
    QCOMPARE(record.strSNNumber, QStringLiteral("SN-O015"));
}

void TestUsbPort::statusBlock()
{
    USBPort port;
    QVERIFY(port.openPort(pathOf("1-1")));
    unsigned char reply[256];
    // Filling with 0xee shows which bytes the reply actually wrote; all 256 are returned.
    memset(reply, 0xee, sizeof reply);
    const char request[3] = {0, 0, 0};
    quint32 returned = 0;
    QVERIFY(port.ioControl(USBPort::VendorRequestCode, request, 3, reply, sizeof reply, &returned));
    QCOMPARE(returned, 256u);
    QCOMPARE(int(reply[0]), 3);
    QCOMPARE(int(reply[2]), 80);
    QCOMPARE(int(reply[36]), 0xfd);
    QCOMPARE(int(reply[41]), 7);
    QCOMPARE(int(reply[55]), 1);
    QCOMPARE(int(reply[1]), 0);

    // An unknown control code is refused without reaching the device.
    QVERIFY(!port.ioControl(0x00220050, request, 3, reply, sizeof reply, &returned));
    QCOMPARE(takeLog(), QStringList{"DeviceIoControl error code: 1"});
}

void TestUsbPort::ippSwitchOnlyAfterFourByteRead()
{
    USBPort port;
    QStringList ipp;
    // The count returned (3) is higher than the two paths appended.
    QCOMPARE(port.enumIppDevices(ipp), 3);
    QCOMPARE(ipp, (QStringList{pathOf("1-7", 1, "&mi_01"), pathOf("1-8", 1, "&mi_01")}));
    // The check ignores the letter case of the path but looks at the PID: 3a05 qualifies and 3a06
    // does not.
    QVERIFY(port.isIppPrinterPath("USB:1-1:1.0#VID_6D1F&PID_3A05#IF0"));
    QVERIFY(!port.isIppPrinterPath(pathOf("1-9", 0, QString(), "3a06")));
    const QStringList log = takeLog();
    QCOMPARE(log.first(), QStringLiteral("USBPort: Enum Ipp Device Start"));
    QCOMPARE(log.last(), QStringLiteral("USBPort: Enum Ipp Device Finish"));

    PrinterHelper helper;
    QVERIFY(helper.hasIppDevice());
    QCOMPARE(interfaceState("ipp", 1).value("protocol").toInt(), 4);
    // After the switch, the interface's protocol value has changed from 4 to 2, after exactly one
    // protocol read.
    QVERIFY(helper.switchIppPort());

    QCOMPARE(interfaceState("ipp", 1).value("protocol").toInt(), 2);
    QCOMPARE(deviceState("ipp").value("protocolReads").toInt(), 1);
    // Fewer than 4 bytes came back: nothing is set.
    QCOMPARE(deviceState("ippshortread").value("protocolReads").toInt(), 1);
    QCOMPARE(interfaceState("ippshortread", 1).value("altSetting").toInt(), 0);
    // Not one of the maker's IPP products: left alone.
    QCOMPARE(deviceState("ippother").value("protocolReads").toInt(), 0);
    QCOMPARE(interfaceState("ippother", 0).value("protocol").toInt(), 4);
}

void TestUsbPort::writes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<int>("timeoutMs");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("session");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("logPattern");
    // result is write's return value for each block: the full 65536, the bytes accepted on a
    // partial write, or -2 on failure. session is the outcome the simulator records, and an empty
    // session means no session is recorded. taken is the byte count that the session must hold.
    QTest::newRow("complete") << "plain" << pathOf("1-1") << 2 << 100000 << 65536 << "complete" << 131072 << "";
    QTest::newRow("short") << "shortwrite" << pathOf("1-10") << 1 << 100000 << 1000 << "short" << 1000 << "";
    QTest::newRow("stalled") << "stall" << pathOf("1-11") << 1 << 100000 << -2 << "stall" << 0
                             << "^Chip: --> BulkOut: GetOverlappedResult, GetLastError=\\d+$";
    // A 300 ms timeout lets the hanging device time out quickly.
    QTest::newRow("timed out") << "hang" << pathOf("1-12") << 1 << 300 << -2 << "timeout" << 0 << "";
    QTest::newRow("timed out after part")
        << "hangpartial" << pathOf("1-13") << 1 << 300 << 512 << "timeout" << 512 << "";
    QTest::newRow("no bulk-out endpoint") << "nobulkout" << pathOf("1-14") << 1 << 100000 << -2 << "" << 0
                                          << "^Failed in call to WriteFile, GetLastError=\\d+$";
}

void TestUsbPort::writes()
{
    QFETCH(QString, name);
    QFETCH(QString, path);
    QFETCH(int, blocks);
    QFETCH(int, timeoutMs);
    QFETCH(int, result);
    QFETCH(QString, session);
    QFETCH(int, taken);
    QFETCH(QString, logPattern);
    // The pattern makes the bytes vary, so the hash of a prefix shows exactly which bytes arrived.
    // For example, i = 251 gives (1757 + 1) & 0xff = 222.
    QByteArray image(blocks * 65536, '\0');
    for (int i = 0; i < image.size(); ++i)
        image[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    // Earlier rows may have left sessions on the same device, so only the increase is checked.
    const int sessionsBefore = deviceState(name).value("sessions").toArray().size();

    USBPort port;
    QVERIFY(port.openPort(path));
    for (int b = 0; b < blocks; ++b)
        QCOMPARE(port.write(image.constData() + b * 65536, 65536, timeoutMs), result);
    if (session == "timeout") {
        // Nothing is left pending: the port still answers requests.
        char reply[256] = {};
        const char request[3] = {1, 0, 0};
        quint32 returned = 0;
        QVERIFY(port.ioControl(USBPort::VendorRequestCode, request, 3, reply, sizeof reply, &returned));
        QCOMPARE(returned, 256u);
    }
    port.closePort();

    const QStringList log = takeLog();
    // An empty pattern requires the log to be completely empty.
    if (logPattern.isEmpty())
        QCOMPARE(log, QStringList());
    else
        QCOMPARE(log.filter(QRegularExpression(logPattern)).size(), 1);
    const QJsonObject state = deviceState(name);
    // After closePort no session is left open, and the printer driver is bound again.
    QCOMPARE(state.value("openSessions").toInt(), 0);
    QCOMPARE(interfaceState(name, 0).value("driverBound").toBool(), true);
    if (session.isEmpty()) {
        QCOMPARE(state.value("sessions").toArray().size(), sessionsBefore);
        return;
    }
    QCOMPARE(state.value("sessions").toArray().size(), sessionsBefore + 1);
    const QJsonObject last = lastSession(name);
    QCOMPARE(last.value("result").toString(), session);
    QCOMPARE(last.value("bytes").toInt(), taken);
    // The hash of the first taken bytes must match what the device recorded.
    QCOMPARE(last.value("sha256").toString(),
             QString::fromLatin1(QCryptographicHash::hash(image.left(taken), QCryptographicHash::Sha256).toHex()));
}

void TestUsbPort::writeOnClosedPort()
{
    USBPort port;
    // A port that was never opened returns -2 and logs the WriteFile failure.
    QCOMPARE(port.write("abc", 3, 1000), -2);
    QCOMPARE(takeLog().filter(QRegularExpression("^Failed in call to WriteFile, GetLastError=\\d+$")).size(), 1);
    quint32 returned = 7;
    char out[4];
    // The ioControl fails, and the returned byte count is reset from 7 to 0.
    QVERIFY(!port.ioControl(USBPort::GetProtocolCode, nullptr, 0, out, sizeof out, &returned));
    QCOMPARE(returned, 0u);
}

void TestUsbPort::twoThreadsOnOnePath()
{
    // Two users of one printer at once, as discovery and status polling may be.
    QStringList serials[2];
    // Each thread has its own PrinterHelper but uses the same path. Every one of the ten answers
    // in each thread must be the full serial.
    auto ask = [](QStringList* out) {
        PrinterHelper helper;
        for (int i = 0; i < 10; ++i) {
            IdentityRecord record;
            helper.requestPrintSNNumberFromUSB(record, pathOf("1-3.2"));
            out->append(record.strSNNumber);
        }
    };
    std::thread first(ask, &serials[0]);
    std::thread second(ask, &serials[1]);
    first.join();
    second.join();
    for (const QStringList& list : serials)
        QCOMPARE(list, QStringList(QVector<QString>(10, "SN-C003").toList()));
}

void TestUsbPort::restartsWithNewVersionAfterImage()
{
    const QString path = pathOf("1-16");
    USBPort port;
    QVERIFY(port.openPort(path));
    const QByteArray image(65536, 'f');
    // The simulated device takes the 64 KiB image, restarts once and comes back reporting version
    // 9.9.9. The QTRY waits cover the time it is gone.
    QCOMPARE(port.write(image.constData(), image.size(), 100000), 65536);
    port.closePort();
    QTRY_COMPARE(deviceState("restart").value("restarts").toInt(), 1);
    QTRY_VERIFY(deviceState("restart").value("present").toBool());
    PrinterHelper helper;
    IdentityRecord record;
    QCOMPARE(helper.requestPrintSNNumberFromUSB(record, path), 0);
    QCOMPARE(record.strPrintVersion, QStringLiteral("9.9.9"));
}

USBSIM_TEST_MAIN(TestUsbPort, USBSIM_CONFIG)
#include "tst_usbport.moc"
