// The Upgrade button's flow over a window: the precautions answered through
// their button, the progress dialog over real quillon processes sending to
// printer-sim (127.163.0.x), and the printers' return seen by the real SNMP
// status worker in result-collection mode.
#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "PrinterRegistry.h"
#include "SenderTestBed.h"
#include "SnmpStatusThread.h"
#include "SupportedModelFixture.h"
#include "UpgradeSession.h"
#include "UpgradeState.h"
#include "loadingDialogForUpgrade.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace SenderTest;

namespace {
// Clicks "OK" or "Cancel" of the next message box once it shows; its text goes to *text.
void answerNextBox(bool confirm, QString* text)
{
    // Polls every 50 ms by re-arming itself until a CustomMsgBoxDlg is the active modal widget. It
    // has to be armed before the call that opens the box, since that call blocks in the box's own
    // event loop.
    QTimer::singleShot(50, [confirm, text] {
        // The cast is null when no modal widget is shown or when another kind is, and both cases
        // keep polling.
        auto* box = qobject_cast<CustomMsgBoxDlg*>(QApplication::activeModalWidget());
        if (!box) {
            answerNextBox(confirm, text);
            return;
        }
        *text = box->contentText();
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            // Hidden buttons with the same text are skipped; if no visible button matches, the box
            // is left open.
            if (button->text() == (confirm ? "OK" : "Cancel") && button->isVisible()) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    });
}
} // namespace

// Every slot shares one printer-sim process, started in initTestCase, whose state folder keeps
// what each printer received.
class UpgradeSessionTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void upgradeUntilThePrintersAreBack();
    void nothingStarts_data();
    void nothingStarts();

private:
    std::unique_ptr<AppFolder> makeApp();

    QTemporaryDir m_stateDir;
    QProcess m_simulator;
    // Host program carrying a firmware package, built once and copied into each application folder
    // by makeApp.
    QByteArray m_packagedHost;
};

void UpgradeSessionTest::initTestCase()
{
    // The status worker reports only printers of a supported model.
    addSimulatedPrinterModel();
    // The package's image is one MiB long.
    m_packagedHost = hostWithPackage(imageOf(1048576, 3));
    QVERIFY(!m_packagedHost.isEmpty());
    m_simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_simulator.start(QStringLiteral(PRINTER_SIM), {"--config", SESSION_PRINTERS, "--state-dir", m_stateDir.path()});
    QVERIFY(m_simulator.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_simulator.canReadLine() || m_simulator.state() != QProcess::Running, 20000);
    QVERIFY(m_simulator.readLine().startsWith("printer-sim: ready"));
}

