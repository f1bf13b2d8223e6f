/*
 * Exercises the printer table of mainView only through QAccessible, as a screen reader would. init
 * gives each test a fresh config folder and cleared message-box answers, then openWindow writes an
 * ini with a chosen number of printers and shows the window, so openWindow must come after init.
 * The helpers build that ini, search the accessible tree by role and name, read a column of cell
 * names and run a named action. The tests check cell numbering and geometry, ticking through
 * check-box cells and the header box, row selection, and that cells stay consistent across page
 * changes, refreshes and the window's destruction.
 */
#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "mainView.h"

#include <QAccessible>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The printer table as a screen reader meets it: found, read and ticked
// through QAccessible only.
namespace {
// Builds the ini text for count printers, one PRINT_n section each; count 0 leaves only the header
// with count=0.
QByteArray printers(int count)
{
    QByteArray ini = "[PRINTNUM]\nFirstTimeOpen=1\ncount=" + QByteArray::number(count) + "\n";
    for (int i = 1; i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        // The model is built around the number, so printer 2 becomes TX8820QE, with serial SN2 and
        // version 1.2.
        ini += "[PRINT_" + n + "]\nstrPrintSN=SN" + n + "\nstrPrintConnect=USB\nstrPrintModel=TX88" + n +
               "0QE\nstrPrintVersion=1." + n + "\nlatestVersion=4\nstrUpgradeState=4\n";
    }
    return ini;
}

// Depth-first search that returns the first match in child order; a null node or a depth past 12
// ends that branch with nullptr.
QAccessibleInterface* findByRoleAndName(QAccessibleInterface* node, QAccessible::Role role, const QString& name,
                                        int depth = 0)
{
    if (!node || depth > 12)
        return nullptr;
    // The match is tested before the Table cut-off below, so the table itself can still be found,
    // as openWindow does with "Printers".
    if (node->role() == role && node->text(QAccessible::Name) == name)
        return node;
    // Cells never hold controls: skip the table's own children.
    if (node->role() == QAccessible::Table)
        return nullptr;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface* found = findByRoleAndName(node->child(i), role, name, depth + 1))
            return found;
    }
    return nullptr;
}

// Returns a placeholder for a missing cell, so a QCOMPARE on the names shows the gap instead of
// dereferencing null.
QString nameAt(QAccessibleTableInterface* table, int row, int column)
{
    QAccessibleInterface* cell = table->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("<no cell>");
}

// One entry per row the table reports now, so after a page change the list shrinks with it.
QStringList columnNames(QAccessibleTableInterface* table, int column)
{
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row)
        names << nameAt(table, row, column);
    return names;
}

// What the platform's accessibility bridge does once a screen reader runs:
// the view's row changes reach the table interface. Offscreen there is no
// bridge, so the test passes them on itself.
void relayRowChanges(QAccessibleInterface* tableNode, QObject* relayLifetime)
{
    // On failure QVERIFY returns from this helper only; the failure is still recorded for the
    // running test.
    auto* view = qobject_cast<QTableView*>(tableNode->object());
    QVERIFY(view && view->model());
    QAbstractItemModel* model = view->model();
    // Both pointers are captured by value; each call builds a model change event for the view and
    // hands it straight to the table interface.
    auto relay = [tableNode, view](QAccessibleTableModelChangeEvent::ModelChangeType type, int first, int last) {
        QAccessibleTableModelChangeEvent event(view, type);
        event.setFirstRow(first);
        event.setLastRow(last);
        tableNode->tableInterface()->modelChange(&event);
    };
    // relayLifetime is the context object: destroying it drops all three connections, so no relay
    // runs once the table interface is gone.
    QObject::connect(model, &QAbstractItemModel::rowsInserted, relayLifetime,
                     [relay](const QModelIndex&, int first, int last) {
                         relay(QAccessibleTableModelChangeEvent::RowsInserted, first, last);
                     });
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, relayLifetime,
                     [relay](const QModelIndex&, int first, int last) {
                         relay(QAccessibleTableModelChangeEvent::RowsRemoved, first, last);
                     });
    // A reset names no rows, hence -1 for both bounds.
    QObject::connect(model, &QAbstractItemModel::modelReset, relayLifetime,
                     [relay] { relay(QAccessibleTableModelChangeEvent::ModelReset, -1, -1); });
}

