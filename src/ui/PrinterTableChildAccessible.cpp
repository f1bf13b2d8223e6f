/*
 * Shared base for the table's cell and header interfaces: parent and window come from the table
 * view's own accessible interface, and the cell and action interfaces are served by this same
 * object.
 */
#include "PrinterTableChildAccessible.h"

#include <QTableView>

PrinterTableChildAccessible::PrinterTableChildAccessible(QTableView* view) : m_view(view) {}

QWindow* PrinterTableChildAccessible::window() const
{
    QAccessibleInterface* table = parent();
    return table ? table->window() : nullptr;
}

QAccessibleInterface* PrinterTableChildAccessible::parent() const
{
    // m_view is a QPointer, so once the view is destroyed this returns null and window() follows
    // with null.
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

void* PrinterTableChildAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface)
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}
