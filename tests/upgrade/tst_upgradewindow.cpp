// The main window as a user meets it: printers of printer-sim (127.165.0.x)
// ticked in the table, Upgrade clicked, the precautions confirmed, the
// progress dialog watched until the printers are back with the firmware the
// program carries (a host built by pkgbuilder).
#include "AppConfig.h"
#include "CheckBoxHeader.h"
#include "SenderTestBed.h"
#include "ServiceSimProcess.h"
#include "SupportedModelFixture.h"
#include "mainView.h"

#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QtTest>

using namespace SenderTest;

namespace {
// Reads one column of the view's "tableWidget" from top to bottom, with an empty string for each
// row that has no item in that cell. QTRY_COMPARE can then poll a whole column in a single
// expression.
QStringList columnTexts(QWidget* view, int column)
{
    QStringList texts;
    auto* table = view->findChild<QTableWidget*>("tableWidget");
    for (int row = 0; row < table->rowCount(); ++row)
        texts << (table->item(row, column) ? table->item(row, column)->text() : QString());
    return texts;
}

// Presses the button of the next message box that shows this text.
void confirmNextBox(const QString& buttonText)
{
    // Polls every 50 ms from the event loop. The message box appears only after the click that
    // opens it, so the lambda reschedules itself until a visible button with the text exists; it
    // does not stop on its own.
    QTimer::singleShot(50, [buttonText] {
        QWidget* modal = QApplication::activeModalWidget();
        QPushButton* target = nullptr;
        // Only a modal widget whose class inherits CustomMsgBoxDlg is searched. Any other modal
        // widget means no target, and the lambda tries again.
        if (modal && modal->inherits("CustomMsgBoxDlg")) {
            for (QPushButton* button : modal->findChildren<QPushButton*>()) {
                // If several visible buttons carry the same text, the last one found is clicked.
                if (button->text() == buttonText && button->isVisible())
                    target = button;
            }
        }
        if (!target) {
            confirmNextBox(buttonText);
            return;
        }
        QTest::mouseClick(target, Qt::LeftButton);
    });
}

// Upgradable printers of version 1.0.0 on 127.165.0.<firstHost>, .<firstHost + 1>, ...
void addUpgradablePrinters(AppFolder& app, const QStringList& serials, int firstHost, const QString& latestVersion)
{
    for (int n = 0; n < serials.size(); ++n) {
        app.addPrinter(QStringLiteral("127.165.0.%1").arg(firstHost + n), serials.at(n),
                       {{"strPrintVersion", "1.0.0"},
                        {"latestVersion", latestVersion},
                        {"strUpgradeState", 4},
                        {"strPrintModel", "TX8820QE"},
                        {"iSnmpv1_Enable", 1},
                        {"strSnmpv1CommunityName", "public"},
                        {"iSnmpTimeout", 1},
                        {"iSnmpRetries", 0}});
    }
}
} // namespace

// Both test functions share one printer simulator, started once in initTestCase. Its state
// directory m_stateDir is read back through printerSimImages to see what each printer received.
// m_serviceDir holds the files of the firmware service that the second test starts.
class UpgradeWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void upgradeFromTheWindow();
    void detectThenUpgradeWithDownloadedFirmware();

private:
    QTemporaryDir m_stateDir;
    QProcess m_simulator;
    QTemporaryDir m_serviceDir;
};

void UpgradeWindowTest::initTestCase()
{
    addSimulatedPrinterModel();
    m_simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The simulator gets its printer list from WINDOW_PRINTERS and writes its state under
    // m_stateDir.
    m_simulator.start(QStringLiteral(PRINTER_SIM), {"--config", WINDOW_PRINTERS, "--state-dir", m_stateDir.path()});
    QVERIFY(m_simulator.waitForStarted());
    // Waits up to 20 s for a first output line, or for the process to exit. If it exits, readLine
    // returns nothing and the next check fails instead of hanging.
    QTRY_VERIFY_WITH_TIMEOUT(m_simulator.canReadLine() || m_simulator.state() != QProcess::Running, 20000);
    QVERIFY(m_simulator.readLine().startsWith("printer-sim: ready"));
}

