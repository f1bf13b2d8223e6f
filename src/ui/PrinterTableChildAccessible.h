#pragma once

#include <QAccessible>
#include <QPointer>

class QTableView;

// What the cells and the column headers of the printer table share for a
// screen reader: a leaf of the table, with a place in it and actions.
class PrinterTableChildAccessible : public QAccessibleInterface,
                                    public QAccessibleTableCellInterface,
                                    public QAccessibleActionInterface
{
public:
    explicit PrinterTableChildAccessible(QTableView* view);

    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    void* interface_cast(QAccessible::InterfaceType type) override;

    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

protected:
    QTableView* view() const { return m_view.data(); }

private:
    QPointer<QTableView> m_view;
};
