// The demo's road through the real main window, as a user takes it: the
// demo fleet of printer-sim on the demo's addresses, its USB printers under
// usb-printer-sim and the upgrade service of service-sim. Search a range and
// USB, add, tick, detect, upgrade, watch the failures. The steps run in order
// and share the window.
//
// With TIVORA_SCREENSHOTS set, the four pictures of the README are written
// there (scripts/screenshots); otherwise into a temporary folder. Either way
// the test checks they were made.

#include "AppConfig.h"
#include "CheckBoxHeader.h"
#include "PrintSearchDialog.h"
#include "PrinterTablePresenter.h"
#include "SearchViewTestSupport.h"
#include "SenderTestBed.h"
#include "ServiceSimProcess.h"
#include "SupportedModelFixture.h"
#include "UpgradeState.h"
#include "UsbSimTestMain.h"
#include "WhenModalShown.h"
#include "loadingDialogForUpgrade.h"
#include "loadingDialogView.h"
#include "mainView.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

using namespace SenderTest;
using namespace SearchViewTest;

namespace {
// Kept sorted, since both resultSerials and the QMap keys of iniValues come out sorted and are
// compared with it as a whole; DEMO-SILENT is absent because it never answers the search.
const QStringList kNetworkFound{"DEMO-HANGUP", "DEMO-NET-01", "DEMO-NET-02", "DEMO-NET-03",
                                "DEMO-NET-04", "DEMO-NET-05", "DEMO-NET-06", "DEMO-NET-07",
                                "DEMO-NET-08", "DEMO-NET-09", "DEMO-NET-10"};
// The USB printers emulated for DEMO_USB_PRINTERS, in the same sorted order.
const QStringList kUsb{"DEMO-USB-01", "DEMO-USB-02"};
// Known to the service with 1.0.1 and not there yet.
const QStringList kUpgraded{"DEMO-NET-01", "DEMO-NET-02", "DEMO-NET-03", "DEMO-NET-04", "DEMO-NET-06",
                            "DEMO-NET-07", "DEMO-NET-08", "DEMO-NET-09", "DEMO-USB-01", "DEMO-USB-02"};
// Each name is written by one step: search-results by searchRangeAndAdd, main-table and
// firmware-information by detectFirmware, upgrade-progress by upgradeWithFailures;
// screenshotsWereMade then opens every one of them.
const QStringList kScreenshots{"main-table.png", "search-results.png", "upgrade-progress.png",
                               "firmware-information.png"};

// Returns null when the view holds no child named tableWidget; the callers dereference the result
// directly.
QTableWidget* tableOf(QWidget* view)
{
    return view->findChild<QTableWidget*>("tableWidget");
}

QPushButton* button(QWidget* view, const char* name)
{
    return control<QPushButton>(view, name);
}

// The rows' serial numbers of a search result, found by the accessible names
// of their check boxes.
QStringList resultSerials(QWidget* view)
{
    QStringList serials;
    for (QCheckBox* box : view->findChildren<QCheckBox*>()) {
        const QString name = accessibleName(box);
        // Hidden boxes and the header's checkBox_All are skipped, so only visible result rows
        // count; the prefix "Select " is seven characters long, so "Select DEMO-NET-01" yields
        // "DEMO-NET-01".
        if (name.startsWith("Select ") && box->objectName() != "checkBox_All" && box->isVisible())
            serials.append(name.mid(7));
    }
    // Sorted so the comparison does not depend on the order in which rows appear.
    serials.sort();
    return serials;
}
} // namespace

// Each private slot is one step of the road and leaves state for the next: the printers in
// print.ini, the ticks in the table and the files the screenshots land in.
class DemoRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test runs these slots in declared order; searchUsbAndAdd counts the network printers
    // already added, upgradeWithFailures relies on the ticks made by detectFirmware and
    // screenshotsWereMade on files the earlier steps wrote, so reordering breaks them.
    void searchRangeAndAdd();
    void searchUsbAndAdd();
    void detectFirmware();
    void upgradeWithFailures();
    void screenshotsWereMade();

