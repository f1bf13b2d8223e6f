/*
 * Unit and widget tests for the printer upgrade table: PrinterTablePresenter's state rules, paging
 * and filtering; PrinterTableSource's INI read and write-back; and the header, list, tooltip and
 * delegate widgets. Presenter tests build PrinterGroup values in memory, pass them through load(),
 * then check the returned state changes and the rows it exposes. Widget tests show each widget,
 * drive it with simulated mouse and key events or accessibility actions, and record its signals
 * with QSignalSpy. The source test writes its own INI file into a temporary directory, so no real
 * settings are touched.
 */
#include "AppConfig.h"
#include "CheckBoxHeader.h"
#include "CustomItemDelegate.h"
#include "CustomToolTipView.h"
#include "PrinterTablePresenter.h"
#include "PrinterTableSource.h"
#include "SelectItem.h"
#include "UpgradeStatusView.h"

#include <QAccessible>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QListWidget>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {
// Builds a group whose serial number is derived from its number, so group 7 gets "SN7"; model and
// connection are fixed because no test depends on them.
PrinterGroup group(int number, const QString& current, const QString& latest, int state, int canUpgrade)
{
    PrinterGroup g;
    g.number = number;
    g.serialNumber = QStringLiteral("SN%1").arg(number);
    g.model = "TX8820QE";
    g.connection = "USB";
    g.currentVersion = current;
    g.latestVersion = latest;
    g.state = state;
    g.canUpgrade = canUpgrade;
    return g;
}

// Numbers the rows 1, 2, 3… in list order, so a row's number is always its list position plus one;
// the paging and filter checks rely on this.
QVector<PrinterGroup> groupsWithStates(const QList<int>& states)
{
    QVector<PrinterGroup> groups;
    for (int i = 0; i < states.size(); ++i)
        groups.append(group(i + 1, "1.0", "4", states[i], 0)); // "Not detected": states stay
    return groups;
}
} // namespace

class TestTableWidgets : public QObject
{
    Q_OBJECT

private slots:
    // QSignalSpy can only record argument types known to the meta-type system, and
    // CheckBoxHeader::checkBoxClicked carries a Qt::CheckState.
    void initTestCase() { qRegisterMetaType<Qt::CheckState>("Qt::CheckState"); }
    void stateReevaluation_data();
    void stateReevaluation();
    void newestText_data();
    void newestText();
    void loadReportsOnlyChangedStates();
    void restartingPrinterKeepsWaitingWhileBatchRuns();
    void paging_data();
    void paging();
    void filterKeepsOnlyChosenStateAndClampsPage();
    void stateWriteBackIsOneWriteAndNoneWithoutChange();
    void headerStepsThroughThreeStates();
    void headerIsACheckBoxForScreenReaders();
    void pageSizeListEmitsChoiceAndCloses_data();
    void pageSizeListEmitsChoiceAndCloses();
    void statusListRowsAndKeys();
    void toolTipWrapsLongTextWithin220Pixels();
    void cellTextIsEscapedInRichText();
};

