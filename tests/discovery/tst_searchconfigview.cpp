// The search view as a user meets it: the real window offscreen, driven by
// mouse, keyboard and the accessibility interface, searching printers of
// printer-sim and Debian's snmpd that accept only credentials other than the
// defaults. Runs in a network namespace of its own (root), with a veth pair
// for the broadcast search.

#include "DiscoveryTestSupport.h"
#include "LogCapture.h"
#include "NetNamespace.h"
#include "PrintSearchDialog.h"
#include "PrinterRegistry.h"
#include "SearchViewTestSupport.h"
#include "SimulatedPrinters.h"
#include "SnmpClass.h"

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

using namespace SearchViewTest;

namespace {
// The five credentials every simulated printer and snmpd accept, in the order community1,
// community2, user, authPass, privPass. configure types them into the view, and
// rangeSearchAddsTicked checks that none of the four secrets shows up in the log.
const DiscoveryTest::Credentials kCredentials{"c150-one", "c150-two", "tivora150", "auth-150-pass", "priv-150-pass"};

const char kSimConfig[] = R"({
  "defaults": {"v1Community": "c150-one", "v2cCommunity": "c150-two", "v3User": "tivora150",
               "v3AuthPass": "auth-150-pass", "v3PrivPass": "priv-150-pass"},
  "printers": [
    {"address": "127.150.1.2", "serial": "SN-150-A"},
    {"address": "127.150.1.5", "serial": "SN-150-B"},
    {"address": "127.150.1.7", "serial": "SN-150-S", "faults": ["silent"]},
    {"address": "127.150.1.9", "serial": "SN-150-C"},
    {"address": "127.150.1.11", "serial": "<b>SN-150-X</b>"},
    {"address": "10.150.0.6", "serial": "SN-150-BC"}
  ]})";
// Lies outside 127.150.1.x, so the range searches never reach snmpd; only fixedAddress targets it.
const char kSnmpdAddress[] = "127.150.2.3";
const QStringList kRangeSerials{"SN-150-A", "SN-150-B", "SN-150-C", "<b>SN-150-X</b>"};

// Bit flags so that versions can be OR'd into one int for data rows, e.g. V1 | V2 = 3; V3 takes 4
// so no two flags overlap.
enum Version
{
    V1 = 1,
    V2 = 2,
    V3 = 4,
};

// Object names of the four fixed-address part fields, first to last, handed to typeAddress the
// same way as kStartParts and kEndParts for the range.
const char* const kFixedParts[] = {"lineEdit1", "lineEdit2", "lineEdit3", "lineEdit4"};
} // namespace

// Each private slot is one test. initTestCase builds the network and starts the printers once for
// all tests, and init rewrites print.ini before every test function and data row, so one test's
// additions never reach the next.
class TestSearchConfigView : public QObject
{
    Q_OBJECT
private:
    // Started in initTestCase and stopped in cleanupTestCase; every test searches the same running
    // printers.
    SimulatedPrinters m_printers;
    // Held by pointer so the directory is only created once initTestCase has passed its namespace
    // check; it keeps print.ini alive for the whole run.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Path of print.ini, given to every view and to the PrinterRegistry so they share the same
    // file.
    QString m_ini;

    // Removing the file first drops keys left by earlier tests. QSettings writes to disk when it
    // goes out of scope at the end. Groups are numbered from 1. writeIni(1000) writes count 1000
    // plus PRINT_1000 with serial FILLER-1000. writeIni(2000000000) writes the count alone,
    // because it exceeds 1000. writeIni(1, {{sn, conn}}) writes PRINT_1 and no filler.
    void writeIni(int count, const QList<QPair<QString, QString>>& printers = {})
    {
        QFile::remove(m_ini);
        QSettings ini(m_ini, QSettings::IniFormat);
        ini.setValue("PRINTNUM/count", count);
        for (int i = 0; i < printers.size(); ++i) {
            ini.setValue(QString("PRINT_%1/strPrintSN").arg(i + 1), printers[i].first);
            ini.setValue(QString("PRINT_%1/strPrintConnect").arg(i + 1), printers[i].second);
        }
        // The count's own group, so that the registry takes the count as it stands.
        if (count > printers.size() && count <= 1000)
            ini.setValue(QString("PRINT_%1/strPrintSN").arg(count), QString("FILLER-%1").arg(count));
    }
    // Opens a new QSettings on every call, so it reads what the view or the registry has written
    // to disk. A missing key gives an empty string.
    QString iniValue(const QString& key) const { return QSettings(m_ini, QSettings::IniFormat).value(key).toString(); }

    // The view has no parent, so it is a top-level window reading m_ini. QVERIFY returns from its
    // enclosing function, which must return void, so it sits in a lambda. A failure is still
    // recorded while openView goes on to return the view.
    std::unique_ptr<SearchConfigView> openView()
    {
        auto view = std::make_unique<SearchConfigView>(nullptr, m_ini);
        view->show();
        view->activateWindow();
        [&view] { QVERIFY(QTest::qWaitForWindowActive(view.get())); }();
        return view;
    }