private:
    // Serial number → value of a key of its print.ini group.
    QMap<QString, QString> iniValues(const QString& key) const;
    // Ticks every printer through the header check box, page by page.
    void tickAllPages();
    // Clicks the main window's search button and waits until the SearchConfigView is shown.
    void openSearch();
    // A failed save check inside this helper only returns from it; the calling step carries on and
    // the failure is still recorded.
    void shoot(QWidget* widget, const QString& name);

    // Holds the print.ini the application reads and writes; iniValues reads it back.
    std::unique_ptr<AppFolder> m_app;
    // Created only after AppConfig is initialised, and destroyed first in cleanupTestCase.
    std::unique_ptr<mainView> m_view;
    // Holds fleet.json and printer-sim's state; printerSimImages reads from it the images each
    // printer received.
    QTemporaryDir m_printerState;
    QTemporaryDir m_serviceDir;
    // Used only when TIVORA_SCREENSHOTS is unset; m_shotsDir holds the folder actually written to.
    QTemporaryDir m_shotsTemp;
    QString m_shotsDir;
    QProcess m_printers;
    std::unique_ptr<ServiceSimProcess> m_service;
    // The service's firmware file as bytes; its SHA-256 is what every fully upgraded network
    // printer must hold.
    QByteArray m_firmware;
};