void UpgradeWindowTest::cleanupTestCase()
{
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

void UpgradeWindowTest::upgradeFromTheWindow()
{
    // The image the host carries. Each printer must end up storing its padded form (see the final
    // hash comparison).
    const QByteArray image = imageOf(524291, 12);
    AppFolder app;
    QVERIFY(app.isValid());
    QVERIFY(app.setHost(hostWithPackage(image)));
    const QStringList serials{"W-001", "W-002", "W-003"};
    addUpgradablePrinters(app, serials, 1, "2.0.1");
    {
        // Scoped so the QSettings object is destroyed, and its values written, before AppConfig
        // reads the ini.
        QSettings ini(app.iniPath(), QSettings::IniFormat);
        ini.setValue("PRINTNUM/FirstTimeOpen", 1);
        ini.setValue("PRINTNUM/MaxSenders", 2);
        ini.setValue("PRINTNUM/TimeOut", 30);
    }
    // AppConfig is a process-wide singleton. init points it at this test's folder, and the second
    // test calls init again for its own folder.
    AppConfig::instance().init(app.path());

    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The program carries 2.0.1 (the version a printer added by it keeps);
    // the printers report 1.0.0 and readiness.
    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(&view, 7), QStringList({"Upgradable", "Upgradable", "Upgradable"}), 20000);

    auto* table = view.findChild<QTableWidget*>("tableWidget");
    auto* header = qobject_cast<CheckBoxHeader*>(table->horizontalHeader());
    QVERIFY(header);
    // Clicks at 22 px right of the first header section's start and 17 px down. The test expects
    // this to tick every row, which is what enables Upgrade.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 22, 17));
    auto* upgrade = view.findChild<QPushButton*>("pbUpgrade");
    QTRY_VERIFY(upgrade->isEnabled());

    // Armed before the click because mouseClick delivers the event synchronously. The handler
    // opens the precautions box modally, and the click does not return until the box is answered.
    confirmNextBox("OK");
    QTest::mouseClick(upgrade, Qt::LeftButton);
    // Once the click has returned, the modal widget left open is the progress dialog, identified
    // by its accessible name.
    QWidget* dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name), QString("Upgrade progress"));
    // The two controls a batch hides, and back when it is over.
    QVERIFY(!view.findChild<QWidget*>("pagingRow")->isVisible());
    QVERIFY(!view.findChild<QWidget*>("pushButton_combox")->isVisible());
    // QPointer turns null if the dialog is deleted when it finishes. The wait therefore ends on
    // either deletion or hiding, within 90 s.
    QPointer<QWidget> watched = dialog;
    QTRY_VERIFY_WITH_TIMEOUT(watched.isNull() || !watched->isVisible(), 90000);

    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(&view, 7),
                              QStringList({"Latest version", "Latest version", "Latest version"}), 10000);
    // Column 5 now shows the version each printer reports after the upgrade.
    QCOMPARE(columnTexts(&view, 5), QStringList({"2.0.1", "2.0.1", "2.0.1"}));
    // Restored one event-loop turn after the dialog has closed.
    QTRY_VERIFY(view.findChild<QWidget*>("pagingRow")->isVisible());
    QTRY_VERIFY(view.findChild<QWidget*>("pushButton_combox")->isVisible());
    for (const QString& serial : serials) {
        const QJsonArray images = printerSimImages(m_stateDir.path(), serial);
        QCOMPARE(images.size(), 1);
        // The printers store the padded image, so that is what is hashed for the comparison, not
        // the raw image.
        QCOMPARE(images.last().toObject().value("sha256").toString(), sha256Of(paddedImage(image)));
    }
}

