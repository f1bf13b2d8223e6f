/*
 * Tests the application's dialogs one at a time with Qt Test: the message box, the licence and
 * privacy viewer, the firmware information table, the loading dialog and the about box. Each test
 * reads its rows from its _data partner through QFETCH. init runs before every test and gives it a
 * new temporary folder for AppConfig, with both documents written into it. Modal dialogs are
 * driven by a callback handed to whenModalShown before exec, and that callback receives the shown
 * widget. The callback answers the dialog as a user would, so exec can return its result.
 * CustomMsgBoxDlg's answer queue answers a box without showing it.
 */
#include "AboutDialogView.h"
#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "FWInformation.h"
#include "UserLicenseDialog.h"
#include "WhenModalShown.h"
#include "loadingDialogView.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>

#include <QCheckBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Searches every QPushButton below parent for one whose visible text matches exactly, and returns
// the first match in findChildren order. Returns nullptr when no button matches.
QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    const QList<QPushButton*> buttons = parent->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Overwrites path with content. If the open fails, QVERIFY records the failure and returns from
// this helper only, so the calling function goes on.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxKeys_data();
    void messageBoxKeys();
    void messageBoxMarkup_data();
    void messageBoxMarkup();
    void viewerShowsChosenDocument();
    void firstRunNeedsTheCheckBox();
    void firstRunAgreementIsRemembered();
    void firstRunRefusalClosesTheWindow_data();
    void firstRunRefusalClosesTheWindow();
    void missingDocumentLeavesViewerEmpty();
    void agreementCheckBoxActsOnToggle();
    void messageBoxSeamAnswersWithoutShowing();
    void firmwareInformationShowsEveryRow();
    void loadingDialogSignalsOnEveryClose_data();
    void loadingDialogSignalsOnEveryClose();
    void aboutShowsFirmwareRowOnlyWithPackage_data();
    void aboutShowsFirmwareRowOnlyWithPackage();

private:
    // A new folder replaces this one in init before each test. Replacing it destroys the previous
    // QTemporaryDir, which deletes that folder and everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Each test starts from an empty folder that only holds the two documents. Files written by an
// earlier test, such as the ini, are gone, and firstRunRefusalClosesTheWindow depends on that when
// it checks that the ini does not exist.
void TestDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    AppConfig::instance().init(m_dir->path());
    writeFile(AppConfig::instance().licensePath(), "<p>licence text</p>");
    writeFile(AppConfig::instance().privacyPath(), "<p>privacy text</p>");
}

// Maps the type argument of CustomMsgBoxDlg to the buttons it shows. Type 0 shows neither button,
// 1 shows only OK and 2 shows both. Type 7, which no other row uses, must also show both.
void TestDialogs::messageBoxButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("0") << 0 << false << false;
    QTest::newRow("1") << 1 << true << false;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("7") << 7 << true << true;
}

void TestDialogs::messageBoxButtons()
{
    QFETCH(int, type);
    QFETCH(bool, ok);
    QFETCH(bool, cancel);
    // The box is only constructed, never shown or run, so the two checks read what the constructor
    // decided.
    CustomMsgBoxDlg box(nullptr, type, "text");
    QCOMPARE(box.isOkShown(), ok);
    QCOMPARE(box.isCancelShown(), cancel);
}

// Each row gives a box type, a user action and the int that exec must return. Return and Enter
// accept (1) on a box without buttons, or when OK has focus. Escape, Cancel and the close button
// reject (0). The Tab rows walk the focus chain from OK through Cancel and the close button, so
// three Tabs bring focus back to OK.
void TestDialogs::messageBoxKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("no buttons, Return") << 0 << "Return" << 1;
    QTest::newRow("no buttons, Enter") << 0 << "Enter" << 1;
    QTest::newRow("no buttons, Escape") << 0 << "Escape" << 0;
    QTest::newRow("OK button") << 2 << "OK" << 1;
    QTest::newRow("Cancel button") << 2 << "Cancel" << 0;
    QTest::newRow("close button") << 1 << "Close" << 0;
    QTest::newRow("two buttons, Return") << 2 << "Return" << 1;
    QTest::newRow("Return on focused Cancel") << 2 << "Tab, Return" << 0;
    QTest::newRow("Enter on focused Cancel") << 2 << "Tab, Enter" << 0;
    QTest::newRow("Return on focused close button") << 2 << "Tab, Tab, Return" << 0;
    QTest::newRow("Return on focused OK") << 2 << "Tab, Tab, Tab, Return" << 1;
}