    // Types into a field after emptying it with its clear button.
    static void retype(QWidget* view, const char* field, const QString& text)
    {
        // Each clear button is matched to its field by accessible name: "Clear " plus the field's
        // name, e.g. "Clear SNMPv1 community" for lineEdit_Snmpv1Name. Only a visible button is
        // clicked, because a button hides once its field is empty. An already-empty field passes
        // the QCOMPARE without any click, so validation can use retype with an empty text to empty
        // a field.
        auto* edit = control<QLineEdit>(view, field);
        const auto clearButtons = view->findChildren<QPushButton*>();
        for (QPushButton* button : clearButtons) {
            if (accessibleName(button) == "Clear " + accessibleName(edit) && button->isVisible())
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(edit->text(), QString());
        QTest::keyClicks(edit, text);
    }
    static void setChecked(QWidget* view, const char* name, bool checked)
    {
        // Space toggles the box, so it is only pressed when the state differs; the check goes
        // through the keyboard path a user would take.
        auto* box = control<QAbstractButton>(view, name);
        if (box->isChecked() != checked)
            QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(box->isChecked(), checked);
    }
    // Versions and credentials of the test printers; time-out 1 s, one try.
    static void configure(QWidget* view, int versions, const DiscoveryTest::Credentials& credentials = kCredentials)
    {
        // versions & V1 gives 0 or the flag's value, and the bool parameter turns that into
        // unticked or ticked. One retry and a one-second timeout keep the wait for the silent
        // printer short. Both community fields are always typed; the SNMPv3 fields only when V3 is
        // asked for.
        setChecked(view, "checkBox_Snmpv1", versions & V1);
        setChecked(view, "checkBox_Snmpv2", versions & V2);
        setChecked(view, "checkBox_Snmpv3", versions & V3);
        typeSpinBox(view, "spinBox_SnmpRetries", 1);
        typeSpinBox(view, "spinBox_SnmpTimeout", 1);
        retype(view, "lineEdit_Snmpv1Name", credentials.community1);
        retype(view, "lineEdit_Snmpv2Name", credentials.community2);
        if (versions & V3) {
            retype(view, "lineEdit_Snmpv3UserName", credentials.user);
            retype(view, "lineEdit_Snmpv3Password", credentials.authPass);
            retype(view, "lineEdit_Snmpv3PrivateKey", credentials.privPass);
        }
    }
    static void searchRange(QWidget* view, const QString& start, const QString& end)
    {
        // The range radio button goes first because the range part fields start disabled
        // (namesAndDefaults checks lineEdit1_2). The click on "OK" then starts the search at once.
        QTest::mouseClick(control<QRadioButton>(view, "radioButton_AddressRange"), Qt::LeftButton);
        typeAddress(view, kStartParts, start);
        typeAddress(view, kEndParts, end);
        QTest::mouseClick(control<QPushButton>(view, "pbAccept"), Qt::LeftButton);
    }
    // Result rows are found by accessible names of the form "Select <serial>"; mid(7) drops the 7
    // characters of "Select ". checkBox_All is skipped, since its name "Select All" would
    // otherwise add "All". Sorting makes the result independent of the order in which printers
    // answered.
    static QStringList rowSerials(QWidget* view)
    {
        QStringList serials;
        for (QCheckBox* box : view->findChildren<QCheckBox*>()) {
            const QString name = accessibleName(box);
            if (name.startsWith("Select ") && box->objectName() != "checkBox_All")
                serials.append(name.mid(7));
        }
        serials.sort();
        return serials;
    }
    static bool searchDialogOpen(QWidget* view)
    {
        // findChildren searches all descendants, so a progress dialog anywhere under the view
        // counts, but only while it is visible.
        const auto dialogs = view->findChildren<PrintSearchDialog*>();
        return std::any_of(dialogs.cbegin(), dialogs.cend(), [](PrintSearchDialog* d) { return d->isVisible(); });
    }
    // The tests expect index 0 before a search or after a failed check, and 1 once a search has
    // started.
    static int page(QWidget* view) { return view->findChild<QStackedWidget*>()->currentIndex(); }

private slots:
    void initTestCase()
    {
        // main relaunches the process in a namespace; if that did not happen, every test here is
        // skipped rather than failing.
        if (!NetNamespace::inNamespace())
            QSKIP("printer-sim and snmpd bind port 161 in a network namespace: run as root");
        using NetNamespace::run;
        // The loopback device starts down in a new namespace; the printers at 127.150.x.x need it
        // up.
        QVERIFY(run({"link", "set", "lo", "up"}));
        // A veth pair gives a real interface with a broadcast address, which loopback cannot offer
        // to the broadcast search.
        QVERIFY(run({"link", "add", "tv150", "type", "veth", "peer", "name", "tv150p"}));
        for (const char* host : {"1", "6"})
            QVERIFY(run({"addr", "add", QString("10.150.0.%1/25").arg(host), "brd", "+", "dev", "tv150"}));
        for (const char* link : {"tv150", "tv150p"})
            QVERIFY(run({"link", "set", link, "up"}));
        // Besides the sim config, snmpd gets its address, its serial SN-150-D and the same
        // credentials.
        m_printers.start(kSimConfig, kSnmpdAddress, "SN-150-D", kCredentials);
        m_dir = std::make_unique<QTemporaryDir>();
        m_ini = m_dir->filePath("print.ini");
    }
    // Count 0 and no groups: nothing is registered at the start of any test.
    void init() { writeIni(0); }
    void cleanupTestCase() { m_printers.stop(); }

    // Every control carries its visible text or its label's; the defaults
    // come from print.ini's "SnmpDefaults" where it has them.
    void namesAndDefaults()
    {
        {
            // The inner block destroys this QSettings, and so writes the file, before the view
            // reads it.
            QSettings ini(m_ini, QSettings::IniFormat);
            ini.setValue("SnmpDefaults/Snmpv2Community", "site-v2");
        }
        // Only the SNMPv2 community is overridden in print.ini; every other setting checked below
        // comes from the view's own defaults.
        auto view = openView();
        const QMap<QString, QString> names{
            {"radioButton_USB", "USB search"},
            {"radioButton_IP", "IP search"},
            {"radioButton_AddressRange", "IP address range search"},
            {"radioButton_SpecifiedAddress", "Fixed IP search"},
            {"checkBox_Snmpv1", "SNMPv1"},
            {"checkBox_Snmpv2", "SNMPv2"},
            {"checkBox_Snmpv3", "SNMPv3"},
            {"spinBox_SnmpRetries", "SNMP search retry count"},
            {"spinBox_SnmpTimeout", "SNMP search timeout time (seconds)"},
            {"lineEdit_Snmpv1Name", "SNMPv1 community"},
            {"lineEdit_Snmpv2Name", "SNMPv2 community"},
            {"lineEdit_Snmpv3UserName", "SNMPv3 user name"},
            {"lineEdit_Snmpv3Password", "SNMPv3 password"},
            {"lineEdit_Snmpv3PrivateKey", "SNMPv3 private key"},
            {"pushButton_clear", "Clear SNMPv1 community"},
            {"pushButton_clear_snmpv2", "Clear SNMPv2 community"},
            {"pushButton_clear_snmpv3UN", "Clear SNMPv3 user name"},
            {"pushButton_clear_snmpv3PWD", "Clear SNMPv3 password"},
            {"pushButton_clear_snmpv3Key", "Clear SNMPv3 private key"},
            {"pbAccept", "OK"},
            {"pushButtonPrinterSearch", "Search"},
            {"pushButtonAddAll", "Add"},
            {"checkBox_All", "Select All"},
            {"widget_printers", "Found printers"},
            {"lineEdit1", "Fixed address part 1"},
            {"lineEdit4", "Fixed address part 4"},
            {"lineEdit2_2", "Range start part 2"},
            {"lineEdit3_3", "Range end part 3"},
        };
        // Object names are plain ASCII, so toLatin1 suffices. QVERIFY2 names the control that was
        // not found before accessibleName is called on it.
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            QWidget* widget = control<QWidget>(view.get(), it.key().toLatin1().constData());
            QVERIFY2(widget, qPrintable(it.key()));
            QCOMPARE(accessibleName(widget), it.value());
        }
        // The close button has no object name in the table above, so it is looked up by its
        // accessible name.
        const auto closeButtons = view->findChildren<QPushButton*>();
        QVERIFY(std::any_of(closeButtons.cbegin(), closeButtons.cend(),
                            [](QPushButton* b) { return accessibleName(b) == "Close"; }));

        const PRINTER_SNMP_INFO settings = view->currentSettings();
        QCOMPARE(settings.strSnmpv1CommunityName, QString("public"));
        QCOMPARE(settings.strSnmpv2CommunityName, QString("site-v2"));
        QCOMPARE(settings.strSnmpv3UserName, QString("Snmpv3_user"));
        QCOMPARE(settings.strSnmpv3Password, QString("chwch4_fdkr_vvi_5294"));
        QCOMPARE(settings.strSnmpv3PrivateKey, QString("kyoqa4_bjqa_cnr_7803"));
        QCOMPARE(settings.iRetries, 3);
        QCOMPARE(settings.iTimeout, 1);
        // By default only SNMPv1 is ticked; the SNMPv2 community still takes the print.ini value
        // even though v2 is off.
        QVERIFY(settings.Snmpv1_Enable && !settings.Snmpv2_Enable && !settings.Snmpv3_Enable);
        QVERIFY(control<QRadioButton>(view.get(), "radioButton_IP")->isChecked());
        QVERIFY(control<QRadioButton>(view.get(), "radioButton_SpecifiedAddress")->isChecked());
        // Range fields stay disabled while the fixed-address search is selected.
        QVERIFY(!control<QLineEdit>(view.get(), "lineEdit1_2")->isEnabled());
        QVERIFY(!control<QPushButton>(view.get(), "pushButtonAddAll")->isEnabled());
        QCOMPARE(page(view.get()), 0);
        QCOMPARE(control<QLineEdit>(view.get(), "lineEdit_Snmpv1Name")->placeholderText(), QString("Input"));

        // Pass phrases are masked; their text is what was typed.
        for (const char* name : {"lineEdit_Snmpv3Password", "lineEdit_Snmpv3PrivateKey"})
            QCOMPARE(control<QLineEdit>(view.get(), name)->echoMode(), QLineEdit::Password);
        QCOMPARE(control<QLineEdit>(view.get(), "lineEdit_Snmpv1Name")->echoMode(), QLineEdit::Normal);

        // A clear button is there only while its field holds text.
        auto* clear = control<QPushButton>(view.get(), "pushButton_clear");
        QVERIFY(clear->isVisible());
        QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(control<QLineEdit>(view.get(), "lineEdit_Snmpv1Name")->text().isEmpty());
        QVERIFY(!clear->isVisible());
    }