void UpgradeWindowTest::detectThenUpgradeWithDownloadedFirmware()
{
    ServiceSimProcess service(m_serviceDir.path());
    // The service simulator writes fw.bin into its directory. An empty return means the file was
    // not made.
    QVERIFY(!service.makeFirmware("fw.bin", 700001, 21).isEmpty());
    const QByteArray firmware = readFile(m_serviceDir.path() + "/fw.bin");
    const auto entry = [](const QString& token) {
        return QJsonObject{{"latestVersion", "2.0.1"}, {"file", "fw.bin"}, {"token", token}};
    };
    // Port 0 lets the service pick a free port, which baseUrl() then reports for the ini. Only
    // W-004 and W-005 have entries, each with its own token.
    QVERIFY(service.start("127.166.0.1:0", {{"W-004", entry("tok-4")}, {"W-005", entry("tok-5")}}));

    AppFolder app;
    QVERIFY(app.isValid());
    // This host carries no firmware, so the upgrade has to fetch the file from the service.
    QVERIFY(app.setHost(hostWithoutPackage()));
    const QStringList serials{"W-004", "W-005"};
    addUpgradablePrinters(app, serials, 4, "4");
    {
        QSettings ini(app.iniPath(), QSettings::IniFormat);
        ini.setValue("PRINTNUM/FirstTimeOpen", 1);
        ini.setValue("PRINTNUM/TimeOut", 30);
        // The program learns the service's address and its CA certificates only through these ini
        // keys.
        ini.setValue("Service/BaseUrl", service.baseUrl());
        ini.setValue("Service/CaCertificates", service.caPath());
    }
    AppConfig::instance().init(app.path());

    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Status polling has seen both printers ready for an upgrade.
    QTRY_VERIFY_WITH_TIMEOUT(
        app.value("PRINT_1/iCanUpgrade").toInt() == 1 && app.value("PRINT_2/iCanUpgrade").toInt() == 1, 20000);
    auto* table = view.findChild<QTableWidget*>("tableWidget");
    auto* header = qobject_cast<CheckBoxHeader*>(table->horizontalHeader());
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 22, 17));

    // Detection: the waiting dialog closes by itself, the table offers the new version.
    auto* detect = view.findChild<QPushButton*>("pbFWCheck");
    QTRY_VERIFY(detect->isEnabled());
    QTest::mouseClick(detect, Qt::LeftButton);
    // Detection is over when no modal widget remains; the waiting dialog closes without user
    // input.
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(&view, 7), QStringList({"Upgradable", "Upgradable"}), 10000);
    // Column 6 shows the latestVersion that the service returned for each serial.
    QCOMPARE(columnTexts(&view, 6), QStringList({"2.0.1", "2.0.1"}));

    // Upgrade: the file is downloaded once, sent to both, both come back.
    confirmNextBox("OK");
    QTest::mouseClick(view.findChild<QPushButton*>("pbUpgrade"), Qt::LeftButton);
    QPointer<QWidget> dialog = QApplication::activeModalWidget();
    QVERIFY(dialog);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull() || !dialog->isVisible(), 90000);
    QTRY_COMPARE_WITH_TIMEOUT(columnTexts(&view, 7), QStringList({"Latest version", "Latest version"}), 10000);
    for (const QString& serial : serials) {
        const QJsonArray images = printerSimImages(m_stateDir.path(), serial);
        QCOMPARE(images.size(), 1);
        // The downloaded file is compared byte for byte, without the padding applied to the
        // carried image in the first test.
        QCOMPARE(images.last().toObject().value("sha256").toString(), sha256Of(firmware));
    }
    // Two printers but one entry under "downloads": the file is fetched once and reused.
    QCOMPARE(service.state().value("downloads").toArray().size(), 1);
    // One "succeed" report per printer, from the pool threads.
    QTRY_COMPARE_WITH_TIMEOUT(service.state().value("progress").toArray().size(), 2, 30000);
    QStringList succeeded;
    // Only reports whose progress value is 9000 are collected. They arrive in any order, so the
    // names are sorted; serials is already in sorted order.
    for (const QJsonValue& report : service.state().value("progress").toArray()) {
        if (report.toObject().value("progress").toInt() == 9000)
            succeeded << report.toObject().value("sn").toString();
    }
    succeeded.sort();
    QCOMPARE(succeeded, serials);
}

// QTEST_MAIN creates a QApplication, which the widgets under test need.
QTEST_MAIN(UpgradeWindowTest)
#include "tst_upgradewindow.moc"