// Checks the action is offered before running it, so a missing action fails with its name instead
// of silently doing nothing.
void act(QAccessibleInterface* node, const QString& action)
{
    QVERIFY(node && node->actionInterface());
    QVERIFY2(node->actionInterface()->actionNames().contains(action), qPrintable(action));
    node->actionInterface()->doAction(action);
}
} // namespace

class TestTableAccessible : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void screenReaderReadsEveryRow();
    void checkBoxCellTicksAsAClickDoes_data();
    void checkBoxCellTicksAsAClickDoes();
    void otherCellsSelectTheirRow();
    void headerCellTicksAllRows();
    void cellsFollowPageChangesAndRefreshes_data();
    void cellsFollowPageChangesAndRefreshes();

private:
    void openWindow(int printerCount);
    QAccessibleInterface* control(QAccessible::Role role, const QString& name);

    // The folder AppConfig points at; init replaces it before each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<mainView> m_view;
    // Not owned: the table's interface found by openWindow, usable only while m_view lives.
    QAccessibleInterface* m_table = nullptr;
};

// Runs before each test. The old window is destroyed before the old folder is replaced, so it
// never outlives the folder its config lives in.
void TestTableAccessible::init()
{
    CustomMsgBoxDlg::resetAnswers();
    m_view.reset();
    m_dir = std::make_unique<QTemporaryDir>();
    AppConfig::instance().init(m_dir->path());
}