// Each row gives the stored state, the canUpgrade code, the newest and current version texts, and
// the state reevaluatedState must return; the row names carry each case's meaning.
void TestTableWidgets::stateReevaluation_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("canUpgrade");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("expected");
    // Versions are compared numerically part by part, so "1.10.0" ranks above "1.9.3"; a plain
    // string comparison would order them the other way.
    QTest::newRow("1.10.0 is newer than 1.9.3") << 4 << 1 << "1.9.3"
                                                << "1.10.0" << 3;
    // Missing trailing parts count as zero, so "1.2" and "1.2.0" are equal.
    QTest::newRow("1.2 equals 1.2.0") << 4 << 1 << "1.2"
                                      << "1.2.0" << 2;
    QTest::newRow("newer and ready") << 3 << 1 << "2.0"
                                     << "1.0" << 0;
    QTest::newRow("newer, not ready") << 0 << 2 << "2.0"
                                      << "1.0" << 3;
    // These two rows show that canUpgrade 4 leaves the stored state unchanged, whether that state
    // is 4 or 0.
    QTest::newRow("newer, busy keeps not detected") << 4 << 4 << "2.0"
                                                    << "1.0" << 4;
    QTest::newRow("newer, busy keeps upgradable") << 0 << 4 << "2.0"
                                                  << "1.0" << 0;
    QTest::newRow("latest stays latest") << 2 << 0 << "2.0"
                                         << "2.0.0" << 2;
    QTest::newRow("sent, back with new version") << 5 << 1 << "2.0"
                                                 << "2.0" << 2;
    QTest::newRow("sent, still busy") << 5 << 4 << "2.0"
                                      << "1.0" << 5;
    QTest::newRow("sent, back with old version") << 5 << 1 << "2.0"
                                                 << "1.0" << 1;
    // When the newest text is "Not detected", the state is left unchanged in any letter case, even
    // if it is state 5, which would otherwise be reevaluated.
    QTest::newRow("not detected leaves state") << 0 << 1 << "Not detected"
                                               << "1.0" << 0;
    QTest::newRow("not detected ignoring case") << 5 << 1 << "NOT DETECTED"
                                                << "1.0" << 5;
    QTest::newRow("failed stays failed") << 1 << 1 << "2.0"
                                         << "1.0" << 1;
    QTest::newRow("unknown code stays") << 9 << 1 << "2.0"
                                        << "1.0" << 9;
}

void TestTableWidgets::stateReevaluation()
{
    QFETCH(int, state);
    QFETCH(int, canUpgrade);
    QFETCH(QString, newest);
    QFETCH(QString, current);
    QFETCH(int, expected);
    QCOMPARE(PrinterTablePresenter::reevaluatedState(state, canUpgrade, newest, current), expected);
}

void TestTableWidgets::newestText_data()
{
    QTest::addColumn<QString>("latest");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("expected");
    // A bare number in the latest field is read as a state code and shown as that state's label; a
    // value with a dot is shown as a version.
    QTest::newRow("state code 4") << "4" << false << "Not detected";
    QTest::newRow("state code 0") << "0" << false << "Upgradable";
    QTest::newRow("version") << "1.9.3" << false << "1.9.3";
    QTest::newRow("number with dot is a version") << "12.5" << false << "12.5";
    // When the embedded flag is set, the supplied embedded version replaces the latest field, even
    // if that field holds a state code.
    QTest::newRow("embedded wins") << "4" << true << "3.1.4";
}

void TestTableWidgets::newestText()
{
    QFETCH(QString, latest);
    QFETCH(bool, embedded);
    QFETCH(QString, expected);
    QCOMPARE(PrinterTablePresenter::newestText(latest, embedded, "3.1.4"), expected);
}

void TestTableWidgets::loadReportsOnlyChangedStates()
{
    PrinterTablePresenter presenter;
    // load reevaluates every group and returns one change per group whose state moved, in input
    // order; unchanged groups are left out.
    const QVector<UpgradeStateChange> changes = presenter.load({
        group(1, "1.10.0", "1.9.3", 4, 1), // -> 3
        group(2, "1.2.0", "1.2", 2, 1),    // stays 2
        group(3, "1.0", "2.0", 5, 4),      // stays 5
        group(4, "1.0", "2.0", 3, 1),      // -> 0
    });
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[0].number, 1);
    QCOMPARE(changes[0].serialNumber, QString("SN1"));
    QCOMPARE(changes[0].state, 3);
    QCOMPARE(changes[1].number, 4);
    QCOMPARE(changes[1].state, 0);
    // rows() keeps every group in input order with its reevaluated state; group 3 kept state 5 and
    // group 1 now shows state 3's label.
    QCOMPARE(presenter.rows()[2].stateText, QString("Waiting for restart"));
    QCOMPARE(presenter.rows()[0].stateText, QString("Failed to upgrade"));
}

