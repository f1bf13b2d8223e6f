/*
 * Gives assistive tools a table view of the printer table. A factory tells QAccessible to use this
 * interface for CustomTableWidget, and the interface reports the view's model as a grid of
 * (rows+1)×(columns+1) children, the extra row and column being headers. child() builds child
 * interfaces on demand, registers them with QAccessible and remembers them by child index. Lookups
 * and model changes re-key or delete the cached cells when they move or go stale, and a reset or
 * destruction deletes them all. Selection queries and changes go through the view's selection
 * model and obey its selection mode and behaviour.
 */
#include "PrinterTableAccessible.h"

#include "PrinterTableCellAccessible.h"
#include "PrinterTableHeaderCellAccessible.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

namespace {
QAccessibleInterface* tableFactory(const QString& className, QObject* object)
{
    // QAccessible asks the installed factories by class name; any other object gets nullptr here
    // and falls back to the default interfaces.
    if (className == QLatin1String("CustomTableWidget") && object && object->isWidgetType())
        return new PrinterTableAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

QList<int> rowsOf(const QModelIndexList& indexes)
{
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        rows << index.row();
    return rows;
}

QList<int> columnsOf(const QModelIndexList& indexes)
{
    QList<int> columns;
    for (const QModelIndex& index : indexes)
        columns << index.column();
    return columns;
}
} // namespace

PrinterTableAccessible::PrinterTableAccessible(QWidget* table) : QAccessibleWidget(table, QAccessible::Table) {}

PrinterTableAccessible::~PrinterTableAccessible()
{
    // Otherwise the cells registered by child() would stay in QAccessible after the table
    // interface is gone.
    dropCache();
}

void PrinterTableAccessible::installFactory()
{
    // Each CustomTableWidget calls this from its constructor; the flag keeps the registration to
    // one.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(tableFactory);
        installed = true;
    }
}

bool PrinterTableAccessible::isValid() const
{
    // Every other method checks this: without a table view and a model there are no rows, columns
    // or children.
    return QAccessibleWidget::isValid() && view() && view()->model();
}

void* PrinterTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QTableView* PrinterTableAccessible::view() const
{
    return qobject_cast<QTableView*>(object());
}

QHeaderView* PrinterTableAccessible::shownHorizontalHeader() const
{
    QHeaderView* header = view() ? view()->horizontalHeader() : nullptr;
    // A hidden header gives nullptr, so childAt does not hit-test it.
    return header && !header->isHidden() ? header : nullptr;
}

// Example with 3 columns: index 0 is the corner, 1 to 3 are the column headers, 4 is row 0's
// header, and 5 is its first cell, since (0+1)*(3+1)+0+1 = 5.
int PrinterTableAccessible::childIndex(int row, int column) const
{
    // The numbering the view uses in its focus and selection events: a header
    // row and a row-header column always count, shown or not.
    return (row + 1) * (columnCount() + 1) + column + 1;
}

int PrinterTableAccessible::childCount() const
{
    if (!isValid())
        return 0;
    // For example, 2 rows and 3 columns give 3*4 = 12 children.
    return (rowCount() + 1) * (columnCount() + 1);
}

