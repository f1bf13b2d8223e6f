/*
 * Starts the app under a USB printer test bed and checks that it fills print.ini with what two
 * simulated USB printers report. The single test writes two USB groups holding placeholder values
 * and launches the bed with the app's command line after "--". It then polls print.ini until both
 * versions change, checks consumables and iCanUpgrade, and stops the bed.
 */
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The real program, run on the USB test bed, keeps its USB printers' version,
// consumables and readiness current in print.ini.
class TestTivoraUsbStatus : public QObject
{
    Q_OBJECT

private slots:
    void keepsUsbPrintersCurrent();
};

void TestTivoraUsbStatus::keepsUsbPrintersCurrent()
{
    // Local, so the binary and print.ini are removed when the test returns.
    QTemporaryDir appDir;
    QVERIFY(QFile::copy(TIVORA_APP_DIR "/tivora", appDir.path() + "/tivora"));
    QFile ini(appDir.path() + "/print.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[PRINTNUM]\ncount=2\nFirstTimeOpen=1\n"
              "[SUPMODEL]\nm1=TX8820QE\n[MODELPID]\nm1=3a05\n[MODELVID]\nm1=6d1f\n"
              "[PRINT_1]\nstrPrintConnect=USB\nstrPrintSN=USB-READY\nstrPrintModel=TX8820QE\niPrintStatus=2\n"
              "iPrintConsumales=100\nstrPrintVersion=0.0.0.0\nlatestVersion=4\nstrUpgradeState=4\n"
              "[PRINT_2]\nstrPrintConnect=USB\nstrPrintSN=USB-BUSY\nstrPrintModel=TX8820QE\niPrintStatus=2\n"
              "iPrintConsumales=100\nstrPrintVersion=0.0.0.0\nlatestVersion=4\nstrUpgradeState=4\n");
    ini.close();

    // A short folder: the test bed's sockets live below it.
    QTemporaryDir shortTmp("/tmp/tus-XXXXXX");
    QProcess bed;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", shortTmp.path());
    bed.setProcessEnvironment(env);
    // The bed's and the app's output go straight into the test's own output; nothing here reads
    // them.
    bed.setProcessChannelMode(QProcess::ForwardedChannels);
    // Everything after "--" is the program the bed runs. The versions, consumables and iCanUpgrade
    // values checked below are expected from the bed's config file.
    bed.start(TIVORA_APP_DIR "/usb-printer-sim",
              {"--config", TIVORA_SOURCE_DIR "/tests/ui/usbprinters.json", "--state-dir", shortTmp.path() + "/bed",
               "--", appDir.path() + "/tivora"});
    QVERIFY(bed.waitForStarted());

    // Opens print.ini again on each call, so each QTRY retry sees the latest write.
    const auto value = [&appDir](const QString& key) {
        return QSettings(appDir.path() + "/print.ini", QSettings::IniFormat).value(key);
    };
    QTRY_COMPARE_WITH_TIMEOUT(value("PRINT_1/strPrintVersion").toString(), QString("3.3.1"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(value("PRINT_2/strPrintVersion").toString(), QString("3.3.2"), 30000);
    QCOMPARE(value("PRINT_1/iPrintConsumales").toInt(), 77);
    QCOMPARE(value("PRINT_2/iPrintConsumales").toInt(), 55);
    QCOMPARE(value("PRINT_1/iCanUpgrade").toInt(), 1);
    QCOMPARE(value("PRINT_2/iCanUpgrade").toInt(), 4);
    QCOMPARE(bed.state(), QProcess::Running);

    bed.terminate(); // handed on to tivora
    // Fails if the bed and the app have not exited within 15 s of the terminate.
    QVERIFY(bed.waitForFinished(15000));
}

QTEST_GUILESS_MAIN(TestTivoraUsbStatus)
#include "tst_tivorausbstatus.moc"
