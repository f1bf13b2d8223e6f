/*
 * The accessible side of one cell in the printer table. It is bound to the cell's model index and
 * stays valid only while that index belongs to the view's current model. Text, bounds and state
 * are read from the model and the view each time they are asked for. Actions tick the cell's check
 * box through the model, select it through the selection model, or activate it as the view would.
 * The column header comes from the table interface above it, and that table relies on rowIndex and
 * columnIndex to learn where the cell stands now.
 */
#include "PrinterTableCellAccessible.h"

#include "PrinterTableAccessible.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>

PrinterTableCellAccessible::PrinterTableCellAccessible(QTableView* view, const QModelIndex& index)
    : PrinterTableChildAccessible(view), m_index(index)
{
}

bool PrinterTableCellAccessible::isValid() const
{
    // Once the view has another model the cell turns invalid, its row and column become -1, and
    // the table drops it from its cache.
    return view() && m_index.isValid() && m_index.model() == view()->model();
}

QString PrinterTableCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    if (t == QAccessible::Name) {
        const QString name = m_index.data(Qt::AccessibleTextRole).toString();
        // Accessible text set on the item wins; otherwise the display text is the name.
        return name.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : name;
    }
    if (t == QAccessible::Description) {
        // Without a description of its own a cell tells its column.
        const QString description = m_index.data(Qt::AccessibleDescriptionRole).toString();
        if (!description.isEmpty())
            return description;
        return view()->model()->headerData(m_index.column(), Qt::Horizontal, Qt::DisplayRole).toString();
    }
    return {};
}

QRect PrinterTableCellAccessible::rect() const
{
    if (!isValid())
        return {};
    QRect area = view()->visualRect(m_index);
    // visualRect is in viewport coordinates; moving it by the viewport's global origin gives
    // screen coordinates.
    area.translate(view()->viewport()->mapToGlobal(QPoint(0, 0)));
    return area;
}

QAccessible::State PrinterTableCellAccessible::state() const
{
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    const QRect shown(view()->viewport()->mapToGlobal(QPoint(0, 0)), view()->viewport()->size());
    // A cell scrolled out of the viewport, or one in a hidden view, is reported invisible.
    if (!view()->isVisible() || !shown.intersects(rect()))
        st.invisible = true;
    const Qt::ItemFlags flags = m_index.flags();
    if (!(flags & Qt::ItemIsEnabled))
        st.disabled = true;
    // Only selectable cells are focusable; the multi- and extended-selection states follow the
    // view's mode.
    if (flags & Qt::ItemIsSelectable) {
        st.selectable = true;
        st.focusable = true;
        st.multiSelectable = view()->selectionMode() == QAbstractItemView::MultiSelection;
        st.extSelectable = view()->selectionMode() == QAbstractItemView::ExtendedSelection;
    }
    st.selected = isSelected();
    st.focused = view()->hasFocus() && view()->currentIndex() == m_index;
    if (isCheckable()) {
        st.checkable = true;
        const auto checkState = static_cast<Qt::CheckState>(m_index.data(Qt::CheckStateRole).toInt());
        st.checked = checkState == Qt::Checked;
        st.checkStateMixed = checkState == Qt::PartiallyChecked;
    }
    // A cell is editable only when the item flag is set and the view also has some edit trigger.
    st.editable = (flags & Qt::ItemIsEditable) && view()->editTriggers() != QAbstractItemView::NoEditTriggers;
    return st;
}

bool PrinterTableCellAccessible::isSelected() const
{
    return isValid() && view()->selectionModel() && view()->selectionModel()->isSelected(m_index);
}

QList<QAccessibleInterface*> PrinterTableCellAccessible::columnHeaderCells() const
{
    auto* table = static_cast<PrinterTableAccessible*>(parent());
    if (!isValid() || !table)
        return {};
    QAccessibleInterface* header = table->columnHeaderCell(m_index.column());
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

int PrinterTableCellAccessible::columnIndex() const
{
    return isValid() ? m_index.column() : -1;
}

int PrinterTableCellAccessible::rowIndex() const
{
    return isValid() ? m_index.row() : -1;
}

QStringList PrinterTableCellAccessible::actionNames() const
{
    // Check-box cells list toggle first; all other cells list press first.
    if (isCheckable())
        return {toggleAction(), pressAction()};
    // Press activates the cell as Return does (the new version opens its notes).
    return {pressAction(), toggleAction()};
}

void PrinterTableCellAccessible::doAction(const QString& actionName)
{
    // Invalid or disabled cells ignore every action.
    if (!isValid() || !(m_index.flags() & Qt::ItemIsEnabled))
        return;
    // On a check-box cell both press and toggle tick the box. Elsewhere, toggle changes the
    // selection and press activates the cell.
    if (isCheckable() && (actionName == toggleAction() || actionName == pressAction()))
        toggleCheckState();
    else if (actionName == toggleAction())
        toggleSelection();
    else if (actionName == pressAction())
        activate();
}

QStringList PrinterTableCellAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (isCheckable() && actionName == toggleAction())
        return {QStringLiteral("Space")};
    if (!isCheckable() && actionName == pressAction())
        return {QStringLiteral("Return")};
    return {};
}

void PrinterTableCellAccessible::activate()
{
    view()->setCurrentIndex(m_index);
    // The cell is made current first, then whatever is connected to the view's activated signal
    // runs for it.
    emit view()->activated(m_index);
}

bool PrinterTableCellAccessible::isCheckable() const
{
    // Items are user-checkable by default; only those with a check state show a box.
    return isValid() && (m_index.flags() & Qt::ItemIsUserCheckable) && m_index.data(Qt::CheckStateRole).isValid();
}

void PrinterTableCellAccessible::toggleCheckState()
{
    // Through the model, as a click does: the item-changed handling of the
    // window runs the same way.
    const auto current = static_cast<Qt::CheckState>(m_index.data(Qt::CheckStateRole).toInt());
    // Without the tristate flag, Checked becomes Unchecked, and Unchecked or PartiallyChecked
    // becomes Checked. With the flag the cycle is Unchecked → PartiallyChecked → Checked →
    // Unchecked.
    Qt::CheckState next = current == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    if ((m_index.flags() & Qt::ItemIsUserTristate) && current == Qt::Unchecked)
        next = Qt::PartiallyChecked;
    else if ((m_index.flags() & Qt::ItemIsUserTristate) && current == Qt::PartiallyChecked)
        next = Qt::Checked;
    view()->model()->setData(m_index, next, Qt::CheckStateRole);
}

void PrinterTableCellAccessible::toggleSelection()
{
    QItemSelectionModel* selection = view()->selectionModel();
    // Nothing changes without a selection model, in a NoSelection view, or on a cell that cannot
    // be selected.
    if (!selection || view()->selectionMode() == QAbstractItemView::NoSelection ||
        !(m_index.flags() & Qt::ItemIsSelectable))
        return;
    QItemSelectionModel::SelectionFlags how =
        isSelected() ? QItemSelectionModel::Deselect : QItemSelectionModel::Select;
    // In single selection a new pick replaces the old one, while deselecting stays a plain
    // Deselect.
    if (view()->selectionMode() == QAbstractItemView::SingleSelection && !isSelected())
        how = QItemSelectionModel::ClearAndSelect;
    // The view's selection behaviour widens the change to the cell's whole row or column.
    if (view()->selectionBehavior() == QAbstractItemView::SelectRows)
        how |= QItemSelectionModel::Rows;
    else if (view()->selectionBehavior() == QAbstractItemView::SelectColumns)
        how |= QItemSelectionModel::Columns;
    selection->select(m_index, how);
}