QAccessibleInterface* PrinterTableAccessible::child(int index) const
{
    if (!isValid() || index < 0 || index >= childCount())
        return nullptr;
    // A cached interface is returned only while its cell still stands at this index.
    if (QAccessibleInterface* cached = cachedChild(index))
        return cached;

    // This reverses childIndex. With 3 columns, index 5 gives row 5/4-1 = 0 and column 5%4-1 = 0,
    // while index 0 gives row and column -1.
    const int row = index / (columnCount() + 1) - 1;
    const int column = index % (columnCount() + 1) - 1;
    QAccessibleInterface* cell = nullptr;
    // A row or column of -1 means a header cell, and the corner at index 0 is one too.
    if (row < 0 || column < 0)
        cell = new PrinterTableHeaderCellAccessible(view(), row, column);
    else
        cell = new PrinterTableCellAccessible(view(), view()->model()->index(row, column, view()->rootIndex()));
    // Registering hands the cell to QAccessible, which owns it from then on. The cache keeps only
    // its id, through which dropCache and resyncCache delete it.
    m_childIds.insert(index, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* PrinterTableAccessible::cachedChild(int index) const
{
    auto found = m_childIds.constFind(index);
    if (found == m_childIds.constEnd())
        return nullptr;
    // The id may no longer name an interface; then cell is null and the cache is rebuilt.
    QAccessibleInterface* cell = QAccessible::accessibleInterface(found.value());
    if (cell && currentChildIndex(cell) == index)
        return cell;
    // Rows moved while no one told us: put every cached cell where it stands now.
    resyncCache();
    // After re-keying, this index may hold a cell that moved here, or nothing, in which case
    // child() builds a new one.
    found = m_childIds.constFind(index);
    return found == m_childIds.constEnd() ? nullptr : QAccessible::accessibleInterface(found.value());
}

int PrinterTableAccessible::currentChildIndex(QAccessibleInterface* cell) const
{
    if (!cell || !cell->isValid())
        return -1;
    QAccessibleTableCellInterface* position = cell->tableCellInterface();
    // Cells without a table-cell interface count as stale, like invalid ones.
    return position ? childIndex(position->rowIndex(), position->columnIndex()) : -1;
}

void PrinterTableAccessible::resyncCache() const
{
    QHash<int, QAccessible::Id> current;
    for (auto it = m_childIds.constBegin(); it != m_childIds.constEnd(); ++it) {
        QAccessibleInterface* cell = QAccessible::accessibleInterface(it.value());
        // Ids that QAccessible no longer knows are left out of the new map.
        if (!cell)
            continue;
        const int index = currentChildIndex(cell);
        // A stale cell, or a second cell claiming an index already taken, is deleted, so each
        // index keeps at most one interface.
        if (index < 0 || current.contains(index))
            QAccessible::deleteAccessibleInterface(it.value());
        else
            current.insert(index, it.value());
    }
    m_childIds = current;
}

void PrinterTableAccessible::dropCache() const
{
    for (const QAccessible::Id id : qAsConst(m_childIds))
        QAccessible::deleteAccessibleInterface(id);
    m_childIds.clear();
}

int PrinterTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // This is a linear search over the cached cells, so a child not built through child() is not
    // found. The answer is the cell's current position, not its key, so a cell that moved reports
    // where it stands now.
    for (auto it = m_childIds.constBegin(); it != m_childIds.constEnd(); ++it) {
        QAccessibleInterface* cell = QAccessible::accessibleInterface(it.value());
        if (cell == child)
            return currentChildIndex(cell);
    }
    return -1;
}

QAccessibleInterface* PrinterTableAccessible::childAt(int x, int y) const
{
    if (!isValid())
        return nullptr;
    // x and y are global screen coordinates; the header and the viewport each map them into their
    // own coordinates.
    const QPoint global(x, y);
    if (QHeaderView* header = shownHorizontalHeader()) {
        const QPoint inHeader = header->viewport()->mapFromGlobal(global);
        // The shown header is tested first. A point over it gives that column's header cell, or
        // nullptr past the last section.
        if (header->viewport()->rect().contains(inHeader)) {
            const int column = header->logicalIndexAt(inHeader.x());
            return column >= 0 ? child(childIndex(-1, column)) : nullptr;
        }
    }
    const QPoint inViewport = view()->viewport()->mapFromGlobal(global);
    // A point outside both the header and the viewport gives nullptr, and row-header cells are
    // never hit here.
    if (!view()->viewport()->rect().contains(inViewport))
        return nullptr;
    const QModelIndex index = view()->indexAt(inViewport);
    return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
}

QAccessibleInterface* PrinterTableAccessible::focusChild() const
{
    // Only the view's own focus counts; a current index alone does not make a cell focused.
    if (!isValid() || !view()->hasFocus())
        return nullptr;
    const QModelIndex current = view()->currentIndex();
    return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
}

QAccessibleInterface* PrinterTableAccessible::cellAt(int row, int column) const
{
    // -1 is excluded, so header cells come only from columnHeaderCell or child().
    if (!isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return nullptr;
    return child(childIndex(row, column));
}

QAccessibleInterface* PrinterTableAccessible::columnHeaderCell(int column) const
{
    if (!isValid() || column < 0 || column >= columnCount())
        return nullptr;
    return child(childIndex(-1, column));
}

int PrinterTableAccessible::columnCount() const
{
    return isValid() ? view()->model()->columnCount(view()->rootIndex()) : 0;
}

int PrinterTableAccessible::rowCount() const
{
    return isValid() ? view()->model()->rowCount(view()->rootIndex()) : 0;
}

int PrinterTableAccessible::selectedCellCount() const
{
    return isValid() && view()->selectionModel() ? view()->selectionModel()->selectedIndexes().size() : 0;
}

QList<QAccessibleInterface*> PrinterTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (!isValid() || !view()->selectionModel())
        return cells;
    const QModelIndexList selected = view()->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : selected) {
        if (QAccessibleInterface* cell = cellAt(index.row(), index.column()))
            cells << cell;
    }
    return cells;
}

