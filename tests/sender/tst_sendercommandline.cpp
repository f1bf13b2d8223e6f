// quillon's exit codes for the failures found before anything reaches a
// printer: arguments, firmware, digest, refused connections, no USB printer.
#include "SenderTestBed.h"

#include <QtTest>

using namespace SenderTest;

namespace {
// Every print.ini group here uses this serial; the otherCase row writes it in lower case to check
// exact matching.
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
    void firmwareNamedOutsideTheFolderIsRefused_data();
    void firmwareNamedOutsideTheFolderIsRefused();
    void explainsItsArguments_data();
    void explainsItsArguments();

private:
    // Host with a packaged 4099-byte image, built once because building runs pkgbuilder and unzips
    // its output.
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

    // The device path names vid 6d1f and pid 3a05, the first model the packaged host was built
    // for.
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
    // The group's serial is written in lower case while quillon gets kSerial, so no group matches,
    // and the file is reported missing although its digest is right.
    QTest::newRow("downloaded file named for another letter case") << QStringList{"127.50.0.1", kSerial, ""} << "plain"
                                                                   << "otherCase" << false << -5 << "file not exist:";
    QTest::newRow("downloaded file without digest")
        << QStringList{"127.50.0.1", kSerial, ""} << "plain"
        << "noDigest" << false << -5 << "firmware digest mismatch, LatestFWMD5:";
    QTest::newRow("downloaded file with another digest")
        << QStringList{"127.50.0.1", kSerial, ""} << "plain"
        << "wrong" << false << -5 << "firmware digest mismatch, LatestFWMD5:";
    // The wrong digest gives -5 even under the empty USB bed, where an accepted file would give
    // -7, so the digest is checked before any printer is looked for.
    QTest::newRow("USB job, digest checked before the printer is looked for")
        << QStringList{"USB", kSerial, path} << "plain"
        << "wrong" << true << -5 << "firmware digest mismatch, LatestFWMD5:";
    // Nothing listens on this loopback address, so an accepted image ends with -2 at the
    // connection.
    QTest::newRow("refused connection, embedded image") << QStringList{"127.50.0.1", kSerial, "any text"} << "package"
                                                        << "" << false << -2 << "Failed to disconnect: ";
    QTest::newRow("refused connection, downloaded image") << QStringList{"127.50.0.2", kSerial, ""} << "plain"
                                                          << "right" << false << -2 << "Failed to disconnect: ";
    // A host name is not resolved; the log names it as not an IP address, and the exit code is
    // still -2.
    QTest::newRow("host name instead of an address") << QStringList{"printer.invalid", kSerial, ""} << "package"
                                                     << "" << false << -2 << "not an IP address";
    QTest::newRow("no USB printer attached") << QStringList{"USB", kSerial, path} << "package"
                                             << "" << true << -7 << "";
    // "usb" in lower case is taken as a USB job too, as -7 shows.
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
        // The right digest is written in upper case, so quillon must compare digests regardless of
        // case to accept it. noDigest writes no LatestFWMD5 key at all.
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
        // The simulator starts quillon itself, after "--", with the row's arguments, and the test
        // reads the simulator's exit code as quillon's, decoded the same signed way.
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

// %1 is the folder's absolute path and %2 its own name, so "../%2/fw.bin" climbs out and comes
// back into the same folder. Only a plain name in the folder itself is accepted.
void SenderCommandLineTest::firmwareNamedOutsideTheFolderIsRefused_data()
{
    // Each name leads to a file with the right digest, so only the name itself can refuse it.
    QTest::addColumn<QString>("name");     // "LatestFWName"; %1 stands for the application folder
    QTest::addColumn<QString>("filePath"); // where the file is put, relative to the application folder
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain file name") << "fw.bin"
                                     << "fw.bin" << true;
    QTest::newRow("into a subfolder") << "sub/fw.bin"
                                      << "sub/fw.bin" << false;
    QTest::newRow("up and back in") << "sub/../fw.bin"
                                    << "fw.bin" << false;
    QTest::newRow("up out of the folder") << "../%2/fw.bin"
                                          << "fw.bin" << false;
    QTest::newRow("absolute path") << "%1/fw.bin"
                                   << "fw.bin" << false;
    // On a POSIX file system these names are ordinary file names, so the files exist, yet quillon
    // must refuse the names.
    QTest::newRow("backslash") << "sub\\fw.bin"
                               << "sub\\fw.bin" << false;
    QTest::newRow("drive letter") << "C:fw.bin"
                                  << "C:fw.bin" << false;
}

void SenderCommandLineTest::firmwareNamedOutsideTheFolderIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, filePath);
    QFETCH(bool, accepted);

    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(hostWithoutPackage()));
    QVERIFY(QDir(app.path()).mkpath("sub"));
    const QByteArray image = imageOf(70001, 5);
    QVERIFY(app.addFile(filePath, image));
    // arg fills %1 and %2; names without placeholders stay as they are.
    const QString latestName = name.arg(app.path(), QFileInfo(app.path()).fileName());
    // Nothing listens on this address: an accepted file ends at the connection.
    const int group =
        app.addPrinter("127.120.1.1", kSerial, {{"LatestFWName", latestName}, {"LatestFWMD5", md5Of(image)}});
    app.enableLogFile();

    const int result = app.run({"127.120.1.1", kSerial, ""});

    const QString log = app.log();
    if (accepted) {
        QCOMPARE(result, -2);
        QVERIFY2(log.contains("Failed to disconnect: "), qPrintable(log));
    } else {
        // A refused name ends as missing firmware, with -5, before any connection is tried.
        QCOMPARE(result, -5);
        QVERIFY2(log.contains("LatestFWName is not a plain file name of the application folder:"), qPrintable(log));
        QVERIFY(log.contains("parse fw failed"));
        QVERIFY(!log.contains("Failed to disconnect: "));
    }
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 0);
}

