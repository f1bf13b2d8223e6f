/*
 * Tests mainView, the printer list window, through its widgets, keyboard, mouse and accessibility
 * interfaces, with print.ini as the shared state. Each test writes the ini with writeIni and
 * builds a view that reads it. It then acts and checks the table, labels, buttons and the ini the
 * view wrote back. init clears CustomMsgBoxDlg's answers and points AppConfig at a new folder
 * before every test. Message boxes are answered with answerNext, BoxAnswerer or whenModalShown,
 * and the helpers below build ini text and perform user gestures.
 */
#include "AboutDialogView.h"
#include "AccessibleLookup.h"
#include "AppConfig.h"
#include "BoxAnswerer.h"
#include "ButtonHoverHandler.h"
#include "CheckBoxHeader.h"
#include "CustomMsgBoxDlg.h"
#include "CustomToolTipView.h"
#include "FWInformation.h"
#include "FolderDialog.h"
#include "LineEditMenuBlocker.h"
#include "PackageWriter.h"
#include "SupportModel.h"
#include "UserLicenseDialog.h"
#include "WhenModalShown.h"
#include "mainView.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {
QWidget* findMask(QWidget* window)
{
    // The dimming overlay is found by object name. The tests expect it visible only while a modal
    // dialog runs over the window.
    return window->findChild<QWidget*>("dimmingMask");
}

QTableWidget* tableOf(QWidget* view)
{
    return view->findChild<QTableWidget*>("tableWidget");
}

QPushButton* buttonOf(QWidget* view, const char* name)
{
    return view->findChild<QPushButton*>(name);
}

// The button a user finds by its accessible name.
QPushButton* buttonNamed(QWidget* window, const QString& name)
{
    return childNamed<QPushButton>(window, name);
}

QString labelText(QWidget* view, const char* name)
{
    return view->findChild<QLabel*>(name)->text();
}

QStringList columnTexts(QWidget* view, int column)
{
    // Only the rows of the current page are read, since the table holds just that page.
    QStringList texts;
    QTableWidget* table = tableOf(view);
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->item(row, column)->text();
    return texts;
}

// One printer group per entry: serial number "SN<n>" and the given keys. USB
// printers: the status workers find none attached and end at once.
QByteArray printers(const QList<QByteArray>& groups)
{
    // count must equal the number of groups. Groups are numbered from 1, so three entries give
    // PRINT_1 to PRINT_3 with serials SN1 to SN3. Each entry's keys follow the fixed ones, and an
    // entry's own strPrintModel is what the view shows, as markupInModelNameShownLiterally relies
    // on.
    QByteArray ini = "[PRINTNUM]\nFirstTimeOpen=1\ncount=" + QByteArray::number(groups.size()) + "\n";
    for (int i = 0; i < groups.size(); ++i) {
        ini += "[PRINT_" + QByteArray::number(i + 1) + "]\nstrPrintSN=SN" + QByteArray::number(i + 1) +
               "\nstrPrintConnect=USB\nstrPrintModel=TX8820QE\n" + groups[i];
    }
    return ini;
}

// Builds count printers with installed 1.0, latest '4' and stored state 4.
// refreshReevaluatesStatesAndWritesThemBackOnce shows that the view displays such a printer as
// 'Not detected'.
QByteArray notDetected(int count)
{
    QByteArray ini;
    QList<QByteArray> groups;
    for (int i = 0; i < count; ++i)
        groups << "strPrintVersion=1.0\nlatestVersion=4\nstrUpgradeState=4\n";
    return printers(groups);
}

void clickHeaderCheckBox(QTableWidget* table)
{
    auto* header = qobject_cast<CheckBoxHeader*>(table->horizontalHeader());
    // Clicks at the offset (22, 17) inside the first header section, which these tests use to hit
    // the header's tick box. sectionViewportPosition keeps the point correct if the header is
    // scrolled.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 22, 17));
}

void tickRowByKeyboard(QTableWidget* table, int row)
{
    // Focus and the current cell are set first, so Space acts on column 0 of that row, as it would
    // for a keyboard user.
    table->setFocus();
    table->setCurrentCell(row, 0);
    QTest::keyClick(table->viewport(), Qt::Key_Space);
}

// Chooses an entry of the state filter as a keyboard user does: Space on the
// button opens the list, the arrow keys move, Return takes the entry.
void chooseFilterByKeyboard(QWidget* view, const QString& entry)
{
    QPushButton* filter = buttonOf(view, "pushButton_combox");
    filter->setFocus();
    QTest::keyClick(filter, Qt::Key_Space);
    auto* list = view->findChild<QListWidget*>("listWidget");
    QTRY_VERIFY(list->isVisible());
    // Home starts the walk at the top. The loop stops at the entry or after count steps, and the
    // QCOMPARE below reports an entry that was never reached.
    QTest::keyClick(list, Qt::Key_Home);
    for (int step = 0; step < list->count() && list->currentItem()->text() != entry; ++step)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentItem()->text(), entry);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(filter->text(), entry);
}

// Chooses an entry of a pop-up list as a screen reader does: the press
// action of the button named `button`, then the action of the list item
// named `entry` (which only selects it).
void chooseThroughAccessibility(QWidget* view, const QString& button, const QString& entry)
{
    QPushButton* opener = buttonNamed(view, button);
    QVERIFY(opener);
    QAccessible::queryAccessibleInterface(opener)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    // The press is an animated click: the list opens a moment later.
    QAbstractItemView* list = nullptr;
    // The open list is the visible item view whose accessible name equals the button's name. The
    // pop-up must therefore carry its opener's name for this lookup to succeed.
    const auto findList = [&] {
        for (QAbstractItemView* candidate : view->findChildren<QAbstractItemView*>()) {
            if (candidate->isVisible() && candidate->accessibleName() == button)
                list = candidate;
        }
        return list != nullptr;
    };
    // QTRY_VERIFY retries the lookup until the list appears, because the press opens it after a
    // delay.
    QTRY_VERIFY(findList());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* item = nullptr;
    for (int i = 0; i < face->childCount(); ++i) {
        if (face->child(i)->text(QAccessible::Name) == entry)
            item = face->child(i);
    }
    QVERIFY(item && item->actionInterface());
    // Whatever action the item lists first is triggered. The list must then hide on its own, which
    // the next line waits for.
    item->actionInterface()->doAction(item->actionInterface()->actionNames().first());
    QTRY_VERIFY(!list->isVisible());
}

