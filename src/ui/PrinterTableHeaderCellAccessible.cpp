#include "PrinterTableHeaderCellAccessible.h"

#include "CheckBoxHeader.h"

#include <QAbstractItemModel>
#include <QTableView>

PrinterTableHeaderCellAccessible::PrinterTableHeaderCellAccessible(QTableView* view, int column)
    : PrinterTableChildAccessible(view), m_column(column)
{
}

bool PrinterTableHeaderCellAccessible::isValid() const
{
    return view() && view()->model() && m_column >= 0 && m_column < view()->model()->columnCount();
}

QString PrinterTableHeaderCellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const QString title = view()->model()->headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString();
    if (t == QAccessible::Name) {
        CheckBoxHeader* box = tickAllBox();
        return title.isEmpty() && box ? box->accessibleName() : title;
    }
    if (t == QAccessible::Description)
        return view()->model()->headerData(m_column, Qt::Horizontal, Qt::ToolTipRole).toString();
    return {};
}

QRect PrinterTableHeaderCellAccessible::rect() const
{
    if (!isValid())
        return {};
    QHeaderView* header = view()->horizontalHeader();
    const QPoint origin = header->viewport()->mapToGlobal(QPoint(0, 0));
    return QRect(origin.x() + header->sectionViewportPosition(m_column), origin.y(), header->sectionSize(m_column),
                 header->height());
}

QAccessible::State PrinterTableHeaderCellAccessible::state() const
{
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    if (!view()->horizontalHeader()->isVisible())
        st.invisible = true;
    if (CheckBoxHeader* box = tickAllBox()) {
        st.checkable = true;
        st.checked = box->checkState() == Qt::Checked;
        st.checkStateMixed = box->checkState() == Qt::PartiallyChecked;
        st.disabled = !box->isEnabled();
        st.focusable = box->focusPolicy() & Qt::TabFocus;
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
    if (!isValid() || m_column != 0)
        return nullptr;
    return qobject_cast<CheckBoxHeader*>(view()->horizontalHeader());
}