void TestDialogs::messageBoxKeys()
{
    QFETCH(int, type);
    QFETCH(QString, action);
    QFETCH(int, result);
    CustomMsgBoxDlg box(nullptr, type, "Question?");
    // The callback must end the box with a key or a button click, because exec blocks until the
    // dialog closes. An action that closes nothing would leave the test waiting.
    whenModalShown([action](QWidget* modal) {
        if (action.startsWith("Tab")) {
            // Focus starts on "OK"; Tab goes on to "Cancel", the close button and back.
            for (int i = 0; i < action.count("Tab"); ++i)
                QTest::keyClick(modal->focusWidget(), Qt::Key_Tab);
            // The key goes to the widget that has focus after the Tabs. Return on a focused Cancel
            // or close button therefore rejects instead of taking the default OK.
            QTest::keyClick(modal->focusWidget(), action.endsWith("Enter") ? Qt::Key_Enter : Qt::Key_Return);
        } else if (action == "Return")
            QTest::keyClick(modal, Qt::Key_Return);
        else if (action == "Enter")
            QTest::keyClick(modal, Qt::Key_Enter);
        else if (action == "Escape")
            QTest::keyClick(modal, Qt::Key_Escape);
        else if (QPushButton* button = buttonWithText(modal, action == "Close" ? QString::fromUtf8("\u2715") : action))
            button->click();
    });
    // exec gives 1 for accept and 0 for reject, the values of QDialog::Accepted and
    // QDialog::Rejected.
    QCOMPARE(box.exec(), result);
}

// wrapped tells whether the box puts the text inside its own styled paragraph, escaped. Text that
// holds a tag is used unchanged as rich text, whether the tag is upper case or only a closing tag.
// The row built with plainText is compared exactly as plainText returned it, and its spoken form
// keeps the tags, so a screen reader hears them as literal characters.
void TestDialogs::messageBoxMarkup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("plain") << "Delete it?" << true << "Delete it?";
    QTest::newRow("less than, no tag") << "A < B" << true << "A < B";
    QTest::newRow("bold tag") << "<b>bold</b> text" << false << "bold text";
    QTest::newRow("upper-case tag") << "<DIV style='x'>y</DIV>" << false << "y";
    QTest::newRow("closing tag only") << "a </p> b" << false << "a b";
    // A service's or printer's text that looks like mark-up, passed as plain text.
    QTest::newRow("outside text") << CustomMsgBoxDlg::plainText("refused: <b>X</b> & Y") << false
                                  << "refused: <b>X</b> & Y";
}

// What the box shows, and what a screen reader reads of it: the message,
// without its mark-up.
void TestDialogs::messageBoxMarkup()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    QFETCH(QString, spoken);
    CustomMsgBoxDlg box(nullptr, 1, text);
    // Wrapped text must appear escaped inside the box's paragraph. For example, 'A < B' appears as
    // 'A &lt; B'.
    if (wrapped) {
        QVERIFY(box.contentText().startsWith("<p style='color:#272727; font-size:14px;"));
        QVERIFY(box.contentText().contains(text.toHtmlEscaped()));
    } else {
        QCOMPARE(box.contentText(), text);
    }
    // The box is shown first so its labels carry their final text. The message label is then found
    // by comparing each QLabel's text with contentText; if several match, the last one is kept.
    box.show();
    QLabel* message = nullptr;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->text() == box.contentText())
            message = label;
    }
    QVERIFY(message);
    // The message label's accessible name and the box's accessible description must both be the
    // text without tags. For example, '<b>bold</b> text' is read as 'bold text'.
    QCOMPARE(QAccessible::queryAccessibleInterface(message)->text(QAccessible::Name), spoken);
    QCOMPARE(QAccessible::queryAccessibleInterface(&box)->text(QAccessible::Description), spoken);
}