QString PrinterTableAccessible::columnDescription(int column) const
{
    // The header text comes from the model, even when the view's header is hidden.
    return isValid() ? view()->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString PrinterTableAccessible::rowDescription(int row) const
{
    return isValid() ? view()->model()->headerData(row, Qt::Vertical).toString() : QString();
}

int PrinterTableAccessible::selectedColumnCount() const
{
    return selectedColumns().size();
}

int PrinterTableAccessible::selectedRowCount() const
{
    return selectedRows().size();
}

QList<int> PrinterTableAccessible::selectedColumns() const
{
    if (!isValid() || !view()->selectionModel())
        return {};
    // The selection model lists only columns, or rows below, whose every cell is selected.
    return columnsOf(view()->selectionModel()->selectedColumns());
}

QList<int> PrinterTableAccessible::selectedRows() const
{
    if (!isValid() || !view()->selectionModel())
        return {};
    return rowsOf(view()->selectionModel()->selectedRows());
}

bool PrinterTableAccessible::isColumnSelected(int column) const
{
    return isValid() && view()->selectionModel() &&
           view()->selectionModel()->isColumnSelected(column, view()->rootIndex());
}

bool PrinterTableAccessible::isRowSelected(int row) const
{
    return isValid() && view()->selectionModel() && view()->selectionModel()->isRowSelected(row, view()->rootIndex());
}

bool PrinterTableAccessible::selectRow(int row)
{
    return changeSelection(row, -1, true);
}

bool PrinterTableAccessible::selectColumn(int column)
{
    return changeSelection(-1, column, true);
}

bool PrinterTableAccessible::unselectRow(int row)
{
    return changeSelection(row, -1, false);
}

bool PrinterTableAccessible::unselectColumn(int column)
{
    return changeSelection(-1, column, false);
}

bool PrinterTableAccessible::changeSelection(int row, int column, bool select)
{
    if (!isValid() || !view()->selectionModel())
        return false;
    const bool wholeRow = row >= 0;
    // The row's first cell or the column's first cell anchors the change. An out-of-range row or
    // column, or an empty table, gives an invalid index and false.
    const QModelIndex index = view()->model()->index(wholeRow ? row : 0, wholeRow ? 0 : column, view()->rootIndex());
    if (!index.isValid())
        return false;
    const QAbstractItemView::SelectionMode mode = view()->selectionMode();
    const QAbstractItemView::SelectionBehavior behaviour = view()->selectionBehavior();
    if (mode == QAbstractItemView::NoSelection)
        return false;
    // The view's own rules: a row cannot be picked where only columns can, and
    // a single selection holds one row or one column only when that is its unit.
    if (select) {
        if (wholeRow && behaviour == QAbstractItemView::SelectColumns)
            return false;
        if (!wholeRow && behaviour == QAbstractItemView::SelectRows)
            return false;
        // Example: in a SingleSelection view that selects items, a row of 3 cells would need 3
        // items, so the call fails; with a single column it succeeds.
        if (mode == QAbstractItemView::SingleSelection && behaviour == QAbstractItemView::SelectItems &&
            (wholeRow ? columnCount() : rowCount()) > 1)
            return false;
    }
    // Rows or Columns widens the change from the anchor to the whole row or column. In single
    // selection the new one replaces any earlier one, and deselecting is allowed in every mode
    // except NoSelection.
    QItemSelectionModel::SelectionFlags how = wholeRow ? QItemSelectionModel::Rows : QItemSelectionModel::Columns;
    if (!select)
        how |= QItemSelectionModel::Deselect;
    else if (mode == QAbstractItemView::SingleSelection)
        how |= QItemSelectionModel::ClearAndSelect;
    else
        how |= QItemSelectionModel::Select;
    view()->selectionModel()->select(index, how);
    return true;
}

void PrinterTableAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    // After a reset no cached cell stands for anything, so all are deleted; other changes only
    // re-key the cache.
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset)
        dropCache();
    else
        resyncCache();
}