// The ini is written before the window is created and shown, so the table holds these printers
// when it first appears.
void TestTableAccessible::openWindow(int printerCount)
{
    QFile file(AppConfig::instance().iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(printers(printerCount));
    file.close();
    m_view = std::make_unique<mainView>();
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    m_table = control(QAccessible::Table, "Printers");
    QVERIFY(m_table);
    QVERIFY(m_table->tableInterface());
}

// Searches from the window's own interface downward.
QAccessibleInterface* TestTableAccessible::control(QAccessible::Role role, const QString& name)
{
    return findByRoleAndName(QAccessible::queryAccessibleInterface(m_view.get()), role, name);
}

// The child count 4 * 9 is three rows plus the header row, times eight columns plus the row
// header.
void TestTableAccessible::screenReaderReadsEveryRow()
{
    openWindow(3);
    QAccessibleTableInterface* table = m_table->tableInterface();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 8);
    // Numbered as the view numbers cells in its focus and selection events:
    // the header row first, each row led by its (hidden) row header.
    QCOMPARE(m_table->childCount(), 4 * 9);
    // Check-box cells are named "Select " followed by the row's serial.
    QCOMPARE(columnNames(table, 0), QStringList({"Select SN1", "Select SN2", "Select SN3"}));
    QCOMPARE(columnNames(table, 1), QStringList({"1", "2", "3"}));
    QCOMPARE(columnNames(table, 2), QStringList({"TX8810QE", "TX8820QE", "TX8830QE"}));
    QCOMPARE(columnNames(table, 3), QStringList({"USB", "USB", "USB"}));
    QCOMPARE(columnNames(table, 4), QStringList({"SN1", "SN2", "SN3"}));
    QCOMPARE(columnNames(table, 5), QStringList({"1.1", "1.2", "1.3"}));
    QCOMPARE(columnNames(table, 7), QStringList({"Not detected", "Not detected", "Not detected"}));
    QCOMPARE(table->columnDescription(4), QString("Serial No."));

    // Each cell's centre must lie inside the table, and hit-testing at that centre must return the
    // same interface.
    const QRect tableArea = m_table->rect();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 8; ++column) {
            QAccessibleInterface* cell = table->cellAt(row, column);
            QVERIFY(cell && cell->isValid());
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->parent(), m_table);
            QCOMPARE(cell->text(QAccessible::Description), table->columnDescription(column));
            QCOMPARE(cell->state().checkable, column == 0);
            QVERIFY(!cell->state().checked);
            QVERIFY(cell->state().focusable);
            QAccessibleTableCellInterface* position = cell->tableCellInterface();
            QVERIFY(position);
            QCOMPARE(position->rowIndex(), row);
            QCOMPARE(position->columnIndex(), column);
            QCOMPARE(position->table(), m_table);
            const int index = m_table->indexOfChild(cell);
            // Row 0, column 0 gives (0 + 1) * 9 + 0 + 1 = 10: children 0 to 8 are the header row,
            // and index 9 is row 0's row header.
            QCOMPARE(index, (row + 1) * 9 + column + 1);
            QCOMPARE(m_table->child(index), cell);
            // The same interface every time: a screen reader may hold it.
            QCOMPARE(table->cellAt(row, column), cell);
            const QRect area = cell->rect();
            QVERIFY(!area.isEmpty());
            QVERIFY(tableArea.contains(area.center()));
            QCOMPARE(m_table->childAt(area.center().x(), area.center().y()), cell);
        }
    }
    // One past the last row or column, and child 36 = 4 * 9, are out of range and give null.
    QVERIFY(!table->cellAt(3, 0));
    QVERIFY(!table->cellAt(0, 8));
    QVERIFY(!m_table->child(4 * 9));
    // Child 18 = (1 + 1) * 9 + 0 is the row header of row 1.
    QAccessibleInterface* rowHeader = m_table->child(2 * 9);
    QCOMPARE(rowHeader->role(), QAccessible::RowHeader);
    QCOMPARE(rowHeader->tableCellInterface()->rowIndex(), 1);
    QVERIFY(rowHeader->state().invisible);

    // The column headers, reachable from the table and from each cell.
    QAccessibleInterface* header = m_table->child(5);
    QVERIFY(header);
    QCOMPARE(header->role(), QAccessible::ColumnHeader);
    QCOMPARE(header->text(QAccessible::Name), QString("Serial No."));
    // Column 4's header is child 0 * 9 + 4 + 1 = 5, the one fetched above.
    QCOMPARE(table->cellAt(2, 4)->tableCellInterface()->columnHeaderCells(), QList<QAccessibleInterface*>{header});
    // Child 1 is column 0's header, the box that ticks the whole page.
    QAccessibleInterface* tickAll = m_table->child(1);
    QCOMPARE(tickAll->role(), QAccessible::ColumnHeader);
    QCOMPARE(tickAll->text(QAccessible::Name), QString("Select all on this page"));
    QVERIFY(tickAll->state().checkable);
    QCOMPARE(m_table->childAt(tickAll->rect().center().x(), tickAll->rect().center().y()), tickAll);
}

// Each row runs the test once with one action name.
void TestTableAccessible::checkBoxCellTicksAsAClickDoes_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("toggle") << QAccessibleActionInterface::toggleAction();
    QTest::newRow("press") << QAccessibleActionInterface::pressAction();
}

