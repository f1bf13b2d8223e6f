#pragma once

#include "PrinterTableChildAccessible.h"

class CheckBoxHeader;
class QHeaderView;

// A header of the printer table: a column header (row -1), a row header
// (column -1) or the corner where both headers meet (both -1). The first
// column header holds the tick-all box: there it reads and acts as that box.
class PrinterTableHeaderCellAccessible : public PrinterTableChildAccessible
{
public:
    PrinterTableHeaderCellAccessible(QTableView* view, int row, int column);

    bool isValid() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    bool isColumnHeader() const { return m_row < 0 && m_column >= 0; }
    bool isRowHeader() const { return m_column < 0 && m_row >= 0; }
    QHeaderView* header() const;
    // The tick-all box when this header holds it.
    CheckBoxHeader* tickAllBox() const;

    int m_row;
    int m_column;
};
