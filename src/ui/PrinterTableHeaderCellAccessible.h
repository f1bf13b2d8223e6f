#pragma once

#include "PrinterTableChildAccessible.h"

class CheckBoxHeader;

// One column header of the printer table. The first one holds the header's
// tick-all box: there it reads and acts as that check box.
class PrinterTableHeaderCellAccessible : public PrinterTableChildAccessible
{
public:
    PrinterTableHeaderCellAccessible(QTableView* view, int column);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ColumnHeader; }
    QAccessible::State state() const override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return -1; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // The tick-all box when this header holds it.
    CheckBoxHeader* tickAllBox() const;

    int m_column;
};