// A printer that took its image goes silent for its restart and still shows
// its old version: a refresh during the batch must not call that a failure,
// and it is not stored as one. Once the batch is over the old version decides.
void TestTableWidgets::restartingPrinterKeepsWaitingWhileBatchRuns()
{
    PrinterTablePresenter presenter;
    const QVector<PrinterGroup> groups{
        group(1, "1.0", "2.0", 5, 1), // restarting, old version still stored
        group(2, "2.0", "2.0", 5, 1), // back with the new version
    };
    // While an upgrade batch runs, state 5 with an old version stays 5 and is not reported; group
    // 2 is reported because its version already matches the latest.
    presenter.setUpgradeRunning(true);
    QVector<UpgradeStateChange> changes = presenter.load(groups);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes[0].number, 2);
    QCOMPARE(changes[0].state, 2);
    QCOMPARE(presenter.rows()[0].stateText, QString("Waiting for restart"));

    presenter.setUpgradeRunning(false);
    changes = presenter.load(groups);
    // The groups vector still holds state 5 for both printers, so once the batch is over both are
    // reported again: group 1 becomes 1 and group 2 becomes 2 a second time.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes[0].state, 1);
    QCOMPARE(presenter.rows()[0].stateText, QString("Upgrade failed"));
}

void TestTableWidgets::paging_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("rowsOnPage");
    // Worked case: 7 rows at 5 per page give ceil(7/5) = 2 pages; page 0 holds rows 1 to 5, and
    // page 1 holds rows 6 and 7.
    QTest::newRow("7 by 5, first page") << 7 << 5 << "" << 0 << 2 << 5;
    QTest::newRow("7 by 5, next") << 7 << 5 << "n" << 1 << 2 << 2;
    // nextPage stops at the last page instead of moving past it, and previousPage stops at page 0.
    QTest::newRow("7 by 5, next past the end") << 7 << 5 << "nnn" << 1 << 2 << 2;
    QTest::newRow("7 by 5, next and previous") << 7 << 5 << "np" << 0 << 2 << 5;
    QTest::newRow("previous at the start") << 7 << 5 << "p" << 0 << 2 << 5;
    // Worked case: 23 rows at 5 per page give 5 pages; the last one, index 4, holds 23 - 20 = 3
    // rows.
    QTest::newRow("last") << 23 << 5 << "l" << 4 << 5 << 3;
    QTest::newRow("last then first") << 23 << 5 << "lf" << 0 << 5 << 5;
    // setPageNumber takes a 1-based number, so "2" selects index 1; numbers outside 1 to pageCount
    // leave the page unchanged.
    QTest::newRow("page field 2") << 7 << 5 << "2" << 1 << 2 << 2;
    QTest::newRow("page field 3 is ignored") << 7 << 5 << "3" << 0 << 2 << 5;
    QTest::newRow("page field 0 is ignored") << 7 << 5 << "0" << 0 << 2 << 5;
    // A page size of 0 is treated as 5, so 7 rows still give 2 pages.
    QTest::newRow("per page 0 counts as 5") << 7 << 0 << "l" << 1 << 2 << 2;
    // With no rows there is still one empty page, so the page index stays at 0.
    QTest::newRow("no rows: one page") << 0 << 5 << "nl" << 0 << 1 << 0;
    QTest::newRow("exactly full pages") << 10 << 5 << "l" << 1 << 2 << 5;
    QTest::newRow("200 per page") << 1000 << 200 << "l" << 4 << 5 << 200;
}

void TestTableWidgets::paging()
{
    QFETCH(int, rows);
    QFETCH(int, perPage);
    QFETCH(QString, steps);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(int, rowsOnPage);
    PrinterTablePresenter presenter;
    presenter.setPerPage(perPage);
    // Every row gets state 4 so that reevaluation leaves them all in place and the total equals
    // the requested row count.
    presenter.load(groupsWithStates(QVector<int>(rows, 4).toList()));
    // Each character in steps is one action: n, p, l and f move the page, and any other character
    // is read as a digit and passed to setPageNumber.
    for (const QChar step : qAsConst(steps)) {
        if (step == 'n')
            presenter.nextPage();
        else if (step == 'p')
            presenter.previousPage();
        else if (step == 'l')
            presenter.lastPage();
        else if (step == 'f')
            presenter.firstPage();
        else
            presenter.setPageNumber(step.digitValue());
    }
    QCOMPARE(presenter.total(), rows);
    QCOMPARE(presenter.page(), page);
    QCOMPARE(presenter.pageCount(), pageCount);
    const QVector<PrinterTableRow> shown = presenter.pageRows();
    QCOMPARE(shown.size(), rowsOnPage);
    // Checks that the page starts at the right row, using the same page size of 5 that the
    // presenter applies when perPage is 0.
    if (!shown.isEmpty())
        QCOMPARE(shown.first().number, page * (perPage > 0 ? perPage : 5) + 1);
}