// Outside first-run mode (third argument false), the second argument chooses the document: true
// gives the licence, false the privacy policy. The viewer is 800 by 490, and its agreement check
// box exists but stays hidden.
void TestDialogs::viewerShowsChosenDocument()
{
    UserLicenseDialog license(nullptr, true, false);
    QCOMPARE(license.documentTitle(), QString("User License Agreement"));
    QVERIFY(license.documentHtml().contains("licence text"));
    QCOMPARE(license.size(), QSize(800, 490));
    QVERIFY(!license.findChild<QCheckBox*>()->isVisibleTo(&license));

    UserLicenseDialog privacy(nullptr, false, false);
    QCOMPARE(privacy.documentTitle(), QString("Privacy Policy"));
    QVERIFY(privacy.documentHtml().contains("privacy text"));
}

void TestDialogs::firstRunNeedsTheCheckBox()
{
    // In first-run mode the dialog opens on the licence even with a false second argument. It is
    // 70 px taller than the viewer so the agreement row fits.
    UserLicenseDialog dialog(nullptr, false, true);
    QCOMPARE(dialog.size(), QSize(800, 560));
    QCOMPARE(dialog.documentTitle(), QString("User License Agreement"));
    QPushButton* next = buttonWithText(&dialog, "Next");
    QCheckBox* agree = dialog.findChild<QCheckBox*>();
    QVERIFY(next && agree);
    QCOMPARE(agree->accessibleName(), QString("I agree"));
    // Next follows the tick in both directions: the first click enables it and the second disables
    // it again.
    QVERIFY(!next->isEnabled());
    agree->click();
    QVERIFY(next->isEnabled());
    agree->click();
    QVERIFY(!next->isEnabled());

    // The two document buttons switch the HTML shown inside the same dialog without closing it.
    buttonWithText(&dialog, "Privacy Policy")->click();
    QVERIFY(dialog.documentHtml().contains("privacy text"));
    buttonWithText(&dialog, "User License Agreement")->click();
    QVERIFY(dialog.documentHtml().contains("licence text"));
}

void TestDialogs::firstRunAgreementIsRemembered()
{
    // A visible parent window lets the test check that agreeing leaves the window open.
    QMainWindow window;
    window.show();
    UserLicenseDialog dialog(&window, false, true);
    whenModalShown([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Return); // does nothing here
        modal->findChild<QCheckBox*>()->click();
        buttonWithText(modal, "Next")->click();
    });
    // The dialog accepts only after the tick and Next. The ini named by AppConfig must then hold
    // FirstTimeOpen=1.
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(window.isVisible());
    QSettings ini(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value("PRINTNUM/FirstTimeOpen").toInt(), 1);
    // ReadOther and ReadGroup are masked and the result compared with an empty set, so the check
    // fails if either bit is set. A file created readable by everyone would fail it.
    QCOMPARE(QFile::permissions(AppConfig::instance().iniPath()) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

// The close button and Escape are tried in first-run mode; the viewer row uses the close button
// only.
void TestDialogs::firstRunRefusalClosesTheWindow_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("useEscape");
    QTest::newRow("first run, close button") << true << false;
    QTest::newRow("first run, Escape") << true << true;
    QTest::newRow("viewer, close button") << false << false;
}

void TestDialogs::firstRunRefusalClosesTheWindow()
{
    QFETCH(bool, firstRun);
    QFETCH(bool, useEscape);
    QMainWindow window;
    window.show();
    UserLicenseDialog dialog(&window, true, firstRun);
    whenModalShown([useEscape](QWidget* modal) {
        if (useEscape)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            buttonWithText(modal, QString::fromUtf8("\u2715"))->click();
    });
    // Every path rejects. In first-run mode the parent window is hidden as well, while a plain
    // viewer leaves it visible.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(window.isVisible(), !firstRun);
    // The folder from init started without an ini, so refusing must write no file at all.
    QVERIFY(!QFile::exists(AppConfig::instance().iniPath()));
}