// Returns the inode number of path, or 0 when stat fails. A different number after a save shows
// the file was replaced by a new one, not left alone.
ino_t inodeOf(const QString& path)
{
    struct stat info = {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}
} // namespace

class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructsWindowWithoutAgreementOnLaterRuns();
    void firstRunShowsAgreementOverDimmedWindow_data();
    void firstRunShowsAgreementOverDimmedWindow();
    void registrySlotsKeepCountInStep();
    void embeddedFirmwareVersionGoesToNewPrinters_data();
    void embeddedFirmwareVersionGoesToNewPrinters();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void resultCollectionFillsResultMap();
    void lineEditsShowNoContextMenu();
    void buttonsShowPointingHand();
    void pagingSevenPrintersFivePerPage();
    void perPageChoiceStartsAtPageOne();
    void filterShowsOnlyChosenState();
    void refreshReevaluatesStatesAndWritesThemBackOnce();
    void statusReportsReachTheTable();
    void tickingSurvivesPagingAndHeaderFollows();
    void deleteRemovesTickedPrintersAndClampsPage();
    void refusedWriteIsShownOnce();
    void markupInModelNameShownLiterally();
    void accessibleNames_data();
    void accessibleNames();
    void rowCheckBoxesAreCheckableItems();
    void newVersionCellOpensFirmwareInformation_data();
    void newVersionCellOpensFirmwareInformation();
    void emptyStateWithoutPrinters();
    void helpWithoutViewerShowsDocumentPath();
    void aboutRunsOverTheMask();
    void exportThroughTheAccessibleButton();
    void closingTheSearchRefreshesTheTable();

private:
    void writeIni(const QByteArray& text);
    // A new folder replaces this one before each test, and destroying the old QTemporaryDir
    // deletes its contents with it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainView::init()
{
    // Clearing the answers first keeps queued answers and recorded texts from earlier tests out of
    // this one. The new folder has no print.ini until writeIni creates it.
    CustomMsgBoxDlg::resetAnswers();
    m_dir = std::make_unique<QTemporaryDir>();
    AppConfig::instance().init(m_dir->path());
}

// Replaces print.ini whole. If the open fails, QVERIFY returns from writeIni only, and the caller
// goes on without the file.
void TestMainView::writeIni(const QByteArray& text)
{
    QFile file(AppConfig::instance().iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestMainView::constructsWindowWithoutAgreementOnLaterRuns()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n[PRINT_1]\nstrPrintSN=A\n[PRINT_2]\nstrPrintSN=B\n");
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // The short wait gives any dialog opened after showing a chance to appear, so the missing
    // modal widget below is a real result.
    QTest::qWait(50);
    // With FirstTimeOpen=1 the window opens directly: 1000 by 600, two printers from count=2, no
    // agreement, and a hidden mask styled as a translucent black overlay.
    QCOMPARE(view.size(), QSize(1000, 600));
    QCOMPARE(view.windowTitle(), QString("Tivora Printer Firmware Upgrade Tool"));
    QCOMPARE(view.printerCount(), 2);
    QVERIFY(!QApplication::activeModalWidget());
    QWidget* mask = findMask(&view);
    QVERIFY(mask);
    QVERIFY(!mask->isVisible());
    QVERIFY(mask->styleSheet().contains("rgba(0, 0, 0, 100)"));
}

void TestMainView::firstRunShowsAgreementOverDimmedWindow_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("agree");
    // A missing print.ini and FirstTimeOpen=0 both count as a first run, so the agreement must
    // appear in every row.
    QTest::newRow("no print.ini, refuse") << QByteArray() << false;
    QTest::newRow("FirstTimeOpen=0, refuse") << QByteArray("[PRINTNUM]\nFirstTimeOpen=0\n") << false;
    QTest::newRow("no print.ini, agree") << QByteArray() << true;
}

void TestMainView::firstRunShowsAgreementOverDimmedWindow()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, agree);
    if (!ini.isEmpty())
        writeIni(ini);

    mainView view;
    bool dialogSeen = false;
    bool maskShown = false;
    QTimer poll;
    // Polls every 10 ms for the agreement, which the view opens after it is shown. The first
    // sighting stops the timer, so the dialog is answered only once. It also records whether the
    // mask was visible at that moment.
    connect(&poll, &QTimer::timeout, &view, [&] {
        auto* dialog = qobject_cast<UserLicenseDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        dialogSeen = true;
        maskShown = findMask(&view)->isVisible();
        // As a user answers: Space ticks the box, then Next; or the close button.
        if (agree) {
            auto* agreeBox = dialog->findChild<QCheckBox*>();
            QVERIFY(agreeBox);
            QTest::keyClick(agreeBox, Qt::Key_Space);
            QPushButton* next = buttonNamed(dialog, "Next");
            QVERIFY(next && next->isEnabled());
            QTest::mouseClick(next, Qt::LeftButton);
        } else {
            QPushButton* close = buttonNamed(dialog, "Close");
            QVERIFY(close);
            QTest::mouseClick(close, Qt::LeftButton);
        }
    });
    poll.start(10);
    view.show();
    QTRY_VERIFY(dialogSeen);
    QVERIFY(maskShown);
    QTRY_VERIFY(!findMask(&view)->isVisible());
    // Refusing hides the main window and leaves FirstTimeOpen at 0; an absent key also reads as 0.
    // Agreeing keeps the window visible and stores 1.
    QCOMPARE(view.isVisible(), agree);
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINTNUM/FirstTimeOpen").toInt(), agree ? 1 : 0);
}