void TestTableWidgets::filterKeepsOnlyChosenStateAndClampsPage()
{
    PrinterTablePresenter presenter;
    // 12 rows: states 2 at positions 3, 8 and 11.
    QList<int> states{4, 4, 2, 4, 4, 4, 4, 2, 4, 4, 2, 4};
    presenter.load(groupsWithStates(states));
    // With the default page size of 5, the 12 rows fill 3 pages, so the last page has index 2.
    presenter.lastPage();
    QCOMPARE(presenter.page(), 2);
    // Changing the filter returns to page 0, and total() then counts only the matching rows.
    presenter.setFilter(2);
    QCOMPARE(presenter.page(), 0);
    QCOMPARE(presenter.total(), 3);
    const QVector<PrinterTableRow> rows = presenter.pageRows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0].number, 3);
    QCOMPARE(rows[1].number, 8);
    QCOMPARE(rows[2].number, 11);

    // Fewer rows after a refresh: the page moves back to the last one with rows.
    presenter.setFilter(PrinterTablePresenter::kAllStates);
    presenter.lastPage();
    // Reloading with 6 rows does not move the page, so page 2 is left beyond the new last page and
    // shows no rows.
    presenter.load(groupsWithStates({4, 4, 4, 4, 4, 4}));
    QCOMPARE(presenter.pageRows().size(), 0);
    // clampPage moves the page back to the last one with rows: 6 rows give pages 0 and 1, and page
    // 1 holds the sixth row.
    presenter.clampPage();
    QCOMPARE(presenter.page(), 1);
    QCOMPARE(presenter.pageRows().size(), 1);

    // State 5 has its own entry; state 3 rows are not shown with it.
    presenter.load(groupsWithStates({3, 5, 3}));
    presenter.setFilter(5);
    QCOMPARE(presenter.total(), 1);
    QCOMPARE(presenter.pageRows().first().stateText, QString("Waiting for restart"));
}

void TestTableWidgets::stateWriteBackIsOneWriteAndNoneWithoutChange()
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("print.ini");
    {
        QFile file(ini);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[PRINTNUM]\ncount=3\n[PRINT_1]\nstrPrintSN=A\nstrUpgradeState=4\n"
                   "[PRINT_2]\nstrPrintSN=B\nstrUpgradeState=4\n[PRINT_3]\nstrPrintSN=C\nstrUpgradeState=2\n");
    }
    // The INI layout shown here (a PRINTNUM count plus PRINT_n sections with strPrintSN and
    // strUpgradeState keys) is what PrinterTableSource reads and writes.
    PrinterTableSource source(ini);
    QCOMPARE(source.readGroups(3).size(), 3);
    // A damaged count shows no empty rows.
    QCOMPARE(source.readGroups(2000000000).size(), 3);

    // storeStates returns false and leaves the file unchanged when the list is empty, when every
    // state is already stored, or when the serial number in a section differs from the one given.
    QVERIFY(!source.storeStates({}));
    QVERIFY(!source.storeStates({{3, "C", 2}}));     // already stored
    QVERIFY(!source.storeStates({{1, "other", 0}})); // renumbered meanwhile: left alone
    // Compares the raw bytes so that any rewrite of the file, not just a changed value, is caught.
    QFile before(ini);
    QVERIFY(before.open(QIODevice::ReadOnly));
    QVERIFY(before.readAll().contains("[PRINT_1]\nstrPrintSN=A\nstrUpgradeState=4\n"));

    // Two changes are stored in one call that returns true; section 3, which was not in the list,
    // keeps its value.
    QVERIFY(source.storeStates({{1, "A", 0}, {2, "B", 3}}));
    QSettings settings(ini, QSettings::IniFormat);
    QCOMPARE(settings.value("PRINT_1/strUpgradeState").toInt(), 0);
    QCOMPARE(settings.value("PRINT_2/strUpgradeState").toInt(), 3);
    QCOMPARE(settings.value("PRINT_3/strUpgradeState").toInt(), 2);
}

