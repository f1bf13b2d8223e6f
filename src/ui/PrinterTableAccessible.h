#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QHeaderView;
class QTableView;

// What a screen reader sees of the printer table: its cells and headers as
// children, row by row, the header row first and each row led by its header. Qt's own table
// interface maps Toggle on a cell to selecting it, so a row's check box could
// not be ticked through it; our cells tick it.
// Cell interfaces live in QAccessible's cache, keyed here by child index, and
// are dropped or moved when rows change so none outlives what it stands for.
class PrinterTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit PrinterTableAccessible(QWidget* table);
    ~PrinterTableAccessible() override;

    // Makes QAccessible hand out this interface for every CustomTableWidget.
    static void installFactory();

    bool isValid() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // The column header cell.
    QAccessibleInterface* columnHeaderCell(int column) const;

private:
    QTableView* view() const;
    QHeaderView* shownHorizontalHeader() const;
    // Child index of a cell; row -1 is the header row, column -1 the row headers.
    int childIndex(int row, int column) const;
    // Child index the cached interface stands at now, or -1 once it is stale.
    int currentChildIndex(QAccessibleInterface* cell) const;
    // Re-keys the cached cells by where they stand now and drops stale ones.
    void resyncCache() const;
    void dropCache() const;
    QAccessibleInterface* cachedChild(int index) const;
    bool changeSelection(int row, int column, bool select);

    mutable QHash<int, QAccessible::Id> m_childIds;
};