void DemoRoadTest::initTestCase()
{
    // As in the USB discovery test, without this model entry no simulated printer is reported by a
    // search.
    addSimulatedPrinterModel();
    m_shotsDir = qEnvironmentVariableIsSet("TIVORA_SCREENSHOTS") ? qEnvironmentVariable("TIVORA_SCREENSHOTS")
                                                                 : m_shotsTemp.path();
    // mkpath also succeeds when the folder already exists.
    QVERIFY(QDir().mkpath(m_shotsDir));

    // The demo's fleet, on this test's addresses and with short restarts.
    QJsonObject fleet = QJsonDocument::fromJson(readFile(DEMO_PRINTERS)).object();
    // An empty object means the demo file was unreadable or not a JSON object.
    QVERIFY(!fleet.isEmpty());
    QJsonObject defaults = fleet.value("defaults").toObject();
    // Every printer's own restartSeconds is removed below, so this one-second default is what each
    // of them is left with.
    defaults.insert("restartSeconds", 1);
    fleet.insert("defaults", defaults);
    QJsonArray printers;
    for (const QJsonValue& value : fleet.value("printers").toArray()) {
        QJsonObject printer = value.toObject();
        printer.remove("restartSeconds");
        printers.append(printer);
    }
    fleet.insert("printers", printers);
    // Written into printer-sim's state folder, which goes away with its QTemporaryDir.
    const QString fleetFile = m_printerState.filePath("fleet.json");
    QVERIFY(writeFile(fleetFile, QJsonDocument(fleet).toJson()));

    // The simulators must not run under the USB emulation this test runs in.
    QProcessEnvironment plain = QProcessEnvironment::systemEnvironment();
    plain.remove("LD_PRELOAD");
    // Only the child's environment changes; this test process keeps its LD_PRELOAD.
    m_printers.setProcessEnvironment(plain);
    m_printers.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_printers.start(QStringLiteral(PRINTER_SIM), {"--config", fleetFile, "--state-dir", m_printerState.path()});
    QVERIFY(m_printers.waitForStarted());
    // Stops waiting early when the simulator exits instead of running out the 20 seconds; the next
    // check then fails on an empty line.
    QTRY_VERIFY_WITH_TIMEOUT(m_printers.canReadLine() || m_printers.state() != QProcess::Running, 20000);
    QVERIFY(m_printers.readLine().startsWith("printer-sim: ready"));

    m_service = std::make_unique<ServiceSimProcess>(m_serviceDir.path());
    // The file is read back into m_firmware below, so its hash can later be compared with what the
    // printers hold.
    QVERIFY(!m_service->makeFirmware("fw-1.0.1.bin", 1048576 + 5, 15).isEmpty());
    m_firmware = readFile(m_serviceDir.filePath("fw-1.0.1.bin"));
    QJsonObject catalogue;
    // DEMO-NET-10 is left out of the catalogue, which detectFirmware checks; each serial gets its
    // own token, for example DEMO-NET-01 gets "tok-demo-net-01".
    for (const QString& serial : kUpgraded + QStringList{"DEMO-NET-05", "DEMO-HANGUP", "DEMO-SILENT"}) {
        catalogue.insert(serial, QJsonObject{{"latestVersion", "1.0.1"},
                                             {"file", "fw-1.0.1.bin"},
                                             {"token", "tok-" + serial.toLower()},
                                             {"releaseTime", "2026-11-20 09:00:00"},
                                             {"notes", QJsonObject{{"en", QJsonObject{{"title", "Firmware 1.0.1"},
                                                                                      {"log", "Faster wake-up"}}}}}});
    }
    const QByteArray preload = qgetenv("LD_PRELOAD");
    // ServiceSimProcess starts its child from this process's environment, so LD_PRELOAD is taken
    // away just around the start and put back at once.
    qunsetenv("LD_PRELOAD");
    const bool serviceStarted = m_service->start("127.200.1.1:0", catalogue);
    qputenv("LD_PRELOAD", preload);
    // Checked only after LD_PRELOAD is restored, since a failing QVERIFY returns from this
    // function at once.
    QVERIFY(serviceStarted);

    // An application folder as the demo writes it, without firmware of its own.
    m_app = std::make_unique<AppFolder>();
    QVERIFY(m_app->isValid());
    QVERIFY(m_app->setHost(hostWithoutPackage()));
    m_app->enableLogFile();
    {
        // The scope closes the QSettings so its values reach the file before AppConfig reads the
        // folder.
        QSettings ini(m_app->iniPath(), QSettings::IniFormat);
        // No printers yet, which the empty-table check at the end confirms.
        ini.setValue("PRINTNUM/count", 0);
        ini.setValue("PRINTNUM/FirstTimeOpen", 1);
        ini.setValue("PRINTNUM/TimeOut", 30);
        ini.setValue("PRINTNUM/MaxSenders", 4);
        // Both service values come from the running service, so this block must follow its start.
        ini.setValue("Service/BaseUrl", m_service->baseUrl());
        ini.setValue("Service/CaCertificates", m_service->caPath());
        ini.setValue("SnmpDefaults/Snmpv1Community", "public");
        ini.setValue("SnmpDefaults/Snmpv2Community", "v2cviewer");
        ini.setValue("SnmpDefaults/Snmpv3UserName", "Snmpv3_user");
        ini.setValue("SnmpDefaults/Snmpv3Password", "chwch4_fdkr_vvi_5294");
        ini.setValue("SnmpDefaults/Snmpv3PrivateKey", "kyoqa4_bjqa_cnr_7803");
    }
    AppConfig::instance().init(m_app->path());

    m_view = std::make_unique<mainView>();
    // A fixed size keeps the main-table screenshot within the bounds screenshotsWereMade checks.
    m_view->resize(1100, 640);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QCOMPARE(tableOf(m_view.get())->rowCount(), 0);
}

void DemoRoadTest::cleanupTestCase()
{
    // The window goes first, before the service and printer-sim it talks to are stopped.
    m_view.reset();
    if (m_service)
        m_service->stop();
    m_printers.terminate();
    m_printers.waitForFinished();
}

QMap<QString, QString> DemoRoadTest::iniValues(const QString& key) const
{
    QSettings ini(m_app->iniPath(), QSettings::IniFormat);
    QMap<QString, QString> values;
    const int count = ini.value("PRINTNUM/count").toInt();
    // Groups run from PRINT_1 to PRINT_count and are keyed by their serial number; a count of 0
    // gives an empty map, and two groups with one serial leave only the later. For example, key
    // strPrintConnect maps DEMO-NET-10 to 127.200.0.10.
    for (int group = 1; group <= count; ++group) {
        const QString prefix = QStringLiteral("PRINT_%1/").arg(group);
        values.insert(ini.value(prefix + "strPrintSN").toString(), ini.value(prefix + key).toString());
    }
    return values;
}