// reason is the text expected after "quillon: " on the second line of standard error, under a
// usage line.
void SenderCommandLineTest::explainsItsArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("reason"); // empty: nothing on standard error

    QTest::newRow("no arguments") << QStringList() << -4 << "3 arguments are needed, 0 given";
    QTest::newRow("two arguments") << QStringList{"127.120.1.2", kSerial} << -4 << "3 arguments are needed, 2 given";
    QTest::newRow("empty address") << QStringList{"", kSerial, ""} << -4 << "the printer address is empty";
    QTest::newRow("empty serial number") << QStringList{"127.120.1.2", "", ""} << -4 << "the serial number is empty";
    // The job still runs to the exit code callers know.
    QTest::newRow("host name") << QStringList{"printer.invalid", kSerial, ""} << -2
                               << "the printer address is neither \"USB\" nor an IP address: printer.invalid";
    // Good arguments print nothing on standard error and still fail at the unused address with -2.
    QTest::newRow("good arguments") << QStringList{"127.120.1.2", kSerial, ""} << -2 << "";
}

void SenderCommandLineTest::explainsItsArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, reason);

    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(m_packagedHost));
    app.addPrinter("127.120.1.2", kSerial);
    QProcess process;
    process.start(app.quillonPath(), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(exitCodeOf(process), exitCode);

    const QString standardError = QString::fromUtf8(process.readAllStandardError());
    if (reason.isEmpty()) {
        QVERIFY2(standardError.isEmpty(), qPrintable(standardError));
        return;
    }
    const QStringList lines = standardError.split('\n', Qt::SkipEmptyParts);
    // Exactly two non-empty lines are expected, the usage line and the reason, and nothing on
    // standard output.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines.at(0).startsWith("usage: quillon "), qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), "quillon: " + reason);
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

QTEST_GUILESS_MAIN(SenderCommandLineTest)
#include "tst_sendercommandline.moc"