void TestMainView::registrySlotsKeepCountInStep()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=0\n");
    mainView view;
    PRINT_INFORMATION snmp;
    snmp.strSnmpv1CommunityName = "public";
    // Two printers arrive through receiveAddData, one on a network address with SNMP settings and
    // one on USB. They become PRINT_1 and PRINT_2, and the view and its registry must agree on the
    // count.
    view.receiveAddData("127.0.0.1", "10.0.0.7", "SN7", "TX8820QE", snmp);
    view.receiveAddData("127.0.0.1", "USB", "SN8", "TX8820QE", {});
    QCOMPARE(view.printerCount(), 2);
    QCOMPARE(view.registry().count(), 2);

    PRINT_INFORMATION status;
    status.strSNNumber = "sn7";
    status.iPrintStatus = 3;
    // Status updates find a printer by serial number without regard to case: the report for 'sn7'
    // is stored in SN7's group, PRINT_1.
    view.GetPrintStatus(status);
    view.set_UpgradeState_SLOT("SN8", "strUpgradeState", -7);
    view.AddUpgradeState("SN7", "2");
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINT_1/iPrintStatus").toInt(), 3);
    QCOMPARE(settings.value("PRINT_1/strUpgradeState").toInt(), 2);
    // AddUpgradeState's text '2' is stored as 2. The -7 sent for SN8 leaves PRINT_2 at state 1.
    QCOMPARE(settings.value("PRINT_2/strUpgradeState").toInt(), 1);
}

void TestMainView::embeddedFirmwareVersionGoesToNewPrinters_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("latestVersion");
    // Only vid 0x6d1f makes the view report embedded firmware. Vid 0x6d20 and no package at all
    // both leave it off.
    QTest::newRow("maker's package") << 0x6d1f << true << "3.1.4";
    QTest::newRow("foreign package") << 0x6d20 << false << "4";
    QTest::newRow("no package") << 0 << false << "4";
}

void TestMainView::embeddedFirmwareVersionGoesToNewPrinters()
{
    QFETCH(int, vid);
    QFETCH(bool, embedded);
    QFETCH(QString, latestVersion);
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=0\n");
    // The host file starts with ordinary bytes, and the package is appended after them when a vid
    // is given. The view reads this file from the temporary folder while it is constructed.
    QByteArray host("a program that is not a package");
    if (vid != 0) {
        PackageModelRecord record;
        record.setNameBytes("TX8820QE");
        record.setVersionBytes("3.1.4");
        record.vid = vid;
        record.pid = 0x3a05;
        QList<PackageModelRecord> records{record};
        PackageWriter::setTableFields(records);
        host += PackageWriter::packageBytes(QByteArray(24, 'c'), records);
    }
    QFile hostFile(m_dir->path() + "/tivora");
    QVERIFY(hostFile.open(QIODevice::WriteOnly));
    hostFile.write(host);
    hostFile.close();

    mainView view;
    QCOMPARE(view.hasEmbeddedFirmware(), embedded);
    // With the package, the view exposes the 24-byte payload and AppConfig's packageVersion
    // becomes the record's version. A printer added later then gets that version as latestVersion;
    // otherwise latestVersion stays '4'.
    QCOMPARE(view.embeddedPayload(), embedded ? QByteArray(24, 'c') : QByteArray());
    QCOMPARE(AppConfig::instance().packageVersion, QString(embedded ? "3.1.4" : ""));
    // SupportModel is filled in every row, with or without a package.
    QVERIFY(SupportModel::instance().isFilled());
    view.receiveAddData("127.0.0.1", "USB", "SN-E", "TX8820QE", {});
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINT_1/latestVersion").toString(), latestVersion);
}

void TestMainView::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("remaining");
    QTest::newRow("confirmed") << true << 1;
    QTest::newRow("cancelled") << false << 2;
}

// Delete opens a confirmation over the dimmed window. Return confirms it: A is removed and B moves
// up to PRINT_1 with count 1. Escape keeps both printers and keeps A ticked.
void TestMainView::deleteAsksFirst()
{
    QFETCH(bool, confirm);
    QFETCH(int, remaining);
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n[PRINT_1]\nstrPrintSN=A\n[PRINT_2]\nstrPrintSN=B\n");
    mainView view;
    view.show();
    view.setTickedSerialNumbers({"A"});
    bool maskShown = false;
    whenModalShown([&](QWidget* box) {
        QVERIFY(box);
        maskShown = findMask(&view)->isVisible();
        QTest::keyClick(box, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    QPushButton* deleteButton = buttonOf(&view, "pbDeleted");
    QVERIFY(deleteButton->isEnabled());
    QTest::mouseClick(deleteButton, Qt::LeftButton);
    QVERIFY(maskShown);
    // The mask is hidden again once the box closes, whatever the answer.
    QVERIFY(!findMask(&view)->isVisible());
    QCOMPARE(view.printerCount(), remaining);
    QCOMPARE(view.tickedSerialNumbers().isEmpty(), confirm);
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINTNUM/count").toInt(), remaining);
    QCOMPARE(settings.value("PRINT_1/strPrintSN").toString(), QString(confirm ? "B" : "A"));
}

void TestMainView::resultCollectionFillsResultMap()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n[PRINT_1]\nstrPrintSN=A\nlatestVersion=2.0\n"
             "[PRINT_2]\nstrPrintSN=B\nlatestVersion=2.0\n");
    mainView view;
    PRINT_INFORMATION a;
    a.strSNNumber = "A";
    a.strPrintVersion = "2.0.0";
    PRINT_INFORMATION b;
    b.strSNNumber = "B";
    b.strPrintVersion = "1.0";
    PRINT_INFORMATION busy = b;
    busy.iCanUpgrade = 4;
    // Stored together at the next turn of the event loop.
    view.GetPrintStatusForUpgrade(busy);
    // The 50 ms wait lets the deferred store run, and the report with iCanUpgrade 4 adds nothing
    // to the results.
    QTest::qWait(50);
    QVERIFY(view.upgradeResults().isEmpty());
    view.GetPrintStatusForUpgrade(a);
    view.GetPrintStatusForUpgrade(b);
    // A at 2.0.0 against latest 2.0 is stored as true, and B at 1.0 as false. The default of true
    // in value makes a missing B fail the check instead of passing it.
    QTRY_COMPARE(view.upgradeResults().size(), 2);
    QCOMPARE(view.upgradeResults().value("A"), true);
    QCOMPARE(view.upgradeResults().value("B", true), false);
}

void TestMainView::lineEditsShowNoContextMenu()
{
    QLineEdit edit;
    QPushButton button;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1));
    // The filter returns true only for context-menu events on line edits, which swallows them.
    // Other widgets and other event types pass through.
    QVERIFY(LineEditMenuBlocker::instance()->eventFilter(&edit, &event));
    QVERIFY(!LineEditMenuBlocker::instance()->eventFilter(&button, &event));
    QEvent other(QEvent::KeyPress);
    QVERIFY(!LineEditMenuBlocker::instance()->eventFilter(&edit, &other));
}