void DemoRoadTest::shoot(QWidget* widget, const QString& name)
{
    // grab renders the widget as it is now; save returns false when the file cannot be written.
    QVERIFY(widget->grab().save(QDir(m_shotsDir).filePath(name), "PNG"));
}

void DemoRoadTest::openSearch()
{
    QTest::mouseClick(button(m_view.get(), "pbSearch"), Qt::LeftButton);
    // findChild is null until the dialog exists, so the poll checks for it before asking whether
    // it is visible.
    QTRY_VERIFY(m_view->findChild<SearchConfigView*>() && m_view->findChild<SearchConfigView*>()->isVisible());
}

void DemoRoadTest::tickAllPages()
{
    auto* header = qobject_cast<CheckBoxHeader*>(tableOf(m_view.get())->horizontalHeader());
    // The table's horizontal header must be a CheckBoxHeader, since the ticking clicks below land
    // on it.
    QVERIFY(header);
    QPushButton* first = button(m_view.get(), "pbFirstPage");
    // Clicked only when enabled, so ticking always starts from page one.
    if (first->isEnabled())
        QTest::mouseClick(first, Qt::LeftButton);
    // Rounds up to whole pages: for example, 13 printers at 10 per page give (13 + 9) / 10 = 2
    // pages.
    const int pages = (iniValues("strPrintSN").size() + PrinterTablePresenter::kDefaultPerPage - 1) /
                      PrinterTablePresenter::kDefaultPerPage;
    for (int page = 1; page <= pages; ++page) {
        // Clicks 22 pixels into the first section at half the header's height, where the header's
        // check box ticks the rows of the current page.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 22, header->height() / 2));
        // No Next click after the last page.
        if (page < pages)
            QTest::mouseClick(button(m_view.get(), "pbNextPage"), Qt::LeftButton);
    }
}

void DemoRoadTest::searchRangeAndAdd()
{
    openSearch();
    auto* view = m_view->findChild<SearchConfigView*>();
    QTest::mouseClick(control<QRadioButton>(view, "radioButton_AddressRange"), Qt::LeftButton);
    typeAddress(view, kStartParts, "127.200.0.1");
    // Twelve addresses, of which every printer but the silent one answers.
    typeAddress(view, kEndParts, "127.200.0.12");
    // Every SNMP version, each with the defaults the demo writes; short waits.
    for (const char* name : {"checkBox_Snmpv2", "checkBox_Snmpv3"}) {
        auto* box = control<QAbstractButton>(view, name);
        // Toggled only when unchecked, since toggling a checked box would clear it.
        if (!box->isChecked())
            QVERIFY(accessibleAction(box, QAccessibleActionInterface::toggleAction()));
        QVERIFY(box->isChecked());
    }
    // A one-second timeout and a single retry keep the wait on unanswered addresses short.
    typeSpinBox(view, "spinBox_SnmpTimeout", 1);
    typeSpinBox(view, "spinBox_SnmpRetries", 1); // the fewest the field takes
    QVERIFY(accessibleAction(control<QPushButton>(view, "pbAccept"), QAccessibleActionInterface::pressAction()));
    // First wait for the progress dialog to exist; asking findChild for it before that would
    // dereference null.
    QTRY_VERIFY(!view->findChildren<PrintSearchDialog*>().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!view->findChild<PrintSearchDialog*>()->isVisible(), 60000);

    // The silent printer never answers: it is not among the results.
    QCOMPARE(resultSerials(view), kNetworkFound);
    shoot(view, "search-results.png");

    QCheckBox* all = control<QCheckBox>(view, "checkBox_All");
    QVERIFY(all);
    // Space toggles the select-all box, which ticks every result row.
    QTest::keyClick(all, Qt::Key_Space);
    QVERIFY(all->isChecked());
    QTest::mouseClick(button(view, "pushButtonAddAll"), Qt::LeftButton);
    // Adding closes the search view.
    QTRY_VERIFY(!view->isVisible());

    // QMap keys come out sorted, matching kNetworkFound.
    QCOMPARE(iniValues("strPrintSN").keys(), kNetworkFound);
    // Status polling reads each printer's version with the settings it answered to.
    QTRY_COMPARE_WITH_TIMEOUT(iniValues("strPrintVersion").value("DEMO-NET-04"), QString("1.0.0"), 30000);
    // DEMO-NET-09 reports an older version than DEMO-NET-04, so the stored versions are per
    // printer and not one shared value.
    QTRY_COMPARE_WITH_TIMEOUT(iniValues("strPrintVersion").value("DEMO-NET-09"), QString("0.9.8"), 30000);
    // A network printer stores its address as its connection, unlike the "USB" of the USB
    // printers.
    QCOMPARE(iniValues("strPrintConnect").value("DEMO-NET-10"), QString("127.200.0.10"));
}