// With its file removed, the privacy viewer still opens under its title and shows empty HTML
// instead of failing.
void TestDialogs::missingDocumentLeavesViewerEmpty()
{
    QFile::remove(AppConfig::instance().privacyPath());
    UserLicenseDialog dialog(nullptr, false, false);
    QCOMPARE(dialog.documentTitle(), QString("Privacy Policy"));
    QVERIFY(dialog.documentHtml().isEmpty());
}

// Ticking works through two inputs. The accessibility toggle action ticks the box and enables
// Next, then Space on the focused box unticks it. Next therefore follows the check state, whatever
// input changed it.
void TestDialogs::agreementCheckBoxActsOnToggle()
{
    UserLicenseDialog dialog(nullptr, false, true);
    QPushButton* next = buttonWithText(&dialog, "Next");
    QAccessibleInterface* agree = QAccessible::queryAccessibleInterface(dialog.findChild<QCheckBox*>());
    QVERIFY(agree && agree->actionInterface());
    QCOMPARE(agree->text(QAccessible::Name), QString("I agree"));
    agree->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(next->isEnabled());
    dialog.findChild<QCheckBox*>()->setFocus();
    QTest::keyClick(dialog.findChild<QCheckBox*>(), Qt::Key_Space);
    QVERIFY(!next->isEnabled());
}

// answerNext queues results that exec hands out in order, one per box, without showing the box.
// answeredTexts records each answered box's text, and resetAnswers empties it. The reset at the
// start keeps answers left over by other tests out of this one.
void TestDialogs::messageBoxSeamAnswersWithoutShowing()
{
    CustomMsgBoxDlg::resetAnswers();
    CustomMsgBoxDlg::answerNext(0);
    CustomMsgBoxDlg::answerNext(1);
    CustomMsgBoxDlg first(nullptr, 2, "First?");
    CustomMsgBoxDlg second(nullptr, 2, "Second?");
    QCOMPARE(first.exec(), 0);
    QCOMPARE(second.exec(), 1);
    QVERIFY(!first.isVisible());
    QCOMPARE(CustomMsgBoxDlg::answeredTexts(), QStringList({"First?", "Second?"}));
    CustomMsgBoxDlg::resetAnswers();
    QVERIFY(CustomMsgBoxDlg::answeredTexts().isEmpty());

    // Without a queued answer the box runs for real.
    CustomMsgBoxDlg third(nullptr, 1, "Third");
    // Nothing is queued now, so this box really appears and the callback must close it. Escape
    // rejects, which gives 0.
    whenModalShown([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    QCOMPARE(third.exec(), 0);
}

void TestDialogs::firmwareInformationShowsEveryRow()
{
    // Each label and value pair becomes one table row. The third value is a change log repeated
    // six times, long enough to need wrapping.
    FWInformation info({{"Firmware version No.", "2.0.1"},
                        {"Version release time:", "2026-11-02"},
                        {"Changelog", QString("Faster start and a quieter fan. ").repeated(6)}});
    info.show();
    // Waiting until the window is exposed lets layout settle before row heights and the scroll
    // range are read.
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QTableWidget* table = info.table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 1)->text(), QString("2.0.1"));
    // Labels sit on the left and values on the right. Cells are read-only and the horizontal
    // header is hidden.
    QVERIFY(table->item(1, 0)->textAlignment() & Qt::AlignLeft);
    QVERIFY(table->item(1, 1)->textAlignment() & Qt::AlignRight);
    QVERIFY(!(table->item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->horizontalHeader()->isHidden());
    // The long change log wraps into a taller row.
    QVERIFY(table->rowHeight(2) > table->rowHeight(1));
    int rows = 0;
    for (int row = 0; row < 3; ++row)
        rows += table->rowHeight(row);
    // The table must be at least as tall as its three rows together, so its vertical scroll range
    // stays 0 and no scroll bar appears.
    QVERIFY(table->height() >= rows);
    QVERIFY(!table->verticalScrollBar()->isVisible());
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QCOMPARE(info.windowTitle(), QString("Version info."));
}

// Every way of closing emits stopSearchSIGNAL exactly once, with false. SIGNAL_CANCEL_CHECK_FW
// comes only from the Cancel button, not from Escape or from an accept by the dialog's owner.
void TestDialogs::loadingDialogSignalsOnEveryClose_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("cancels");
    QTest::newRow("Cancel") << "Cancel" << 1;
    QTest::newRow("Escape") << "Escape" << 0;
    QTest::newRow("done by its owner") << "accept" << 0;
}