void TestMainView::buttonsShowPointingHand()
{
    QPushButton button;
    QEvent enter(QEvent::HoverEnter);
    // Hover enter sets a pointing hand and hover leave sets the arrow. Both return false, so the
    // button still receives the event.
    QVERIFY(!ButtonHoverHandler::instance()->eventFilter(&button, &enter));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::HoverLeave);
    QVERIFY(!ButtonHoverHandler::instance()->eventFilter(&button, &leave));
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
}

void TestMainView::pagingSevenPrintersFivePerPage()
{
    writeIni(notDetected(7));
    mainView view;
    view.show();
    QTableWidget* table = tableOf(&view);
    // Seven printers at five per page make two pages. Page 1 holds SN1 to SN5, and page 2 holds
    // two rows numbered 6 and 7 in column 1.
    QCOMPARE(labelText(&view, "labelTotal"), QString("Total 7 item of data"));
    QCOMPARE(labelText(&view, "labelPage"), QString("1/2"));
    QCOMPARE(columnTexts(&view, 4), QStringList({"SN1", "SN2", "SN3", "SN4", "SN5"}));

    QTest::mouseClick(buttonOf(&view, "pbNextPage"), Qt::LeftButton);
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(columnTexts(&view, 1), QStringList({"6", "7"}));
    QCOMPARE(labelText(&view, "labelPage"), QString("2/2"));
    QTest::mouseClick(buttonOf(&view, "pbNextPage"), Qt::LeftButton);
    // Next on the last page stays at 2/2, so paging stops at the ends.
    QCOMPARE(labelText(&view, "labelPage"), QString("2/2"));
    QTest::mouseClick(buttonOf(&view, "pbPrevPage"), Qt::LeftButton);
    QCOMPARE(labelText(&view, "labelPage"), QString("1/2"));

    auto* pageField = view.findChild<QLineEdit*>("lineEdit");
    pageField->setFocus();
    QTest::keyClicks(pageField, "2");
    QTest::keyClick(pageField, Qt::Key_Return);
    QCOMPARE(labelText(&view, "labelPage"), QString("2/2"));
    QCOMPARE(table->rowCount(), 2);
    // A valid page number typed and confirmed with Return jumps to that page and empties the
    // field.
    QVERIFY(pageField->text().isEmpty());

    // Out of range or not a number: ignored.
    for (const char* typed : {"3", "0", "x"}) {
        pageField->clear();
        QTest::keyClicks(pageField, typed);
        QTest::keyClick(pageField, Qt::Key_Return);
        QCOMPARE(labelText(&view, "labelPage"), QString("2/2"));
        // A rejected entry keeps both the current page and the typed text.
        QCOMPARE(pageField->text(), QString(typed));
    }

    QTest::mouseClick(buttonOf(&view, "pbFirstPage"), Qt::LeftButton);
    QCOMPARE(labelText(&view, "labelPage"), QString("1/2"));
    QTest::mouseClick(buttonOf(&view, "pbEndPage"), Qt::LeftButton);
    QCOMPARE(labelText(&view, "labelPage"), QString("2/2"));
}

void TestMainView::perPageChoiceStartsAtPageOne()
{
    writeIni(notDetected(12));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Twelve printers at five per page give three pages, so the last page is 3/3.
    QTest::mouseClick(buttonOf(&view, "pbEndPage"), Qt::LeftButton);
    QCOMPARE(labelText(&view, "labelPage"), QString("3/3"));

    QPushButton* perPage = buttonOf(&view, "pbSelectPage");
    QTest::mouseClick(perPage, Qt::LeftButton);
    auto* list = view.findChild<QWidget*>("cbSelectPage")->findChild<QListView*>();
    QTRY_VERIFY(list->isVisible());
    // Row 1 of the per-page list is the '10' choice. Choosing it returns to page 1 of 2 with ten
    // rows.
    const QModelIndex ten = list->model()->index(1, 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(ten).center());
    QTRY_VERIFY(!list->isVisible());
    QCOMPARE(perPage->text(), QString("10"));
    QCOMPARE(labelText(&view, "labelPage"), QString("1/2"));
    QCOMPARE(tableOf(&view)->rowCount(), 10);

    // The same choice through the accessibility interface.
    chooseThroughAccessibility(&view, "Per page", "25");
    QCOMPARE(perPage->text(), QString("25"));
    // With 25 per page all twelve printers fit on page 1 of 1.
    QCOMPARE(labelText(&view, "labelPage"), QString("1/1"));
    QCOMPARE(tableOf(&view)->rowCount(), 12);
}