void UpgradeSessionTest::cleanupTestCase()
{
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

std::unique_ptr<AppFolder> UpgradeSessionTest::makeApp()
{
    auto app = std::make_unique<AppFolder>();
    if (!app->isValid() || !app->setHost(m_packagedHost))
        return nullptr;
    // Settings shared by every printer: version 1.0.0 with 1.0.1 offered, SNMP v1 with community
    // "public", no retries and a model the status worker reports.
    const QVariantMap snmp{{"strPrintVersion", "1.0.0"},
                           {"latestVersion", "1.0.1"},
                           {"strUpgradeState", UpgradeState::Upgradable},
                           {"iSnmpv1_Enable", 1},
                           {"strSnmpv1CommunityName", "public"},
                           {"iSnmpTimeout", 1},
                           {"iSnmpRetries", 0},
                           {"strPrintModel", "TX8820QE"}};
    for (const char* serial : {"S-001", "S-002", "S-003"})
        app->addPrinter(QStringLiteral("127.163.0.") + serial[4], serial, snmp);
    // S-HANG gets its own address, and upgradeUntilThePrintersAreBack expects its upgrade to end
    // as failed.
    app->addPrinter("127.163.0.9", "S-HANG", snmp);
    QSettings ini(app->iniPath(), QSettings::IniFormat);
    ini.setValue("PRINTNUM/MaxSenders", 2);
    ini.setValue("PRINTNUM/TimeOut", 30);
    ini.sync();
    AppConfig::instance().init(app->path());
    return app;
}

void UpgradeSessionTest::upgradeUntilThePrintersAreBack()
{
    const auto app = makeApp();
    QVERIFY(app);
    QWidget window;
    window.resize(800, 500);
    window.show();
    PrinterRegistry registry(app->iniPath());
    UpgradeSession session(&window, &registry, nullptr);
    // The host's own package serves as the firmware, so no detection or download is needed.
    session.setEmbeddedFirmware(true);

    // The window's part: status polling in result-collection mode feeds the results.
    SnmpStatusThread snmp(app->iniPath());
    QSignalSpy running(&session, &UpgradeSession::upgradeRunning);
    // The session switches the status worker into and out of result-collection mode; the thread is
    // started only once and reused afterwards.
    connect(&session, &UpgradeSession::collectResults, this, [&](bool collect) {
        snmp.setUpgradeMode(collect);
        if (collect)
            snmp.set_StartSnmpStatusSearch_Function();
        if (collect && !snmp.isRunning())
            snmp.start();
    });
    connect(&session, &UpgradeSession::awaitedPrinters, this,
            [&](const QStringList& serials) { snmp.setUpgradeSerials(serials); });
    // An empty optional means the printer's status gives no verdict yet, so only decided printers
    // are passed to the session.
    connect(&snmp, &SnmpStatusThread::set_SigGetPrintStatus_SIGNAL_ForUpgrade, this,
            [&](const PRINT_INFORMATION& info) {
                const std::optional<bool> upgraded = registry.GetPrintStatusForUpgrade(info);
                if (upgraded)
                    session.setResult(info.strSNNumber, *upgraded);
            });

    QString precautions;
    // Armed before begin(), which blocks while the precautions box is shown.
    answerNextBox(true, &precautions);
    QVERIFY(session.begin({"S-001", "S-002", "S-003", "S-HANG"}));
    QVERIFY(precautions.contains("Upgrade precautions:"));
    QPointer<loadingDialogForUpgrade> dialog = session.dialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    // The progress dialog is modal over the window once begin() returns.
    QCOMPARE(QApplication::activeModalWidget(), static_cast<QWidget*>(dialog));
    QCOMPARE(running.count(), 1);
    // The rows just before the dialog closes itself.
    QMap<QString, QString> finalRows;
    // The rows are captured when loading finishes, because the dialog then closes and is deleted,
    // which makes the QPointer null.
    connect(dialog, &loadingDialogForUpgrade::set_LoadingFinish_SIGNAL, this, [&] {
        for (const char* serial : {"S-001", "S-002", "S-003", "S-HANG"})
            finalRows.insert(serial, dialog->rowText(serial));
    });
    // Waits until the first printer has started sending or is waiting to restart.
    QTRY_VERIFY_WITH_TIMEOUT(
        dialog->rowText("S-001").startsWith("Sending") || dialog->rowText("S-001") == "Waiting for restart", 10000);
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull(), 60000);
    // The status thread is stopped and joined before the objects it uses go out of scope.
    snmp.requestInterruption();
    snmp.wait();

    // A second upgradeRunning emission, carrying false, marks the end.
    QCOMPARE(running.count(), 2);
    QCOMPARE(running.at(1).at(0).toBool(), false);
    QCOMPARE(finalRows.value("S-HANG"), QString("Upgrade failed"));
    for (int group : {1, 2, 3}) {
        const QString serial = QStringLiteral("S-00%1").arg(group);
        QCOMPARE(finalRows.value(serial), QString("Latest version"));
        // The three working printers are back on the offered version, as read from their status.
        QCOMPARE(app->value(QStringLiteral("PRINT_%1/strPrintVersion").arg(group)).toString(), QString("1.0.1"));
    }
    QCOMPARE(app->value("PRINT_4/strUpgradeState").toInt(), int(UpgradeState::UpgradeFailed));
    // No dimming mask is left on the window.
    QCOMPARE(window.findChildren<QWidget*>("dimmingMask").size(), 0);
}

void UpgradeSessionTest::nothingStarts_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("message");
    // An empty message means no second box is expected after the precautions.
    QTest::newRow("precautions declined") << false << QStringList{"S-001"} << true << "";
    QTest::newRow("nothing upgradable ticked") << true << QStringList{"S-XYZ"} << true << "No printers need updating";
    QTest::newRow("no firmware detected yet")
        << true << QStringList{"S-001"} << false << "Please detect the firmware first";
}

void UpgradeSessionTest::nothingStarts()
{
    QFETCH(bool, confirm);
    QFETCH(QStringList, ticked);
    QFETCH(bool, embedded);
    QFETCH(QString, message);
    const auto app = makeApp();
    QVERIFY(app);
    QWidget window;
    window.show();
    PrinterRegistry registry(app->iniPath());
    UpgradeSession session(&window, &registry, nullptr);
    session.setEmbeddedFirmware(embedded);
    QSignalSpy running(&session, &UpgradeSession::upgradeRunning);
    QString precautions;
    QString told;
    answerNextBox(confirm, &precautions);
    if (!message.isEmpty())
        QTimer::singleShot(0, this, [&] { answerNextBox(true, &told); });
    QVERIFY(!session.begin(ticked));
    QVERIFY(!precautions.isEmpty());
    // An empty message is contained in any text, so for that row only the precautions and the lack
    // of a start are checked.
    QVERIFY2(told.contains(message), qPrintable(told));
    QCOMPARE(session.isActive(), false);
    QCOMPARE(running.count(), 0);
}

QTEST_MAIN(UpgradeSessionTest)
#include "tst_upgradesession.moc"