void TestDialogs::loadingDialogSignalsOnEveryClose()
{
    QFETCH(QString, how);
    QFETCH(int, cancels);
    QMainWindow window;
    window.resize(800, 600);
    window.show();
    loadingDialogView dialog("Detecting firmware... Please wait patiently", &window);
    QCOMPARE(dialog.message(), QString("Detecting firmware... Please wait patiently"));
    // The dialog shows its message and animates from construction, before exec is called.
    QVERIFY(dialog.isAnimating());
    QSignalSpy stop(&dialog, &loadingDialogView::stopSearchSIGNAL);
    QSignalSpy cancel(&dialog, &loadingDialogView::SIGNAL_CANCEL_CHECK_FW);
    QPoint position;
    // The position is captured inside the callback, while the dialog is on screen and before it
    // closes.
    whenModalShown([how, &position](QWidget* modal) {
        position = modal->pos();
        if (how == "Cancel")
            QTest::mouseClick(buttonWithText(modal, "Cancel"), Qt::LeftButton);
        else if (how == "Escape")
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            static_cast<QDialog*>(modal)->accept();
    });
    dialog.exec();
    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop[0][0].toBool(), false);
    QCOMPARE(cancel.count(), cancels);
    // The dialog is centred on the 800 by 600 parent: the parent position plus half of the space
    // left over in each direction. For example, a 400 by 200 dialog sits 200 px right of and 200
    // px below the parent's corner.
    QCOMPARE(position, window.pos() + QPoint((800 - dialog.width()) / 2, (600 - dialog.height()) / 2));
}

// The about frame is 420 by 350 without a package version. With a package version it grows to 420
// by 400 to hold the firmware row.
void TestDialogs::aboutShowsFirmwareRowOnlyWithPackage_data()
{
    QTest::addColumn<QString>("packageVersion");
    QTest::addColumn<QSize>("frame");
    QTest::newRow("no package") << "" << QSize(420, 350);
    QTest::newRow("package 3.1.4") << "3.1.4" << QSize(420, 400);
}

void TestDialogs::aboutShowsFirmwareRowOnlyWithPackage()
{
    QFETCH(QString, packageVersion);
    QFETCH(QSize, frame);
    // AboutDialogView reads packageVersion while it is constructed, so the value can be cleared
    // right away. Clearing it keeps later tests from seeing it.
    AppConfig::instance().packageVersion = packageVersion;
    AboutDialogView about;
    AppConfig::instance().packageVersion.clear();
    QCOMPARE(about.frame()->size(), frame);
    QCOMPARE(about.showsFirmwareRow(), !packageVersion.isEmpty());
    // The tool version text is fixed, whatever the package holds.
    QCOMPARE(about.findChild<QLabel*>("toolVersion")->text(), QString("Tool version: 1.0.3"));
    if (!packageVersion.isEmpty())
        QCOMPARE(about.findChild<QLabel*>("firmwareVersion")->text(), "Firmware version No. " + packageVersion);

    // The links open the documents, 190 px left of and 50 px above the window.
    about.show();
    QPoint viewerPosition;
    QString title;
    // The Privacy Policy link opens a UserLicenseDialog modally. The callback records its title
    // and position, then closes it with Escape so mouseClick can return.
    whenModalShown([&](QWidget* modal) {
        auto* viewer = qobject_cast<UserLicenseDialog*>(modal);
        QVERIFY(viewer);
        viewerPosition = viewer->pos();
        title = viewer->documentTitle();
        QTest::keyClick(viewer, Qt::Key_Escape);
    });
    QTest::mouseClick(buttonWithText(&about, "Privacy Policy"), Qt::LeftButton);
    QCOMPARE(title, QString("Privacy Policy"));
    // The viewer is placed at the about box's position minus (190, 50). The about box itself stays
    // open after the viewer closes.
    QCOMPARE(viewerPosition, about.pos() - QPoint(190, 50));
    QVERIFY(about.isVisible());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