void TestMainView::filterShowsOnlyChosenState()
{
    // SN2 and SN5 run the newest version, SN7 waits for its restart; the rest
    // are not detected yet.
    writeIni(printers({"strPrintVersion=1.0\nlatestVersion=4\nstrUpgradeState=4\n",
                       "strPrintVersion=2.0\nlatestVersion=2.0.0\nstrUpgradeState=4\n",
                       "strPrintVersion=1.0\nlatestVersion=4\nstrUpgradeState=4\n",
                       "strPrintVersion=1.0\nlatestVersion=4\nstrUpgradeState=4\n",
                       "strPrintVersion=2.0\nlatestVersion=2.0\nstrUpgradeState=2\n",
                       "strPrintVersion=1.0\nlatestVersion=4\nstrUpgradeState=4\n",
                       "strPrintVersion=1.0\nlatestVersion=2.0\nstrUpgradeState=5\niCanUpgrade=4\n"}));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Moving to page 2 first shows that choosing a filter starts again at page 1.
    QTest::mouseClick(buttonOf(&view, "pbNextPage"), Qt::LeftButton);
    QPushButton* filter = buttonOf(&view, "pushButton_combox");

    // The filter button stays checked while its list is open and unchecks when the list closes.
    auto choose = [&](const QString& entry) {
        QTest::mouseClick(filter, Qt::LeftButton);
        auto* list = view.findChild<QListWidget*>("listWidget");
        QTRY_VERIFY(list->isVisible());
        QVERIFY(filter->isChecked());
        const QList<QListWidgetItem*> items = list->findItems(entry, Qt::MatchExactly);
        QCOMPARE(items.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
        QTRY_VERIFY(!list->isVisible());
        QVERIFY(!filter->isChecked());
        QCOMPARE(filter->text(), entry);
    };
    choose("Latest version");
    // SN2 is stored with state 4, yet it shows and filters as 'Latest version' (2.0 against
    // 2.0.0). The filter therefore uses the state the view works out, not the stored one.
    QCOMPARE(columnTexts(&view, 4), QStringList({"SN2", "SN5"}));
    QCOMPARE(columnTexts(&view, 7), QStringList({"Latest version", "Latest version"}));
    QCOMPARE(labelText(&view, "labelTotal"), QString("Total 2 item of data"));
    QCOMPARE(labelText(&view, "labelPage"), QString("1/1"));

    choose("Upgradable");
    // No printer is upgradable, so the table has no rows and is hidden.
    QCOMPARE(tableOf(&view)->rowCount(), 0);
    QVERIFY(!tableOf(&view)->isVisible());

    choose("All");
    QCOMPARE(labelText(&view, "labelTotal"), QString("Total 7 item of data"));
    // 'All' brings back all seven printers, with five rows on page 1.
    QCOMPARE(tableOf(&view)->rowCount(), 5);

    // The entry after the five states, by keyboard.
    chooseFilterByKeyboard(&view, "Waiting for restart");
    QCOMPARE(columnTexts(&view, 4), QStringList({"SN7"}));
    QCOMPARE(columnTexts(&view, 7), QStringList({"Waiting for restart"}));

    // And through the accessibility interface.
    chooseThroughAccessibility(&view, "Upgrade status", "Latest version");
    QCOMPARE(columnTexts(&view, 4), QStringList({"SN2", "SN5"}));
    QCOMPARE(filter->text(), QString("Latest version"));
}

void TestMainView::refreshReevaluatesStatesAndWritesThemBackOnce()
{
    // Each group tests one evaluation on load. 1.10.0 against 1.9.3 with iCanUpgrade 1 becomes 3.
    // 1.2.0 against 1.2 becomes 2. State 5 with iCanUpgrade 4 stays 5. State 4 with iCanUpgrade 4
    // stays 4. Latest '4' shows 'Not detected' even in the version column.
    writeIni(printers({
        "strPrintVersion=1.10.0\nlatestVersion=1.9.3\nstrUpgradeState=4\niCanUpgrade=1\n",
        "strPrintVersion=1.2.0\nlatestVersion=1.2\nstrUpgradeState=0\niCanUpgrade=1\n",
        "strPrintVersion=1.0\nlatestVersion=2.0\nstrUpgradeState=5\niCanUpgrade=4\n",
        "strPrintVersion=1.0\nlatestVersion=2.0\nstrUpgradeState=4\niCanUpgrade=4\n",
        "strPrintVersion=1.0\nlatestVersion=4\nstrUpgradeState=4\niCanUpgrade=1\n",
    }));
    mainView view;
    QCOMPARE(columnTexts(&view, 6), QStringList({"1.9.3", "1.2", "2.0", "2.0", "Not detected"}));
    QCOMPARE(columnTexts(&view, 7), QStringList({"Failed to upgrade", "Latest version", "Waiting for restart",
                                                 "Not detected", "Not detected"}));
    // The evaluated states are written back to print.ini when the view is built.
    const QString ini = AppConfig::instance().iniPath();
    {
        QSettings settings(ini, QSettings::IniFormat);
        const QList<int> expected{3, 2, 5, 4, 4};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(settings.value(QString("PRINT_%1/strUpgradeState").arg(i + 1)).toInt(), expected[i]);
    }

    // Nothing changed: the file is not replaced again.
    const ino_t before = inodeOf(ini);
    QVERIFY(before != 0);
    // updateTable with nothing changed must not save print.ini. A save would show up as a new
    // inode.
    view.updateTable();
    QCOMPARE(inodeOf(ini), before);
}

void TestMainView::statusReportsReachTheTable()
{
    writeIni(printers({"strPrintVersion=1.0\nlatestVersion=2.0\nstrUpgradeState=4\niCanUpgrade=0\n",
                       "strPrintVersion=1.0\nlatestVersion=2.0\nstrUpgradeState=4\niCanUpgrade=0\n"}));
    mainView view;
    QCOMPARE(columnTexts(&view, 7), QStringList({"Failed to upgrade", "Failed to upgrade"}));
    // A burst of reports, as the status workers deliver it: one refresh follows.
    PRINT_INFORMATION first;
    first.strSNNumber = "sn1";
    first.strPrintVersion = "2.0.0";
    first.iCanUpgrade = 1;
    PRINT_INFORMATION second = first;
    second.strSNNumber = "SN2";
    second.strPrintVersion = "1.5";
    // Both reports arrive in one batch, and 'sn1' still reaches SN1. SN1 at 2.0.0 against 2.0
    // turns to latest and SN2 at 1.5 to upgradable. The installed column then shows the reported
    // versions.
    view.GetPrintStatusBatch({first, second});
    QTRY_COMPARE(columnTexts(&view, 7), QStringList({"Latest version", "Upgradable"}));
    QCOMPARE(columnTexts(&view, 5), QStringList({"2.0.0", "1.5"}));
}

void TestMainView::tickingSurvivesPagingAndHeaderFollows()
{
    writeIni(notDetected(7));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableWidget* table = tableOf(&view);
    auto* header = qobject_cast<CheckBoxHeader*>(table->horizontalHeader());
    // The four action buttons follow the ticks on the visible page. They are disabled on a page
    // with nothing ticked, even while another page holds a tick.
    const QList<QPushButton*> actions{buttonOf(&view, "pbFWCheck"), buttonOf(&view, "pbDeleted"),
                                      buttonOf(&view, "pbExport"), buttonOf(&view, "pbUpgrade")};
    auto actionsEnabled = [&](bool enabled) {
        for (QPushButton* button : actions) {
            if (button->isEnabled() != enabled)
                return false;
        }
        return true;
    };
    QVERIFY(actionsEnabled(false));
    QCOMPARE(header->checkState(), Qt::Unchecked);

    // Ticks are kept by serial number. The header shows the state of the visible page only, so
    // returning to page 1 restores SN2's tick and the partly checked header.
    tickRowByKeyboard(table, 1);
    QCOMPARE(view.tickedSerialNumbers(), QStringList({"SN2"}));
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    QVERIFY(actionsEnabled(true));

    QTest::mouseClick(buttonOf(&view, "pbNextPage"), Qt::LeftButton);
    QCOMPARE(header->checkState(), Qt::Unchecked);
    QVERIFY(actionsEnabled(false));
    QTest::mouseClick(buttonOf(&view, "pbPrevPage"), Qt::LeftButton);
    QCOMPARE(table->item(1, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);

    // Partly checked -> a press leaves every row of the page unticked.
    clickHeaderCheckBox(table);
    QCOMPARE(header->checkState(), Qt::Unchecked);
    QVERIFY(view.tickedSerialNumbers().isEmpty());
    clickHeaderCheckBox(table);
    QCOMPARE(header->checkState(), Qt::Checked);
    QCOMPARE(view.tickedSerialNumbers(), QStringList({"SN1", "SN2", "SN3", "SN4", "SN5"}));
    QVERIFY(actionsEnabled(true));

    // Unticking one row by mouse shows the header partly checked; the list loses it.
    const QRect lastRow = table->visualItemRect(table->item(4, 0));
    // Clicks 10 px inside the left edge of the fifth row's tick cell, at the row's vertical
    // centre.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(lastRow.left() + 10, lastRow.center().y()));
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
    QCOMPARE(view.tickedSerialNumbers(), QStringList({"SN1", "SN2", "SN3", "SN4"}));

    QTest::mouseClick(buttonOf(&view, "pbEndPage"), Qt::LeftButton);
    clickHeaderCheckBox(table);
    // Page 2's SN6 and SN7 join the four ticks from page 1, giving six. A table refresh keeps all
    // of them.
    QCOMPARE(view.tickedSerialNumbers().size(), 6);
    view.updateTable();
    QCOMPARE(view.tickedSerialNumbers().size(), 6);

    // Filtering keeps the ticks: a filter that hides every row and back.
    chooseFilterByKeyboard(&view, "Latest version");
    // A filter that hides every row keeps all six ticks, and 'All' shows them again: SN4 ticked
    // and SN5 not.
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(view.tickedSerialNumbers().size(), 6);
    chooseFilterByKeyboard(&view, "All");
    QCOMPARE(labelText(&view, "labelPage"), QString("1/2"));
    QCOMPARE(table->item(3, 0)->checkState(), Qt::Checked);
    QCOMPARE(table->item(4, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(header->checkState(), Qt::PartiallyChecked);
}

void TestMainView::deleteRemovesTickedPrintersAndClampsPage()
{
    writeIni(notDetected(7));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableWidget* table = tableOf(&view);
    // The ticks cover both pages: SN2 by keyboard on page 1, then SN6 and SN7 through the header
    // on page 2.
    tickRowByKeyboard(table, 1); // SN2
    QTest::mouseClick(buttonOf(&view, "pbNextPage"), Qt::LeftButton);
    clickHeaderCheckBox(table); // SN6, SN7
    QCOMPARE(view.tickedSerialNumbers(), QStringList({"SN2", "SN6", "SN7"}));

    // A queued answer of 1 confirms the delete without showing the box. answeredTexts proves the
    // question was still asked.
    CustomMsgBoxDlg::answerNext(1);
    QTest::mouseClick(buttonOf(&view, "pbDeleted"), Qt::LeftButton);
    QCOMPARE(CustomMsgBoxDlg::answeredTexts(), QStringList({"Are you sure you want to delete the selected devices?"}));
    QVERIFY(view.tickedSerialNumbers().isEmpty());
    // Four printers remain, the page falls back to 1/1 and row numbers restart at 1.
    QCOMPARE(view.printerCount(), 4);
    QCOMPARE(labelText(&view, "labelPage"), QString("1/1"));
    QCOMPARE(columnTexts(&view, 4), QStringList({"SN1", "SN3", "SN4", "SN5"}));
    QCOMPARE(columnTexts(&view, 1), QStringList({"1", "2", "3", "4"}));
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    // The ini is compacted: SN3 moves to PRINT_2 with its other keys, and PRINT_5 is gone.
    QCOMPARE(settings.value("PRINTNUM/count").toInt(), 4);
    QCOMPARE(settings.value("PRINT_2/strPrintSN").toString(), QString("SN3"));
    QCOMPARE(settings.value("PRINT_2/strPrintModel").toString(), QString("TX8820QE"));
    QVERIFY(!settings.contains("PRINT_5/strPrintSN"));
    QVERIFY(!buttonOf(&view, "pbDeleted")->isEnabled());
}

// A delete that print.ini cannot take (another program keeps it locked) is
// not lost silently: the user is told, once, and the printer stays listed.
void TestMainView::refusedWriteIsShownOnce()
{
    writeIni(notDetected(2));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Holding the ini's lock file makes saving fail. tryLock(0) must succeed at once, so no one
    // else holds the lock.
    QLockFile holder(AppConfig::instance().iniPath() + ".lock");
    QVERIFY(holder.tryLock(0));
    BoxAnswerer answerer;
    // There are two confirmed delete attempts, and the row is ticked again only if the failed
    // delete cleared the tick. Each attempt waits up to 10 s for the reported text.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (view.tickedSerialNumbers().isEmpty())
            tickRowByKeyboard(tableOf(&view), 0);
        QVERIFY(buttonOf(&view, "pbDeleted")->isEnabled());
        CustomMsgBoxDlg::answerNext(1);
        QTest::mouseClick(buttonOf(&view, "pbDeleted"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(answerer.texts().size(), 1, 10000);
    }
    QTest::qWait(200);
    // After the second attempt and a further 200 ms, there is still just one message. The refusal
    // is reported once, not once per attempt.
    QCOMPARE(answerer.texts().size(), 1);
    QVERIFY2(answerer.texts().first().startsWith("print.ini was not saved: another program keeps it locked."),
             qPrintable(answerer.texts().first()));
    // The message names the ini path in the platform's native separators.
    QVERIFY(answerer.texts().first().contains(QDir::toNativeSeparators(AppConfig::instance().iniPath())));
    QCOMPARE(columnTexts(&view, 4), QStringList({"SN1", "SN2"}));
    QCOMPARE(view.printerCount(), 2);
}

void TestMainView::markupInModelNameShownLiterally()
{
    writeIni(printers({"strPrintModel=<b>X & Y\nstrPrintVersion=1.0\nlatestVersion=4\n"}));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableWidget* table = tableOf(&view);
    // The model name is shown as its literal characters in column 2, tags and ampersand included.
    QCOMPARE(table->item(0, 2)->text(), QString("<b>X & Y"));

    auto* tip = view.findChild<CustomToolTipView*>();
    QVERIFY(tip);
    auto showTip = [&](int column) {
        const QRect cell = table->visualItemRect(table->item(0, column));
        // A ToolTip help event is sent directly to the cell centre, so no hover delay is needed.
        QHelpEvent event(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(table->viewport(), &event);
    };
    showTip(3);
    QVERIFY(!tip->isVisible());
    showTip(2);
    QVERIFY(tip->isVisible());
    // The tooltip shows only for column 2 and keeps the model's tags as literal text inside its
    // series wording.
    QCOMPARE(tip->text(), QString("Karvex <b>X & Y series"));
    showTip(4);
    QVERIFY(!tip->isVisible());
}

void TestMainView::accessibleNames_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("name");
    QTest::newRow("search") << "pbSearch"
                            << "Search for printers";
    QTest::newRow("detection") << "pbFWCheck"
                               << "Firmware detection";
    QTest::newRow("help") << "pbHelp"
                          << "Help";
    QTest::newRow("about") << "pbAbout"
                           << "About";
    QTest::newRow("filter") << "pushButton_combox"
                            << "Upgrade status";
    QTest::newRow("delete") << "pbDeleted"
                            << "Del";
    QTest::newRow("export") << "pbExport"
                            << "Export";
    QTest::newRow("upgrade") << "pbUpgrade"
                             << "Upgrade";
    QTest::newRow("per page") << "pbSelectPage"
                              << "Per page";
    QTest::newRow("first") << "pbFirstPage"
                           << "First page";
    QTest::newRow("previous") << "pbPrevPage"
                              << "Previous page";
    QTest::newRow("next") << "pbNextPage"
                          << "Next page";
    QTest::newRow("last") << "pbEndPage"
                          << "Last page";
    QTest::newRow("page field") << "lineEdit"
                                << "Page number";
    QTest::newRow("table") << "tableWidget"
                           << "Printers";
    QTest::newRow("tick all") << "checkBoxHeader"
                              << "Select all on this page";
}

void TestMainView::accessibleNames()
{
    QFETCH(QString, objectName);
    QFETCH(QString, name);
    writeIni(notDetected(2));
    mainView view;
    view.show();
    // Each widget is found by object name. It must expose the expected accessible name and accept
    // Tab focus, so keyboard and screen reader users can reach it.
    auto* widget = view.findChild<QWidget*>(objectName);
    QVERIFY(widget);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QVERIFY(widget->focusPolicy() & Qt::TabFocus);
}

void TestMainView::rowCheckBoxesAreCheckableItems()
{
    writeIni(notDetected(3));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableWidget* table = tableOf(&view);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(table);
    QVERIFY(accessible && accessible->tableInterface());
    QCOMPARE(accessible->tableInterface()->rowCount(), 3);
    QAccessibleInterface* cell = accessible->tableInterface()->cellAt(1, 0);
    QVERIFY(cell);
    // The tick column is built from checkable table items, not cell widgets. The table's
    // accessibility interface therefore reports checkable cells, which follow a Space press.
    QVERIFY(cell->state().checkable);
    QVERIFY(!cell->state().checked);
    QCOMPARE(accessible->tableInterface()->cellAt(1, 4)->text(QAccessible::Name), QString("SN2"));
    // Space on the focused cell ticks it; the screen reader reads the new state.
    tickRowByKeyboard(table, 1);
    QCOMPARE(view.tickedSerialNumbers(), QStringList({"SN2"}));
    QVERIFY(accessible->tableInterface()->cellAt(1, 0)->state().checked);
    QVERIFY(buttonOf(&view, "pbDeleted")->isEnabled());
    QVERIFY(table->cellWidget(1, 0) == nullptr);

    // The header's tick-all through its accessibility action: partly checked
    // -> unchecked (no row ticked) -> checked (all rows ticked).
    QAccessibleInterface* header = QAccessible::queryAccessibleInterface(table->horizontalHeader());
    QVERIFY(header->state().checkStateMixed);
    header->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(view.tickedSerialNumbers().isEmpty());
    header->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(view.tickedSerialNumbers(), QStringList({"SN1", "SN2", "SN3"}));
    QVERIFY(header->state().checked);
}

void TestMainView::newVersionCellOpensFirmwareInformation_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<bool>("opens");
    // Mouse, Return and accessible press are each tried on the new-version column (6) and on
    // column 5. Only column 6 of an upgradable printer (state 0) opens the firmware information,
    // and state 1 keeps it closed even in column 6.
    for (const QString how : {"mouse", "Return", "accessible press"}) {
        QTest::addRow("upgradable, new version cell, %s", qPrintable(how)) << how << 6 << QByteArray("0") << true;
        QTest::addRow("upgradable, other cell, %s", qPrintable(how)) << how << 5 << QByteArray("0") << false;
    }
    QTest::newRow("failed, new version cell") << "mouse" << 6 << QByteArray("1") << false;
}

void TestMainView::newVersionCellOpensFirmwareInformation()
{
    QFETCH(QString, how);
    QFETCH(int, column);
    QFETCH(QByteArray, state);
    QFETCH(bool, opens);
    writeIni(printers({"strPrintVersion=1.0\nlatestVersion=2.0\niCanUpgrade=1\nFWTime=2026-11-02\n"
                       "FWLog=Faster start <i>now</i>\nstrUpgradeState=" +
                       state + "\n"}));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTableWidget* table = tableOf(&view);
    QStringList shown;
    bool seen = false;
    QTimer poll;
    // The view opens the dialog itself, so a 5 ms poll reads its rows as label=value and closes it
    // with Escape. seen stays false if nothing opens during the 50 ms wait below.
    connect(&poll, &QTimer::timeout, &view, [&] {
        auto* info = qobject_cast<FWInformation*>(QApplication::activeModalWidget());
        if (!info)
            return;
        seen = true;
        for (int row = 0; row < info->table()->rowCount(); ++row)
            shown << info->table()->item(row, 0)->text() + "=" + info->table()->item(row, 1)->text();
        QTest::keyClick(info, Qt::Key_Escape);
    });
    poll.start(5);
    if (how == "mouse") {
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualItemRect(table->item(0, column)).center());
    } else if (how == "Return") {
        table->setFocus();
        table->setCurrentCell(0, column);
        QTest::keyClick(table, Qt::Key_Return);
    } else {
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(table)->tableInterface()->cellAt(0, column);
        QVERIFY(cell->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    QTest::qWait(50);
    QCOMPARE(seen, opens);
    if (opens) {
        // The rows come from the ini's latestVersion, FWTime and FWLog, with the log's tags kept
        // as text. No dimming mask is left showing after this dialog.
        QCOMPARE(shown, QStringList({"Firmware version No.=2.0", "Version release time:=2026-11-02",
                                     "Changelog=Faster start <i>now</i>"}));
        QVERIFY(!findMask(&view)->isVisible());
    }
}

void TestMainView::emptyStateWithoutPrinters()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=0\n");
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // With count=0 the table is hidden and an empty page with a hint takes its place. The totals
    // read 0 and 1/1, and the paging row is disabled.
    QVERIFY(!tableOf(&view)->isVisible());
    QVERIFY(view.findChild<QWidget*>("emptyPage")->isVisible());
    QStringList texts;
    for (QLabel* label : view.findChild<QWidget*>("emptyPage")->findChildren<QLabel*>())
        texts << label->text();
    QVERIFY(texts.contains("No content,"));
    QVERIFY(texts.contains("Click \"Search for Printers\""));
    QCOMPARE(labelText(&view, "labelTotal"), QString("Total 0 item of data"));
    QCOMPARE(labelText(&view, "labelPage"), QString("1/1"));
    QVERIFY(!view.findChild<QWidget*>("pagingRow")->isEnabled());
    for (const char* name : {"pbFWCheck", "pbDeleted", "pbExport", "pbUpgrade"})
        QVERIFY2(!buttonOf(&view, name)->isEnabled(), name);
    // Of the action buttons only Search stays enabled, since there is no printer to act on.
    QVERIFY(buttonOf(&view, "pbSearch")->isEnabled());
}

void TestMainView::helpWithoutViewerShowsDocumentPath()
{
    writeIni(notDetected(1));
    mainView view;
    view.show();
    // The queued answer closes the message box that names helpPath, so the box never blocks.
    CustomMsgBoxDlg::answerNext(1);
    QTest::mouseClick(buttonOf(&view, "pbHelp"), Qt::LeftButton);
    // The offscreen platform opens no documents, like a system without a viewer.
    QCOMPARE(CustomMsgBoxDlg::answeredTexts().size(), 1);
    QVERIFY(CustomMsgBoxDlg::answeredTexts().first().contains(AppConfig::instance().helpPath()));
}

void TestMainView::aboutRunsOverTheMask()
{
    writeIni(notDetected(1));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    bool maskShown = false;
    QSize frameSize;
    whenModalShown([&](QWidget* modal) {
        auto* about = qobject_cast<AboutDialogView*>(modal);
        QVERIFY(about);
        maskShown = findMask(&view)->isVisible();
        frameSize = about->frame()->size();
        QTest::keyClick(about, Qt::Key_Escape);
    });
    // About runs modally over the visible mask in its 420 by 350 form, the one without a firmware
    // row. The mask is hidden again after Escape.
    QTest::mouseClick(buttonOf(&view, "pbAbout"), Qt::LeftButton);
    QVERIFY(maskShown);
    QCOMPARE(frameSize, QSize(420, 350));
    QVERIFY(!findMask(&view)->isVisible());
}

// As a screen reader user exports: tick a row with Space, press the button
// named "Export" through its action, answer the folder question.
void TestMainView::exportThroughTheAccessibleButton()
{
    writeIni(notDetected(3));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    tickRowByKeyboard(tableOf(&view), 1);
    QTemporaryDir out;
    // The queued folder is what the next folder dialog returns, so no dialog appears.
    FolderDialog::answerNextWith(out.path());
    BoxAnswerer answerer;
    QPushButton* exportButton = buttonNamed(&view, "Export");
    QVERIFY(exportButton && exportButton->isEnabled());
    QAccessible::queryAccessibleInterface(exportButton)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    // BoxAnswerer collects the one message shown, which must be the success text. Exactly one
    // .xlsx file must then exist in the chosen folder.
    QTRY_COMPARE(answerer.texts(), QStringList({"Export succeeded"}));
    const QStringList workbooks = QDir(out.path()).entryList({"*.xlsx"}, QDir::Files);
    QCOMPARE(workbooks.size(), 1);
    QFile workbook(out.filePath(workbooks.first()));
    QVERIFY(workbook.open(QIODevice::ReadOnly));
    QCOMPARE(workbook.read(2), QByteArray("PK")); // a zip container, as every workbook
}

// Status polling pauses while the search view is open; closing it shows what
// print.ini holds now, without waiting for the next report.
void TestMainView::closingTheSearchRefreshesTheTable()
{
    writeIni(notDetected(1));
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(columnTexts(&view, 5), QStringList({"1.0"}));
    // mouseClick returns while the search view is still the active modal widget, which lets the
    // test rewrite print.ini behind it.
    QTest::mouseClick(buttonOf(&view, "pbSearch"), Qt::LeftButton);
    QWidget* search = QApplication::activeModalWidget();
    QVERIFY(search);
    // A value stored meanwhile (the sender and the check worker write print.ini too).
    writeIni(printers({"strPrintVersion=1.7\nlatestVersion=4\nstrUpgradeState=4\n"}));
    QPushButton* close = buttonNamed(search, "Close");
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    // The installed version reads 1.7 right after Close, with no status report in between.
    QCOMPARE(columnTexts(&view, 5), QStringList({"1.7"}));
}

QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