    // The part fields as input rules: what typing leaves in them.
    void fieldRules_data()
    {
        // A row names a field, the keys typed one at a time, and what must remain. Each keystroke
        // is accepted or refused on its own: in the first range-start part, "256" keeps "25"
        // because the third digit would exceed 255. A leading 0 is refused in the first and last
        // parts, and 255 is refused in the last part, while 254 is kept. A middle part takes 0 but
        // nothing after it.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("first part 0") << "lineEdit1_2"
                                      << "0"
                                      << "";
        QTest::newRow("first part 255") << "lineEdit1_2"
                                        << "255"
                                        << "255";
        QTest::newRow("first part 256") << "lineEdit1_2"
                                        << "256"
                                        << "25";
        QTest::newRow("middle part 0") << "lineEdit2_2"
                                       << "0"
                                       << "0";
        QTest::newRow("middle part 07") << "lineEdit2_2"
                                        << "07"
                                        << "0";
        QTest::newRow("last part 255") << "lineEdit4_2"
                                       << "255"
                                       << "25";
        QTest::newRow("last part 254") << "lineEdit4_2"
                                       << "254"
                                       << "254";
        QTest::newRow("last part 0") << "lineEdit4_2"
                                     << "0"
                                     << "";
        QTest::newRow("letters in a part") << "lineEdit3_2"
                                           << "1a2"
                                           << "12";
        // Punctuation is kept in communities, but space and tilde are dropped. A 101-character
        // input is cut to 100.
        QTest::newRow("community punctuation") << "lineEdit_Snmpv1Name"
                                               << "a-Z_9!@#$%^&*()+=[]{}|;:'\",.<>/?\\"
                                               << "a-Z_9!@#$%^&*()+=[]{}|;:'\",.<>/?\\";
        QTest::newRow("community space and tilde") << "lineEdit_Snmpv1Name"
                                                   << "a b~c"
                                                   << "abc";
        QTest::newRow("community 101 characters") << "lineEdit_Snmpv1Name" << QString(101, 'x') << QString(100, 'x');
    }
    void fieldRules()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        auto view = openView();
        // The range radio button enables the range part fields listed in the data. clear() empties
        // the field without keystrokes, so only the typed text decides what remains.
        QTest::mouseClick(control<QRadioButton>(view.get(), "radioButton_AddressRange"), Qt::LeftButton);
        auto* edit = control<QLineEdit>(view.get(), field.toLatin1().constData());
        edit->clear();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), kept);
    }

    // Typing an address moves from part to part: after three digits, on ".",
    // and with Right at a part's end or Left at its start.
    void addressFocus()
    {
        auto view = openView();
        auto* first = control<QLineEdit>(view.get(), "lineEdit1");
        QTest::mouseClick(first, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), first);
        // typeIntoFocus sends each key to whatever widget has focus at that moment, so the test
        // follows the view's own focus moves from part to part.
        typeIntoFocus("127.150.1.22");
        QStringList parts;
        for (const char* name : kFixedParts)
            parts.append(control<QLineEdit>(view.get(), name)->text());
        QCOMPARE(parts, QStringList({"127", "150", "1", "22"}));
        auto* last = control<QLineEdit>(view.get(), "lineEdit4");
        QCOMPARE(QApplication::focusWidget(), last);
        // Both parts share one parent frame whose style sheet shows the focus colour while a part
        // of that address has focus.
        QVERIFY(last->parentWidget()->styleSheet().contains("#4392FF"));
        QVERIFY(first->parentWidget()->styleSheet().contains("#4392FF"));

        // Home puts the cursor at the start of part 4. Left there moves focus to part 3 with its
        // cursor at 1, the end of its text "1". Right at that end goes back to part 4.
        QTest::keyClick(last, Qt::Key_Home);
        QTest::keyClick(last, Qt::Key_Left);
        auto* third = control<QLineEdit>(view.get(), "lineEdit3");
        QCOMPARE(QApplication::focusWidget(), third);
        QCOMPARE(third->cursorPosition(), 1);
        QTest::keyClick(third, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), last);

        // A pasted text with a dot loses it and hands on the focus.
        auto* start = control<QLineEdit>(view.get(), "lineEdit1_2");
        QTest::mouseClick(control<QRadioButton>(view.get(), "radioButton_AddressRange"), Qt::LeftButton);
        start->setFocus();
        // "10" has only two digits, so no automatic move happens; the period alone hands focus on
        // and is not kept.
        QTest::keyClicks(start, "10");
        QTest::keyClick(start, Qt::Key_Period);
        QCOMPARE(start->text(), QString("10"));
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(view.get(), "lineEdit2_2"));
        // Focus has left the fixed address, so its frame has switched to the other colour.
        QVERIFY(last->parentWidget()->styleSheet().contains("#D4D4D4"));
    }

    // Opened over a main window: modal and centred. Tab walks the page in
    // order, and Return in a field starts the search.
    void keyboardAndPlacement()
    {
        // A real parent window of known geometry, so the centring can be measured against it.
        QWidget mainWindow;
        mainWindow.setGeometry(100, 100, 1000, 600);
        mainWindow.show();
        SearchConfigView view(&mainWindow, m_ini);
        view.showCentredOver(&mainWindow);
        QVERIFY(QTest::qWaitForWindowActive(&view));
        QCOMPARE(view.windowModality(), Qt::ApplicationModal);
        // Up to two pixels, in Manhattan length, are allowed for the rounding in centring.
        QVERIFY((view.frameGeometry().center() - mainWindow.frameGeometry().center()).manhattanLength() <= 2);

        auto* range = control<QRadioButton>(&view, "radioButton_AddressRange");
        QTest::mouseClick(range, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), range);
        QStringList order;
        // Nine Tabs from the range radio button: the four start parts, the four end parts, then
        // "OK".
        for (int i = 0; i < 9; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order.append(QApplication::focusWidget()->objectName());
        }
        QCOMPARE(order, QStringList({"lineEdit1_2", "lineEdit2_2", "lineEdit3_2", "lineEdit4_2", "lineEdit1_3",
                                     "lineEdit2_3", "lineEdit3_3", "lineEdit4_3", "pbAccept"}));

        QSignalSpy started(&view, &SearchConfigView::startNetSnmpSearch);
        configure(&view, V2);
        typeAddress(&view, kStartParts, "127.150.1.1");
        typeAddress(&view, kEndParts, "127.150.1.3");
        QTest::keyClick(control<QLineEdit>(&view, "lineEdit4_3"), Qt::Key_Return);
        QCOMPARE(started.count(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!searchDialogOpen(&view) && view.rowCount() == 1, 20000);
    }

    // Closing, by the close button or Escape, says so once; the main window
    // then resumes status polling, which the view's end must not stop again.
    void closing_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("close button") << false;
        QTest::newRow("Escape") << true;
    }
    void closing()
    {
        QFETCH(bool, byEscape);
        auto view = openView();
        // Plays the main window's part: it resumes polling by clearing the stop flag when the view
        // reports closing.
        connect(view.get(), &SearchConfigView::set_ClosePrintSearchWindow_SIGNAL,
                [] { SnmpClass::setStopFlag(false); });
        // The spy proves the close signal is emitted exactly once for each way of closing.
        QSignalSpy closed(view.get(), &SearchConfigView::set_ClosePrintSearchWindow_SIGNAL);
        if (byEscape) {
            QTest::keyClick(view.get(), Qt::Key_Escape);
        } else {
            const auto buttons = view->findChildren<QPushButton*>();
            auto close = std::find_if(buttons.cbegin(), buttons.cend(),
                                      [](QPushButton* b) { return accessibleName(b) == "Close"; });
            QVERIFY(close != buttons.cend());
            QTest::mouseClick(*close, Qt::LeftButton);
        }
        QVERIFY(!view->isVisible());
        QCOMPARE(closed.count(), 1);
        // Destroying the view comes after the flag was cleared, so the check below fails if
        // destruction sets the stop flag again.
        view.reset();
        QVERIFY(!SnmpClass::stopFlag());
    }

    // The checks of "OK" in their order; the first failure is the only
    // message and nothing starts.
    void validation_data()
    {
        // "emptied" names a field to clear before "OK"; "first" and "last" are the start and end
        // addresses, with "last" used only for a range.
        QTest::addColumn<int>("versions");
        QTest::addColumn<bool>("range");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        const QString version = "Please select at least one SNMP version";
        const QString address = "Please enter the correct IP address";
        const QString outOfRange = "The IP address you entered is out of range, and the maximum number of IPs "
                                   "supported is 1000";
        // The version check comes first: no version and no address gives only the version message.
        QTest::newRow("no version, no address") << 0 << false << ""
                                                << ""
                                                << "" << version;
        QTest::newRow("fixed first part empty") << int(V1) << false << ".150.1.2"
                                                << ""
                                                << "" << address;
        QTest::newRow("fixed fourth part empty") << int(V1) << false << "127.150.1."
                                                 << ""
                                                 << "" << address;
        QTest::newRow("range start first part empty") << int(V2) << true << ".150.1.2"
                                                      << "127.150.1.9"
                                                      << "" << address;
        QTest::newRow("range end fourth part empty") << int(V2) << true << "127.150.1.2"
                                                     << "127.150.1."
                                                     << "" << address;
        // The address is checked before the communities: with no address and an empty community,
        // only the address message appears.
        QTest::newRow("address before community") << int(V1) << false << ""
                                                  << ""
                                                  << "lineEdit_Snmpv1Name" << address;
        // Communities are checked for the enabled versions in order, so an empty v1 community wins
        // over the filled v2 one.
        QTest::newRow("v1 community empty") << int(V1 | V2) << false << "127.150.1.2"
                                            << ""
                                            << "lineEdit_Snmpv1Name"
                                            << "SNMPV1 configuration information cannot be empty";
        QTest::newRow("v2 community empty") << int(V1 | V2) << false << "127.150.1.2"
                                            << ""
                                            << "lineEdit_Snmpv2Name"
                                            << "SNMPV2 configuration information cannot be empty";
        QTest::newRow("v3 password empty") << int(V3) << false << "127.150.1.2"
                                           << ""
                                           << "lineEdit_Snmpv3Password"
                                           << "SNMPV3 configuration information cannot be empty";
        QTest::newRow("v3 private key empty") << int(V2 | V3) << false << "127.150.1.2"
                                              << ""
                                              << "lineEdit_Snmpv3PrivateKey"
                                              << "SNMPV3 configuration information cannot be empty";
        // Start after end counts as out of range, like too many addresses.
        QTest::newRow("start above end") << int(V1) << true << "127.150.1.9"
                                         << "127.150.1.2"
                                         << "" << outOfRange;
        // .1.2 to .5.2 covers 4 × 256 + 1 = 1025 addresses, one group of 256 per step in the third
        // part plus the end itself, which exceeds 1000.
        QTest::newRow("over 1000 addresses") << int(V1) << true << "127.150.1.2"
                                             << "127.150.5.2"
                                             << "" << outOfRange;
    }
    void validation()
    {
        QFETCH(int, versions);
        QFETCH(bool, range);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        auto view = openView();
        setChecked(view.get(), "checkBox_Snmpv1", versions & V1);
        setChecked(view.get(), "checkBox_Snmpv2", versions & V2);
        setChecked(view.get(), "checkBox_Snmpv3", versions & V3);
        // An empty emptied name means the community and v3 fields keep their defaults.
        if (!emptied.isEmpty())
            retype(view.get(), emptied.toLatin1().constData(), QString());
        if (range) {
            QTest::mouseClick(control<QRadioButton>(view.get(), "radioButton_AddressRange"), Qt::LeftButton);
            typeAddress(view.get(), kStartParts, first);
            typeAddress(view.get(), kEndParts, last);
        } else {
            typeAddress(view.get(), kFixedParts, first);
        }
        // Neither the address search nor the broadcast search may start on a failed check.
        QSignalSpy started(view.get(), &SearchConfigView::startNetSnmpSearch);
        QSignalSpy broadcast(view.get(), &SearchConfigView::startUSBOrBroadcastSearch);
        // Created before the click, so it is in place when the message box opens; texts() returns
        // what it saw.
        BoxAnswerer answerer;
        QTest::mouseClick(control<QPushButton>(view.get(), "pbAccept"), Qt::LeftButton);
        QCOMPARE(answerer.texts(), QStringList{message});
        QCOMPARE(started.count() + broadcast.count(), 0);
        QCOMPARE(page(view.get()), 0);
        // The view's dimming mask must be hidden again after the message.
        QVERIFY(!view->findChild<QWidget*>("dimmingMask")->isVisible());
    }

    // A range over the simulated printers, per SNMP version with the
    // printers' own credentials: the answering printers arrive once each,
    // two are ticked (by the accessibility interface and the mouse) and
    // added to print.ini with their settings.
    void rangeSearchAddsTicked_data()
    {
        // Covers v1 alone, v1 together with v2c, and v3 with its user and both pass phrases.
        QTest::addColumn<int>("versions");
        QTest::newRow("v1") << int(V1);
        QTest::newRow("v1 and v2c") << int(V1 | V2);
        QTest::newRow("v3") << int(V3);
    }
    void rangeSearchAddsTicked()
    {
        QFETCH(int, versions);
        // Captures log output from here on, for the secret checks at the end.
        LogCapture log;
        PrinterRegistry registry(m_ini);
        auto view = openView();
        // Wires "Add" to a registry on m_ini, as a main window would. The first argument of
        // sendAddData is not used here.
        connect(view.get(), &SearchConfigView::sendAddData, view.get(),
                [&registry](QString, QString ip, QString sn, QString model, PRINT_INFORMATION info) {
                    registry.receiveAddData(ip, sn, model, info);
                });
        QSignalSpy closed(view.get(), &SearchConfigView::set_ClosePrintSearchWindow_SIGNAL);
        QSignalSpy finished(view.get(), &SearchConfigView::set_ClosePrintSearchDialog_SINGAL);
        configure(view.get(), versions);
        // The span .1–.12 holds every 127.150.1.x sim printer, including the silent one, which the
        // one-second timeout and single retry make the search give up on.
        searchRange(view.get(), "127.150.1.1", "127.150.1.12");
        // The switch to page 1 and the progress dialog both follow the click directly, before any
        // printer has answered.
        QCOMPARE(page(view.get()), 1);
        QVERIFY(searchDialogOpen(view.get()));
        // set_ClosePrintSearchDialog_SINGAL, spelled as the view spells it, marks the end of the
        // search.
        QVERIFY(finished.wait(30000));
        QTRY_VERIFY(!searchDialogOpen(view.get()));
        QStringList expected = kRangeSerials;
        expected.sort();
        QCOMPARE(rowSerials(view.get()), expected);
        QCOMPARE(view->rowCount(), kRangeSerials.size());
        // A serial number with mark-up shows as the text it is.
        const auto labels = view->findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](QLabel* l) {
            return l->text().contains("<b>SN-150-X</b>") && l->textFormat() == Qt::PlainText;
        }));

        auto* add = control<QPushButton>(view.get(), "pushButtonAddAll");
        QVERIFY(!add->isEnabled());
        // Ticking one row through the accessibility toggle action is enough to enable "Add".
        QVERIFY(accessibleAction(rowCheckBox(view.get(), "SN-150-A"), QAccessibleActionInterface::toggleAction()));
        QVERIFY(add->isEnabled());
        QCheckBox* c = rowCheckBox(view.get(), "SN-150-C");
        // The click lands in the box's centre, so it hits the box itself rather than a row margin.
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() / 2, c->height() / 2));
        QVERIFY(c->isChecked());
        // Two of the four rows are ticked, so Select All stays unticked.
        QVERIFY(!control<QCheckBox>(view.get(), "checkBox_All")->isChecked());
        QVERIFY(accessibleAction(add, QAccessibleActionInterface::pressAction()));

        // Adding closes the view, and that close is signalled exactly once.
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(closed.count(), 1);
        // The registry has written two groups and raised the count from 0 to 2.
        QCOMPARE(iniValue("PRINTNUM/count"), QString("2"));
        // Rows arrive in the order the printers answer; so are they added.
        QMap<QString, QString> groups;
        for (int i = 1; i <= 2; ++i) {
            groups.insert(iniValue(QString("PRINT_%1/strPrintSN").arg(i)),
                          iniValue(QString("PRINT_%1/strPrintConnect").arg(i)));
            // The model name is the one the simulated printers report.
            QCOMPARE(iniValue(QString("PRINT_%1/strPrintModel").arg(i)), QString("TX8820QE"));
        }
        QCOMPARE(groups, (QMap<QString, QString>{{"SN-150-A", "127.150.1.2"}, {"SN-150-C", "127.150.1.9"}}));
        // The community names and pass phrases never reach the log.
        QVERIFY(log.contains("strSnmpv1CommunityName =  \"***\""));
        for (const QByteArray& secret :
             {kCredentials.community1, kCredentials.community2, kCredentials.authPass, kCredentials.privPass}) {
            QVERIFY2(!log.contains(QString::fromLatin1(secret)), secret.constData());
        }
    }

    // Select All ticks and clears every row and with it enables "Add";
    // Return on page 1 searches again with the same settings.
    void selectAllAndSearchAgain()
    {
        auto view = openView();
        QSignalSpy finished(view.get(), &SearchConfigView::set_ClosePrintSearchDialog_SINGAL);
        configure(view.get(), V2);
        // The span .1–.6 holds the printers at .2 and .5, i.e. SN-150-A and SN-150-B.
        searchRange(view.get(), "127.150.1.1", "127.150.1.6");
        QVERIFY(finished.wait(30000));
        QTRY_COMPARE(rowSerials(view.get()), QStringList({"SN-150-A", "SN-150-B"}));
        auto* all = control<QCheckBox>(view.get(), "checkBox_All");
        QTest::keyClick(all, Qt::Key_Space);
        QVERIFY(rowCheckBox(view.get(), "SN-150-A")->isChecked() && rowCheckBox(view.get(), "SN-150-B")->isChecked());
        QVERIFY(control<QPushButton>(view.get(), "pushButtonAddAll")->isEnabled());
        QTest::keyClick(all, Qt::Key_Space);
        QVERIFY(!rowCheckBox(view.get(), "SN-150-A")->isChecked());
        QVERIFY(!control<QPushButton>(view.get(), "pushButtonAddAll")->isEnabled());

        // Select All is ticked once more before searching again, so the test can show that a new
        // search resets it.
        QTest::keyClick(all, Qt::Key_Space);
        // Return on page 1 reruns the search with the settings still in the view.
        QTest::keyClick(view.get(), Qt::Key_Return);
        QVERIFY(searchDialogOpen(view.get()));
        QVERIFY(!all->isChecked() && !all->isEnabled());
        QVERIFY(finished.wait(30000));
        QTRY_COMPARE(rowSerials(view.get()), QStringList({"SN-150-A", "SN-150-B"}));
        // Two found, not four: the second search replaces the first search's results instead of
        // adding to them.
        QCOMPARE(view->foundCount(), 2);
    }

    // The fixed address against snmpd (v2c, other community), and a subnet's
    // broadcast address typed as the fixed address, which runs the broadcast
    // search on the first "OK".
    void fixedAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("connection");
        // For snmpd, the connection is the typed address. For the broadcast row, it is the address
        // of the printer that answered, 10.150.0.6.
        QTest::newRow("snmpd") << kSnmpdAddress << "SN-150-D" << kSnmpdAddress;
        QTest::newRow("broadcast address") << "10.150.0.127"
                                           << "SN-150-BC"
                                           << "10.150.0.6";
    }
    void fixedAddress()
    {
        QFETCH(QString, address);
        QFETCH(QString, serial);
        QFETCH(QString, connection);
        auto view = openView();
        QSignalSpy broadcast(view.get(), &SearchConfigView::startUSBOrBroadcastSearch);
        configure(view.get(), V2);
        typeAddress(view.get(), kFixedParts, address);
        // Return in the last fixed part acts like "OK".
        QTest::keyClick(control<QLineEdit>(view.get(), "lineEdit4"), Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!searchDialogOpen(view.get()) && view->rowCount() > 0, 20000);
        QCOMPARE(rowSerials(view.get()), QStringList{serial});
        // The first record is the only one, since exactly one row was checked above.
        const PRINT_INFORMATION record = view->foundRecords().first();
        QCOMPARE(record.strPrintConnect, connection);
        // Either way the record carries the settings it was found with.
        QCOMPARE(record.iSnmpv2_Enable, 1);
        // configure unticked v1 because versions was V2 alone.
        QCOMPARE(record.iSnmpv1_Enable, 0);
        QCOMPARE(record.strSnmpv2CommunityName, QString("c150-two"));
        QCOMPARE(record.iSnmpTimeout, 1);
        // Only the broadcast address makes the view emit startUSBOrBroadcastSearch. Its second
        // argument is the PRINTER_SNMP_INFO the search uses.
        QCOMPARE(broadcast.count(), address == kSnmpdAddress ? 0 : 1);
        if (!broadcast.isEmpty())
            QCOMPARE(broadcast.first().at(1).value<PRINTER_SNMP_INFO>().strSnmpv2CommunityName, QString("c150-two"));
    }

    // Nothing answers: the address search says so, the broadcast search
    // names the printer unavailable; middle parts left empty pass the check.
    void nothingFound_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("silent printer") << "127.150.1.7"
                                        << "No printer found";
        // Only the first and fourth parts are required, so "127...2" passes validation and the
        // search simply finds nothing.
        QTest::newRow("middle parts empty") << "127...2"
                                            << "No printer found";
        QTest::newRow("broadcast, wrong community") << "10.150.0.127"
                                                    << "Printer unavailable";
    }
    void nothingFound()
    {
        QFETCH(QString, address);
        QFETCH(QString, message);
        auto view = openView();
        // "nobody" as the v2 community matches no printer, so even the broadcast search gets no
        // usable answer.
        configure(view.get(), V2, DiscoveryTest::Credentials{"x", "nobody", "x", "x", "x"});
        typeAddress(view.get(), kFixedParts, address);
        BoxAnswerer answerer;
        QTest::mouseClick(control<QPushButton>(view.get(), "pbAccept"), Qt::LeftButton);
        // The message may only appear after the one-second timeout, hence polling for up to 20
        // seconds.
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts(), QStringList{message}, 20000);
        QCOMPARE(view->rowCount(), 0);
        QTRY_VERIFY(!view->findChild<QWidget*>("dimmingMask")->isVisible());
    }

    // Cancel on the progress dialog ends the search: printers that answer
    // afterwards are ignored, the workers end, no message follows.
    void cancelDuringSearch()
    {
        auto view = openView();
        QSignalSpy finished(view.get(), &SearchConfigView::set_ClosePrintSearchDialog_SINGAL);
        configure(view.get(), V1);
        BoxAnswerer answerer;
        // The range includes many printers, so the search is still running when Cancel is pressed
        // right after the start.
        searchRange(view.get(), "127.150.1.1", "127.150.1.12");
        auto* dialog = view->findChild<PrintSearchDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        QTest::mouseClick(dialog->findChild<QPushButton*>("pushButton_cancel"), Qt::LeftButton);
        // Cancel hides the dialog and the mask at once, without waiting for the workers.
        QVERIFY(!dialog->isVisible());
        QVERIFY(!view->findChild<QWidget*>("dimmingMask")->isVisible());
        // The end of the search is still signalled once the workers have stopped.
        QVERIFY(finished.wait(30000));
        // Leaves time for answers already under way to arrive, so rowCount 0 shows they were
        // dropped.
        QTest::qWait(100);
        QCOMPARE(view->rowCount(), 0);
        QCOMPARE(answerer.texts(), QStringList());
        // Cancelling ends only the search; the view stays open.
        QVERIFY(view->isVisible());
    }

    // "Add" against print.ini: the 1000 limit, a damaged count, a printer already registered
    // (same connection: a notice, still added; other connection: the update
    // question, both answers) and a missing file.
    void addAgainstRegistry_data()
    {
        // Count -1 means that print.ini is deleted. registeredConnection empty means no printer
        // group is written.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("registeredConnection");
        // Answers handed to the update question, one per question asked.
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("added");
        QTest::addColumn<bool>("closes");
        // Count 1000 with a filler group reaches the limit, so nothing is sent and the view stays
        // open.
        QTest::newRow("limit of 1000") << 1000 << "" << QList<bool>()
                                       << QStringList{"The maximum number of monitored printers has been reached. "
                                                      "Please delete and try again!"}
                                       << 0 << false;
        // A damaged count is clamped to the groups present, as every walk does.
        QTest::newRow("damaged count") << 2000000000 << "" << QList<bool>() << QStringList() << 1 << true;
        // The registered serial differs from the found one only in case, and still counts as the
        // same printer. The notice appends the serial as it is.
        QTest::newRow("same connection") << 1 << "127.150.1.11" << QList<bool>()
                                         << QStringList{"Already existing printers<b>SN-150-X</b>"} << 1 << true;
        QTest::newRow("other connection, update")
            << 1 << "USB" << QList<bool>{true} << QStringList{"Already exist, update or not?"} << 1 << true;
        // Declining the update adds nothing, yet the view still closes.
        QTest::newRow("other connection, keep")
            << 1 << "USB" << QList<bool>{false} << QStringList{"Already exist, update or not?"} << 0 << true;
        QTest::newRow("no print.ini") << -1 << "" << QList<bool>()
                                      << QStringList{"No printer was added: the printer list file " + m_ini +
                                                     " was not found."}
                                      << 0 << false;
    }
    void addAgainstRegistry()
    {
        QFETCH(int, count);
        QFETCH(QString, registeredConnection);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, messages);
        QFETCH(int, added);
        QFETCH(bool, closes);
        // A negative count leaves no print.ini at all.
        if (count < 0)
            QFile::remove(m_ini);
        else if (registeredConnection.isEmpty())
            writeIni(count);
        else
            writeIni(count, {{"<b>sn-150-x</b>", registeredConnection}});
        auto view = openView();
        // No registry is connected here, so the count of sendAddData emissions is the view's own
        // decision to add.
        QSignalSpy sent(view.get(), &SearchConfigView::sendAddData);
        configure(view.get(), V1);
        typeAddress(view.get(), kFixedParts, "127.150.1.11");
        QTest::mouseClick(control<QPushButton>(view.get(), "pbAccept"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!searchDialogOpen(view.get()) && view->rowCount() == 1, 20000);
        // Space on the one row's box ticks it, which enables "Add".
        QTest::keyClick(rowCheckBox(view.get(), "<b>SN-150-X</b>"), Qt::Key_Space);
        BoxAnswerer answerer(answers);
        QTest::mouseClick(control<QPushButton>(view.get(), "pushButtonAddAll"), Qt::LeftButton);
        QCOMPARE(answerer.texts(), messages);
        QCOMPARE(sent.count(), added);
        if (added) {
            // Arguments 1, 2 and 4 of sendAddData are the address, the serial and the
            // PRINT_INFORMATION. The v1 community shows that the record carries the settings it
            // was found with.
            QCOMPARE(sent.first().at(1).toString(), QString("127.150.1.11"));
            QCOMPARE(sent.first().at(2).toString(), QString("<b>SN-150-X</b>"));
            QCOMPARE(sent.first().at(4).value<PRINT_INFORMATION>().strSnmpv1CommunityName, QString("c150-one"));
        }
        // The view closes exactly in the cases where "closes" is true.
        QCOMPARE(view->isVisible(), !closes);
    }
};

int main(int argc, char** argv)
{
    // Runs before QApplication is built. initTestCase skips every test if the process did not end
    // up inside a namespace.
    NetNamespace::relaunchInNamespace(argc, argv);
    QApplication app(argc, argv);
    TestSearchConfigView tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_searchconfigview.moc"