void DemoRoadTest::searchUsbAndAdd()
{
    openSearch();
    auto* view = m_view->findChild<SearchConfigView*>();
    auto* usb = control<QRadioButton>(view, "radioButton_USB");
    // Space on the radio button selects the USB search.
    QTest::keyClick(usb, Qt::Key_Space);
    QVERIFY(usb->isChecked());
    QTest::mouseClick(control<QPushButton>(view, "pbAccept"), Qt::LeftButton);
    QTRY_VERIFY(!view->findChildren<PrintSearchDialog*>().isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!view->findChild<PrintSearchDialog*>()->isVisible(), 30000);
    QCOMPARE(resultSerials(view), kUsb);

    // Here each row is ticked on its own, not through checkBox_All as in the network step.
    for (const QString& serial : kUsb)
        QTest::keyClick(rowCheckBox(view, serial), Qt::Key_Space);
    QVERIFY(accessibleAction(button(view, "pushButtonAddAll"), QAccessibleActionInterface::pressAction()));
    QTRY_VERIFY(!view->isVisible());

    const QMap<QString, QString> connections = iniValues("strPrintConnect");
    // The network printers of the previous step stay: 11 + 2 = 13 groups.
    QCOMPARE(connections.size(), kNetworkFound.size() + kUsb.size());
    for (const QString& serial : kUsb)
        QCOMPARE(connections.value(serial), QString("USB"));
    QTRY_COMPARE_WITH_TIMEOUT(iniValues("strPrintVersion").value("DEMO-USB-02"), QString("1.0.0"), 30000);
}