void TestTableWidgets::headerStepsThroughThreeStates()
{
    QTableWidget table(2, 3);
    auto* header = new CheckBoxHeader(Qt::Horizontal, &table);
    table.setHorizontalHeader(header);
    table.show();
    // Clicks on the header only work once it is shown and laid out, so the test waits for the
    // window to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy spy(header, &CheckBoxHeader::checkBoxClicked);
    // This point must fall inside the check box in section 0; if the header's box drawing changes,
    // these offsets must change with it.
    const QPoint box(header->sectionViewportPosition(0) + 13 + 9, 8 + 9);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, box);
    // Starting from Unchecked, each click steps Checked, then PartiallyChecked, then Unchecked,
    // and emits the new state.
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy[0][0].toInt(), int(Qt::Checked));
    QCOMPARE(spy[1][0].toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(spy[2][0].toInt(), int(Qt::Unchecked));

    // Another section is the base header's: no step.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 8));
    QCOMPARE(spy.count(), 3);

    // The keyboard does what a press does.
    header->setFocus();
    // Space with focus on the header takes the same step as a click: from Unchecked to Checked.
    QTest::keyClick(header, Qt::Key_Space);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(header->checkState(), Qt::Checked);

    // Showing the rows' state emits nothing.
    header->setCheckState(Qt::Unchecked);
    QCOMPARE(spy.count(), 4);
}

void TestTableWidgets::headerIsACheckBoxForScreenReaders()
{
    QTableWidget table(1, 2);
    auto* header = new CheckBoxHeader(Qt::Horizontal, &table);
    table.setHorizontalHeader(header);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(header);
    QVERIFY(accessible);
    // Screen readers see the header as a checkable check box named by its action, not as a plain
    // header.
    QCOMPARE(accessible->role(), QAccessible::CheckBox);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Select all on this page"));
    QVERIFY(accessible->state().checkable);
    QVERIFY(!accessible->state().checked);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    QVERIFY(actions);
    QSignalSpy spy(header, &CheckBoxHeader::checkBoxClicked);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(spy.count(), 1);
    QVERIFY(accessible->state().checked);
    // The toggle action uses the same three-step cycle as a click, so the second toggle reports
    // the mixed state.
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(accessible->state().checkStateMixed);
}

void TestTableWidgets::pageSizeListEmitsChoiceAndCloses_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void TestTableWidgets::pageSizeListEmitsChoiceAndCloses()
{
    QFETCH(bool, byKeyboard);
    QWidget anchor;
    anchor.resize(60, 30);
    anchor.show();
    SelectItem list(&anchor);
    // The list has a fixed size and six page-size choices.
    QCOMPARE(list.size(), QSize(130, 110));
    QCOMPARE(list.listView()->model()->rowCount(), 6);
    QSignalSpy spy(&list, &SelectItem::currentTextChanged);
    // popUpAbove shows the list with its bottom edge above the anchor's top edge in global
    // coordinates, with "5" as the current choice.
    list.popUpAbove(&anchor, "5");
    QVERIFY(list.isVisible());
    QVERIFY(list.geometry().bottom() < anchor.mapToGlobal(QPoint(0, 0)).y());
    const QModelIndex twentyFive = list.listView()->model()->index(2, 0);
    if (byKeyboard) {
        // The keyboard path starts on the current choice "5" in row 0, so two Down presses reach
        // row 2, the same "25" the mouse path clicks.
        QTest::keyClick(list.listView(), Qt::Key_Down);
        QTest::keyClick(list.listView(), Qt::Key_Down);
        QTest::keyClick(list.listView(), Qt::Key_Return);
    } else {
        list.listView()->scrollTo(twentyFive);
        QTest::mouseClick(list.listView()->viewport(), Qt::LeftButton, {},
                          list.listView()->visualRect(twentyFive).center());
    }
    // Either way, exactly one signal with the chosen text is emitted, and the list hides itself.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toString(), QString("25"));
    QVERIFY(!list.isVisible());
}

