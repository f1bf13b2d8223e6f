// quillon's exit codes for the failures found before anything reaches a
// printer: arguments, firmware, digest, refused connections, no USB printer.
#include "SenderTestBed.h"

#include <QtTest>

using namespace SenderTest;

namespace {
const QString kSerial = QStringLiteral("SN-C100");
const QString kFirmwareFile = QStringLiteral("fw-2.0.1.bin");
} // namespace

class SenderCommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void exitCodes_data();
    void exitCodes();

private:
    QByteArray m_packagedHost;
};

void SenderCommandLineTest::initTestCase()
{
    m_packagedHost = hostWithPackage(imageOf(4099));
    QVERIFY(!m_packagedHost.isEmpty());
}

void SenderCommandLineTest::exitCodes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("host");       // "package", "plain" or "none"
    QTest::addColumn<QString>("download");   // "", "right", "wrong", "noDigest", "otherCase"
    QTest::addColumn<bool>("underEmptyUsb"); // under a USB test bed with fax and port interfaces only
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("logText");

    const QString path = QStringLiteral("usb:1-1:1.0#vid_6d1f&pid_3a05#if0");
    QTest::newRow("no arguments") << QStringList() << "package"
                                  << "" << false << -4 << "";
    QTest::newRow("two arguments") << QStringList{"127.50.0.1", kSerial} << "package"
                                   << "" << false << -4 << "";
    QTest::newRow("empty host") << QStringList{"", kSerial, ""} << "package"
                                << "" << false << -4 << "";
    QTest::newRow("empty serial number") << QStringList{"127.50.0.1", "", ""} << "package"
                                         << "" << false << -4 << "";
    QTest::newRow("no host program") << QStringList{"127.50.0.1", kSerial, ""} << "none"
                                     << "" << false << -5 << "tivora cannot be openned!";
    QTest::newRow("no package, no downloaded file") << QStringList{"127.50.0.1", kSerial, ""} << "plain"
                                                    << "" << false << -5 << "parse fw failed";
    QTest::newRow("downloaded file named for another letter case") << QStringList{"127.50.0.1", kSerial, ""} << "plain"
                                                                   << "otherCase" << false << -5 << "file not exist:";
    QTest::newRow("downloaded file without digest")
        << QStringList{"127.50.0.1", kSerial, ""} << "plain"
        << "noDigest" << false << -5 << "firmware digest mismatch, LatestFWMD5:";
    QTest::newRow("downloaded file with another digest")
        << QStringList{"127.50.0.1", kSerial, ""} << "plain"
        << "wrong" << false << -5 << "firmware digest mismatch, LatestFWMD5:";
    QTest::newRow("USB job, digest checked before the printer is looked for")
        << QStringList{"USB", kSerial, path} << "plain"
        << "wrong" << true << -5 << "firmware digest mismatch, LatestFWMD5:";
    QTest::newRow("refused connection, embedded image") << QStringList{"127.50.0.1", kSerial, "any text"} << "package"
                                                        << "" << false << -2 << "Failed to disconnect: ";
    QTest::newRow("refused connection, downloaded image") << QStringList{"127.50.0.2", kSerial, ""} << "plain"
                                                          << "right" << false << -2 << "Failed to disconnect: ";
    QTest::newRow("host name instead of an address") << QStringList{"printer.invalid", kSerial, ""} << "package"
                                                     << "" << false << -2 << "not an IP address";
    QTest::newRow("no USB printer attached") << QStringList{"USB", kSerial, path} << "package"
                                             << "" << true << -7 << "";
    QTest::newRow("no USB printer attached, lower case") << QStringList{"usb", kSerial, path} << "plain"
                                                         << "right" << true << -7 << "";
}

void SenderCommandLineTest::exitCodes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, host);
    QFETCH(QString, download);
    QFETCH(bool, underEmptyUsb);
    QFETCH(int, exitCode);
    QFETCH(QString, logText);

    AppFolder app;
    QVERIFY(app.isValid());
    if (host == "package")
        QVERIFY(app.setHost(m_packagedHost));
    else if (host == "plain")
        QVERIFY(app.setHost(hostWithoutPackage()));

    const QByteArray image = imageOf(70001, 3);
    QVariantMap keys;
    if (!download.isEmpty()) {
        QVERIFY(app.addFile(kFirmwareFile, image));
        keys["LatestFWName"] = kFirmwareFile;
        if (download == "right" || download == "otherCase")
            keys["LatestFWMD5"] = md5Of(image).toUpper();
        else if (download == "wrong")
            keys["LatestFWMD5"] = md5Of(image + "x");
    }
    const QString connection = arguments.value(0).isEmpty() ? QStringLiteral("127.50.0.1") : arguments.value(0);
    const int group = app.addPrinter(connection, download == "otherCase" ? kSerial.toLower() : kSerial, keys);
    app.enableLogFile();

    int result = 0;
    if (underEmptyUsb) {
        QProcess simulator;
        simulator.setProcessChannelMode(QProcess::ForwardedChannels);
        simulator.start(QStringLiteral(TIVORA_APP_DIR "/usb-printer-sim"),
                        QStringList{"--config", NO_USB_PRINTERS, "--", app.quillonPath()} + arguments);
        QVERIFY(simulator.waitForFinished(60000));
        result = exitCodeOf(simulator);
    } else {
        result = app.run(arguments);
    }
    QCOMPARE(result, exitCode);

    const QString log = app.log();
    if (!logText.isEmpty())
        QVERIFY2(log.contains(logText), qPrintable(log));
    if (download == "wrong" || download == "noDigest") {
        // Both digests are named.
        QVERIFY(log.contains(md5Of(image)));
        if (download == "wrong")
            QVERIFY(log.contains(md5Of(image + "x")));
    }
    // Nothing was sent, so no progress either.
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 0);
}

QTEST_GUILESS_MAIN(SenderCommandLineTest)
#include "tst_sendercommandline.moc"