// The four action buttons are disabled with nothing ticked, enabled once a row is ticked, and
// disabled again when every tick is removed.
void TestTableAccessible::checkBoxCellTicksAsAClickDoes()
{
    QFETCH(QString, action);
    openWindow(3);
    QAccessibleTableInterface* table = m_table->tableInterface();
    const QStringList actionButtons{"Firmware detection", "Del", "Export", "Upgrade"};
    for (const QString& name : actionButtons) {
        QAccessibleInterface* button = control(QAccessible::Button, name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY2(button->state().disabled, qPrintable(name));
    }
    QAccessibleInterface* tickAll = m_table->child(1);

    QAccessibleInterface* cell = table->cellAt(1, 0);
    act(cell, action);
    QCOMPARE(m_view->tickedSerialNumbers(), QStringList({"SN2"}));
    QVERIFY(cell->state().checked);
    QVERIFY(!table->cellAt(0, 0)->state().checked);
    // One of three rows ticked leaves the header box partly checked.
    QVERIFY(tickAll->state().checkStateMixed);
    for (const QString& name : actionButtons)
        QVERIFY2(!control(QAccessible::Button, name)->state().disabled, qPrintable(name));

    act(table->cellAt(2, 0), action);
    QCOMPARE(m_view->tickedSerialNumbers(), QStringList({"SN2", "SN3"}));

    // The same action again unticks, so after these two calls no row is ticked.
    act(cell, action);
    act(table->cellAt(2, 0), action);
    QVERIFY(m_view->tickedSerialNumbers().isEmpty());
    QVERIFY(!cell->state().checked);
    QVERIFY(!tickAll->state().checked && !tickAll->state().checkStateMixed);
    for (const QString& name : actionButtons)
        QVERIFY2(control(QAccessible::Button, name)->state().disabled, qPrintable(name));
}

// On any cell but the check box, the action selects that cell's row and ticks nothing.
void TestTableAccessible::otherCellsSelectTheirRow()
{
    openWindow(3);
    QAccessibleTableInterface* table = m_table->tableInterface();
    QAccessibleInterface* serial = table->cellAt(2, 4);
    QCOMPARE(serial->actionInterface()->actionNames(),
             QStringList({QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()}));
    act(serial, QAccessibleActionInterface::toggleAction());
    QVERIFY(serial->state().selected);
    QVERIFY(table->cellAt(2, 0)->state().selected);
    QCOMPARE(table->selectedRows(), QList<int>{2});
    QCOMPARE(table->selectedRowCount(), 1);
    // Selecting row 2 selects all eight of its cells.
    QCOMPARE(table->selectedCellCount(), 8);
    QVERIFY(m_view->tickedSerialNumbers().isEmpty());

    // One row at a time, as with the mouse.
    QVERIFY(table->selectRow(0));
    QCOMPARE(table->selectedRows(), QList<int>{0});
    QVERIFY(!serial->state().selected);
    // Only whole rows can be selected, so a column request is refused.
    QVERIFY(!table->selectColumn(1));
    QVERIFY(table->unselectRow(0));
    QCOMPARE(table->selectedRowCount(), 0);
    QVERIFY(m_view->tickedSerialNumbers().isEmpty());
}

// The header box ticks every row on the page and reports checked.
void TestTableAccessible::headerCellTicksAllRows()
{
    openWindow(3);
    QAccessibleInterface* tickAll = m_table->child(1);
    act(tickAll, QAccessibleActionInterface::toggleAction());
    QCOMPARE(m_view->tickedSerialNumbers(), QStringList({"SN1", "SN2", "SN3"}));
    QVERIFY(tickAll->state().checked);
    for (int row = 0; row < 3; ++row)
        QVERIFY(m_table->tableInterface()->cellAt(row, 0)->state().checked);
    // The next step (partly checked) unticks every row and the box follows
    // the rows; then a toggle ticks them all again.
    act(tickAll, QAccessibleActionInterface::toggleAction());
    QVERIFY(m_view->tickedSerialNumbers().isEmpty());
    QVERIFY(!tickAll->state().checked && !tickAll->state().checkStateMixed);
    QVERIFY(!m_table->tableInterface()->cellAt(0, 0)->state().checked);
    act(tickAll, QAccessibleActionInterface::toggleAction());
    QCOMPARE(m_view->tickedSerialNumbers().size(), 3);
}

void TestTableAccessible::cellsFollowPageChangesAndRefreshes_data()
{
    // With a screen reader present the view reports its row changes to the
    // table interface; without one the table must still hand out no stale cell.
    QTest::addColumn<bool>("notified");
    QTest::newRow("changes reported") << true;
    QTest::newRow("changes not reported") << false;
}

// Seven printers fill a first page of five rows and a second of two.
void TestTableAccessible::cellsFollowPageChangesAndRefreshes()
{
    QFETCH(bool, notified);
    openWindow(7);
    QAccessibleTableInterface* table = m_table->tableInterface();
    // The relay ends before the window: the interface goes with the table.
    auto relayLifetime = std::make_unique<QObject>();
    if (notified)
        relayRowChanges(m_table, relayLifetime.get());
    QCOMPARE(table->rowCount(), 5);
    // What a screen reader keeps of the last rows: their ids.
    const QAccessible::Id lastRowCheck = QAccessible::uniqueId(table->cellAt(4, 0));
    const QAccessible::Id lastRowSerial = QAccessible::uniqueId(table->cellAt(4, 4));
    const QAccessible::Id firstRowSerial = QAccessible::uniqueId(table->cellAt(0, 4));

    act(control(QAccessible::Button, "Next page"), QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(table->rowCount(), 2);
    QCOMPARE(columnNames(table, 4), QStringList({"SN6", "SN7"}));
    QCOMPARE(columnNames(table, 0), QStringList({"Select SN6", "Select SN7"}));
    QVERIFY(!table->cellAt(4, 0));
    // Two rows plus the header row, times nine children each.
    QCOMPARE(m_table->childCount(), 3 * 9);
    for (const QAccessible::Id gone : {lastRowCheck, lastRowSerial}) {
        QAccessibleInterface* cell = QAccessible::accessibleInterface(gone);
        // A vanished row's id yields either nothing or an invalid interface with no name.
        QVERIFY(!cell || (!cell->isValid() && cell->state().invalid && cell->text(QAccessible::Name).isEmpty()));
    }
    // The first row stayed: its cell reads the new page.
    QCOMPARE(QAccessible::accessibleInterface(firstRowSerial), table->cellAt(0, 4));

    // The tick is kept by serial, so it survives the page change below.
    act(table->cellAt(1, 0), QAccessibleActionInterface::toggleAction());
    QCOMPARE(m_view->tickedSerialNumbers(), QStringList({"SN7"}));

    act(control(QAccessible::Button, "Previous page"), QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(table->rowCount(), 5);
    QCOMPARE(columnNames(table, 4), QStringList({"SN1", "SN2", "SN3", "SN4", "SN5"}));
    QAccessibleInterface* fifth = table->cellAt(4, 0);
    QVERIFY(fifth && fifth->isValid());
    QCOMPARE(fifth->text(QAccessible::Name), QString("Select SN5"));
    // Row 4, column 0: (4 + 1) * 9 + 0 + 1 = 46.
    QCOMPARE(m_table->indexOfChild(fifth), 5 * 9 + 1);
    act(fifth, QAccessibleActionInterface::toggleAction());
    // Ticks are listed in the order they were made, SN7 first.
    QCOMPARE(m_view->tickedSerialNumbers(), QStringList({"SN7", "SN5"}));

    // A refresh after printers left the registry: fewer rows, no stale cell.
    const QAccessible::Id fifthId = QAccessible::uniqueId(fifth);
    {
        // The braces close the file before updateTable reads it again.
        QFile file(AppConfig::instance().iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(printers(2));
    }
    m_view->updateTable();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(columnNames(table, 4), QStringList({"SN1", "SN2"}));
    QAccessibleInterface* stale = QAccessible::accessibleInterface(fifthId);
    QVERIFY(!stale || !stale->isValid());
    // After the refresh every child index must resolve to a valid interface that reports that same
    // index.
    for (int index = 0; index < m_table->childCount(); ++index) {
        QAccessibleInterface* cell = m_table->child(index);
        QVERIFY(cell && cell->isValid());
        QCOMPARE(m_table->indexOfChild(cell), index);
    }
    act(table->cellAt(0, 0), QAccessibleActionInterface::toggleAction());
    QVERIFY(m_view->tickedSerialNumbers().contains("SN1"));

    // The window goes; so do the interfaces of its cells.
    const QAccessible::Id cellId = QAccessible::uniqueId(table->cellAt(1, 4));
    // The relay goes first, so no model signal during teardown reaches the table interface.
    relayLifetime.reset();
    m_view.reset();
    m_table = nullptr;
    // Destroying the window takes the cell interfaces with it, so the saved id resolves to
    // nothing.
    QVERIFY(!QAccessible::accessibleInterface(cellId));
}

// A full application object, as the widgets under test need one.
QTEST_MAIN(TestTableAccessible)
#include "tst_tableaccessible.moc"