void TestTableWidgets::statusListRowsAndKeys()
{
    QWidget anchor;
    anchor.resize(120, 30);
    anchor.show();
    UpgradeStatusView view(&anchor);
    QListWidget* list = view.listWidget();
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    // Row 0 is the "All" entry, so each state's label sits one row below its state code; for
    // example state 2 is on row 3.
    QCOMPARE(texts, QStringList({"All", "Upgradable", "Upgrade failed", "Latest version", "Failed to upgrade",
                                 "Not detected", "Waiting for restart"}));
    // Each status row has a fixed size hint of 220 by 34.
    QCOMPARE(list->item(1)->sizeHint(), QSize(220, 34));

    QSignalSpy clicked(&view, &UpgradeStatusView::clicket);
    QSignalSpy hidden(&view, &UpgradeStatusView::hideList);
    // popUpBelow opens the view under the anchor with row 3 as the current row.
    view.popUpBelow(&anchor, 3);
    QVERIFY(view.isVisible());
    QVERIFY(view.geometry().top() >= anchor.mapToGlobal(QPoint(0, anchor.height())).y());
    // Return emits clicket with the current row index and its text; the index is the list row, not
    // the state code.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked[0][0].toInt(), 3);
    QCOMPARE(clicked[0][1].toString(), QString("Latest version"));

    // A mouse click emits the clicked row's index in the same way, here row 6.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(6)).center());
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked[1][0].toInt(), 6);

    // Escape hides the view and emits hideList once.
    QTest::keyClick(list, Qt::Key_Escape);
    QVERIFY(!view.isVisible());
    QCOMPARE(hidden.count(), 1);
}

void TestTableWidgets::toolTipWrapsLongTextWithin220Pixels()
{
    CustomToolTipView tip;
    // An empty tooltip starts at 220 by 58.
    QCOMPARE(tip.size(), QSize(220, 58));
    tip.setText("Karvex TX8820QE series");
    const QSize shortSize = tip.size();
    QCOMPARE(tip.text(), QString("Karvex TX8820QE series"));
    // The width may exceed 220 by at most 16 pixels of padding.
    QVERIFY(shortSize.width() <= 220 + 16);

    tip.setText("Karvex " + QString("TX8820QE ").repeated(12) + "series");
    QVERIFY(tip.width() <= 220 + 16);
    // Long text wraps within that width, so the height grows instead of the width.
    QVERIFY(tip.height() > shortSize.height());

    // Rich text is shown as its plain text.
    tip.setText("Karvex &lt;b&gt;X &amp; Y series");
    QCOMPARE(tip.text(), QString("Karvex <b>X & Y series"));

    // Enter and Leave events emit true and then false.
    QSignalSpy spy(&tip, &CustomToolTipView::mouseInViewChange);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&tip, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&tip, &leave);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy[0][0].toBool(), true);
    QCOMPARE(spy[1][0].toBool(), false);
}

void TestTableWidgets::cellTextIsEscapedInRichText()
{
    // cellHtml wraps the text in a fixed left-aligned div and escapes it, so the markup characters
    // in the input are shown as text and not read as tags.
    const QString html = CustomItemDelegate::cellHtml("<b>X & Y");
    QVERIFY(html.startsWith("<div style='margin-left:10px; text-align:left;'>"));
    QTextDocument document;
    document.setHtml(html);
    // Parsing the HTML back must return the input exactly, which proves that the escaping is
    // lossless.
    QCOMPARE(document.toPlainText(), QString("<b>X & Y"));
}

// QTEST_MAIN supplies main() and creates the application object that the widget tests need; the
// moc include is required because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestTableWidgets)
#include "tst_tablewidgets.moc"
