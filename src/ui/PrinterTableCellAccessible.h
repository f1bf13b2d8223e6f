#pragma once

#include "PrinterTableChildAccessible.h"

#include <QPersistentModelIndex>

// One data cell of the printer table. It follows its item when rows move; a
// checkable cell ticks and unticks through the model on Toggle or Press, so
// the window reacts exactly as to a click; other cells select their row.
class PrinterTableCellAccessible : public PrinterTableChildAccessible
{
public:
    PrinterTableCellAccessible(QTableView* view, const QModelIndex& index);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    int columnIndex() const override;
    int rowIndex() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    QModelIndex index() const { return m_index; }

private:
    bool isCheckable() const;
    void toggleCheckState();
    void toggleSelection();
    void activate();

    QPersistentModelIndex m_index;
};