void DemoRoadTest::detectFirmware()
{
    // Every printer in print.ini is ticked, so detection covers all of them.
    tickAllPages();
    QPushButton* detect = button(m_view.get(), "pbFWCheck");
    QTRY_VERIFY(detect->isEnabled());
    BoxAnswerer answerer;
    QVERIFY(accessibleAction(detect, QAccessibleActionInterface::pressAction()));
    // Reads print.ini afresh at each call, so the polls see new states.
    const auto states = [this] { return iniValues("strUpgradeState"); };
    const auto detecting = [this] {
        const auto dialogs = m_view->findChildren<loadingDialogView*>();
        return std::any_of(dialogs.cbegin(), dialogs.cend(), [](QWidget* d) { return d->isVisible(); });
    };
    // Either the detection dialog is showing or DEMO-NET-01 is already upgradable, so a detection
    // too quick to be seen does not stall the wait.
    QTRY_VERIFY(detecting() || states().value("DEMO-NET-01").toInt() == UpgradeState::Upgradable);
    // Detection counts as over once no loading dialog and no modal widget remain.
    QTRY_VERIFY_WITH_TIMEOUT(!detecting() && QApplication::activeModalWidget() == nullptr, 60000);

    // DEMO-HANGUP is in the catalogue, so it is upgradable like the others; its failure only shows
    // in the upgrade step.
    for (const QString& serial : kUpgraded + QStringList{"DEMO-HANGUP"})
        QCOMPARE(states().value(serial).toInt(), int(UpgradeState::Upgradable));
    QCOMPARE(states().value("DEMO-NET-05").toInt(), int(UpgradeState::LatestVersion));
    // Unknown to the service: no new firmware.
    QVERIFY(states().value("DEMO-NET-10").toInt() != int(UpgradeState::Upgradable));

    // The first page as the user sees it now, and the release of one printer.
    QPushButton* first = button(m_view.get(), "pbFirstPage");
    // Back to page one before looking for an upgradable row and taking the screenshot.
    if (first->isEnabled())
        QTest::mouseClick(first, Qt::LeftButton);
    QTableWidget* table = tableOf(m_view.get());
    // Returns the first row whose state column reads "Upgradable", or -1 when no row on this page
    // does.
    const auto upgradableRow = [table] {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, PrinterTablePresenter::StateColumn)->text() == "Upgradable")
                return row;
        }
        return -1;
    };
    QTRY_VERIFY(upgradableRow() >= 0);
    shoot(m_view.get(), "main-table.png");

    bool informationShown = false;
    QStringList information;
    // Set up before the click below, since that click opens the dialog; the handler reads every
    // filled cell of its table, takes the screenshot and closes the dialog with Escape.
    whenModalShown([&](QWidget* modal) {
        informationShown = true;
        if (auto* details = modal->findChild<QTableWidget*>()) {
            for (int row = 0; row < details->rowCount(); ++row) {
                for (int column = 0; column < details->columnCount(); ++column) {
                    if (details->item(row, column))
                        information << details->item(row, column)->text();
                }
            }
        }
        shoot(modal, "firmware-information.png");
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    QTableWidgetItem* newVersion = table->item(upgradableRow(), PrinterTablePresenter::NewVersionColumn);
    QCOMPARE(newVersion->text(), QString("1.0.1"));
    // Clicking the new-version cell of that row opens the release information.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(newVersion).center());
    QTRY_VERIFY(informationShown);
    // The release the service described.
    QVERIFY2(information.contains("2026-11-20 09:00:00"), qPrintable(information.join(" | ")));
    QVERIFY2(information.contains("Faster wake-up"), qPrintable(information.join(" | ")));
}

void DemoRoadTest::upgradeWithFailures()
{
    // Still ticked from the detection.
    QPushButton* upgrade = button(m_view.get(), "pbUpgrade");
    QVERIFY(upgrade->isEnabled());
    BoxAnswerer answerer;
    QTest::mouseClick(upgrade, Qt::LeftButton);
    // A QPointer turns null when the dialog is deleted, so the later checks do not touch a freed
    // widget.
    QPointer<QWidget> dialog;
    // The assignment inside the poll keeps the modal widget once it is the upgrade dialog.
    QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<loadingDialogForUpgrade*>(QApplication::activeModalWidget())),
                             30000);
    QCOMPARE(accessibleName(dialog), QString("Upgrade progress"));
    // Taken at once; the shot below overwrites the same file if the dialog is still up when images
    // arrive.
    shoot(dialog, "upgrade-progress.png");
    // Again once the first images have arrived, if the dialog is still up.
    QTRY_VERIFY_WITH_TIMEOUT(!printerSimImages(m_printerState.path(), "DEMO-NET-01").isEmpty() ||
                                 !printerSimImages(m_printerState.path(), "DEMO-NET-02").isEmpty(),
                             60000);
    if (dialog && dialog->isVisible())
        shoot(dialog, "upgrade-progress.png");
    // What the dialog shows each printer ending with, read at every change of its list.
    auto* list = dialog->findChild<QListWidget*>();
    QVERIFY(list);
    QStringList rows;
    // Keeps a sorted snapshot of the rows at each change, so the last state is still known after
    // the dialog closes or is deleted.
    const auto readRows = [&rows, list] {
        rows.clear();
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        rows.sort();
    };
    connect(list->model(), &QAbstractItemModel::dataChanged, this, readRows);
    connect(list->model(), &QAbstractItemModel::rowsInserted, this, readRows);
    // Up to two minutes for the whole upgrade to finish.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.isNull() || !dialog->isVisible(), 120000);
    // filter matches by substring: DEMO-NET-01 to 04 and 06 to 09 here, the two USB printers
    // below.
    const QStringList network = kUpgraded.filter("DEMO-NET");
    const QStringList usb = kUpgraded.filter("DEMO-USB");
    const auto rowsOf = [&rows](const QStringList& serials) {
        QStringList matching;
        for (const QString& row : rows) {
            // The serial is the row's first space-separated word, for example "DEMO-NET-01" from
            // "DEMO-NET-01  Latest version".
            if (serials.contains(row.section(' ', 0, 0)))
                matching << row;
        }
        return matching;
    };
    // Builds the expected rows with two spaces between serial and text, sorted like the rows.
    const auto endingWith = [](const QStringList& serials, const QString& text) {
        QStringList lines;
        for (const QString& serial : serials)
            lines << serial + "  " + text;
        lines.sort();
        return lines;
    };
    // Sorted again after joining, since rowsOf keeps the sorted order of rows.
    QStringList expectedRows = endingWith(network, "Latest version") + endingWith({"DEMO-HANGUP"}, "Upgrade failed");
    expectedRows.sort();
    QCOMPARE(rowsOf(network + QStringList{"DEMO-HANGUP"}), expectedRows);
    QCOMPARE(rowsOf(usb), endingWith(usb, "Latest version"));

    // Back with the new firmware and stored as such; the one that hung up keeps the old.
    const auto versions = [this] { return iniValues("strPrintVersion"); };
    const auto states = [this] { return iniValues("strUpgradeState"); };
    // Polled per printer, since the stored versions and states may land after the dialog closes.
    for (const QString& serial : network + usb) {
        QTRY_COMPARE_WITH_TIMEOUT(versions().value(serial), QString("1.0.1"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(states().value(serial).toInt(), int(UpgradeState::LatestVersion), 20000);
    }
    QCOMPARE(versions().value("DEMO-HANGUP"), QString("1.0.0"));
    QCOMPARE(states().value("DEMO-HANGUP").toInt(), int(UpgradeState::UpgradeFailed));

    // The printers hold the service's image; the one that hung up only a piece.
    const QString fullImage = sha256Of(m_firmware);
    for (const QString& serial : network) {
        const QJsonArray images = printerSimImages(m_printerState.path(), serial);
        QVERIFY2(!images.isEmpty(), qPrintable(serial));
        QCOMPARE(images.last().toObject().value("sha256").toString(), fullImage);
    }
    // DEMO-NET-05, at the latest version since detection, received no image.
    QVERIFY(printerSimImages(m_printerState.path(), "DEMO-NET-05").isEmpty());
    QVERIFY(!printerSimImages(m_printerState.path(), "DEMO-HANGUP").isEmpty());
    // None of DEMO-HANGUP's images is the full file.
    for (const QJsonValue& image : printerSimImages(m_printerState.path(), "DEMO-HANGUP"))
        QVERIFY(image.toObject().value("sha256").toString() != fullImage);

    // Each upgraded printer's result went back to the service as taken (9000).
    QMap<QString, int> reported;
    // Rebuilds the serial-to-progress map from the service's state at each call; a serial reported
    // twice keeps its last value.
    const auto readReports = [&] {
        reported.clear();
        for (const QJsonValue& report : m_service->state().value("progress").toArray())
            reported.insert(report.toObject().value("sn").toString(), report.toObject().value("progress").toInt());
        return reported.size();
    };
    // Waits for at least one report per upgraded printer before the values are compared.
    QTRY_VERIFY_WITH_TIMEOUT(readReports() >= network.size() + usb.size(), 20000);
    for (const QString& serial : network + usb)
        QCOMPARE(reported.value(serial), 9000);
}

void DemoRoadTest::screenshotsWereMade()
{
    for (const QString& name : kScreenshots) {
        QImageReader reader(QDir(m_shotsDir).filePath(name));
        QCOMPARE(reader.format(), QByteArray("png"));
        // A null image means the file was missing or could not be decoded.
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(name));
        QVERIFY2(image.width() >= 300 && image.height() >= 150, qPrintable(name));
        QVERIFY2(image.width() <= 4000 && image.height() <= 4000, qPrintable(name));
    }
}

int main(int argc, char** argv)
{
    // Done before the QApplication exists, so the USB printers of DEMO_USB_PRINTERS are emulated
    // for the whole run; initTestCase strips LD_PRELOAD only from the simulators it starts.
    UsbSim::relaunchUnderSimulator(argc, argv, DEMO_USB_PRINTERS);
    QApplication app(argc, argv);
    DemoRoadTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_demoroad.moc"
