/*
 * Answers a screen reader for one header section of the table view. Validity, text, geometry and
 * state all start from isValid and header(), which use the row/column pair to pick the horizontal
 * header, the vertical header or neither. Titles and tooltips come from the model's headerData. In
 * column 0, when the horizontal header is a CheckBoxHeader, state and actions come from that box
 * and are forwarded to it, so the tick-all control can be read and operated like any checkbox.
 */
#include "PrinterTableHeaderCellAccessible.h"

#include "CheckBoxHeader.h"

#include <QAbstractItemModel>
#include <QTableView>

PrinterTableHeaderCellAccessible::PrinterTableHeaderCellAccessible(QTableView* view, int row, int column)
    : PrinterTableChildAccessible(view), m_row(row), m_column(column)
{
}

bool PrinterTableHeaderCellAccessible::isValid() const
{
    // With no view or no model, every header is invalid. The section must still exist: column 7
    // stays valid only while columnCount is at least 8.
    if (!view() || !view()->model())
        return false;
    if (isColumnHeader())
        return m_column < view()->model()->columnCount(view()->rootIndex());
    if (isRowHeader())
        return m_row < view()->model()->rowCount(view()->rootIndex());
    // Neither a column nor a row header is valid only as the corner, with both coordinates -1.
    return m_row == -1 && m_column == -1;
}

QHeaderView* PrinterTableHeaderCellAccessible::header() const
{
    if (!isValid())
        return nullptr;
    if (isColumnHeader())
        return view()->horizontalHeader();
    return isRowHeader() ? view()->verticalHeader() : nullptr;
}

QAccessible::Role PrinterTableHeaderCellAccessible::role() const
{
    if (isColumnHeader())
        return QAccessible::ColumnHeader;
    return isRowHeader() ? QAccessible::RowHeader : QAccessible::Pane;
}

QString PrinterTableHeaderCellAccessible::text(QAccessible::Text t) const
{
    if (!header())
        return {};
    const Qt::Orientation orientation = isColumnHeader() ? Qt::Horizontal : Qt::Vertical;
    const int section = isColumnHeader() ? m_column : m_row;
    const QString title = view()->model()->headerData(section, orientation, Qt::DisplayRole).toString();
    if (t == QAccessible::Name) {
        CheckBoxHeader* box = tickAllBox();
        // An empty model title falls back to the box's accessible name, so the tick-all column is
        // not announced without a name.
        return title.isEmpty() && box ? box->accessibleName() : title;
    }
    if (t == QAccessible::Description)
        return view()->model()->headerData(section, orientation, Qt::ToolTipRole).toString();
    return {};
}

QRect PrinterTableHeaderCellAccessible::rect() const
{
    QHeaderView* sections = header();
    if (!sections || sections->isHidden())
        return {};
    // Section positions are relative to the viewport; adding its global origin gives screen
    // coordinates. For example, an origin x of 300 and a section position of 120 put the left edge
    // at 420.
    const QPoint origin = sections->viewport()->mapToGlobal(QPoint(0, 0));
    if (isColumnHeader())
        return QRect(origin.x() + sections->sectionViewportPosition(m_column), origin.y(),
                     sections->sectionSize(m_column), sections->height());
    return QRect(origin.x(), origin.y() + sections->sectionViewportPosition(m_row), sections->width(),
                 sections->sectionSize(m_row));
}

QAccessible::State PrinterTableHeaderCellAccessible::state() const
{
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    QHeaderView* sections = header();
    // The corner shows only where both headers do; the printer table hides its row headers.
    if (sections ? !sections->isVisible()
                 : !view()->horizontalHeader()->isVisible() || !view()->verticalHeader()->isVisible())
        st.invisible = true;
    if (CheckBoxHeader* box = tickAllBox()) {
        st.checkable = true;
        st.checked = box->checkState() == Qt::Checked;
        st.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        st.disabled = !box->isEnabled();
        // TabFocus is a bit within the policy mask, so StrongFocus counts as focusable too.
        st.focusable = (box->focusPolicy() & Qt::TabFocus) != 0;
    }
    return st;
}

QStringList PrinterTableHeaderCellAccessible::actionNames() const
{
    if (tickAllBox())
        return {toggleAction(), pressAction()};
    return {};
}

void PrinterTableHeaderCellAccessible::doAction(const QString& actionName)
{
    CheckBoxHeader* box = tickAllBox();
    // Toggle and Press both step the box. A disabled box ignores both, matching the disabled flag
    // reported in state().
    if (box && box->isEnabled() && (actionName == toggleAction() || actionName == pressAction()))
        box->stepCheckState();
}

QStringList PrinterTableHeaderCellAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (tickAllBox() && actionName == toggleAction())
        return {QStringLiteral("Space")};
    return {};
}

CheckBoxHeader* PrinterTableHeaderCellAccessible::tickAllBox() const
{
    if (!isColumnHeader() || m_column != 0 || !isValid())
        return nullptr;
    // qobject_cast yields null for a plain QHeaderView, so ordinary headers expose no state flags
    // and no actions.
    return qobject_cast<CheckBoxHeader*>(view()->horizontalHeader());
}
