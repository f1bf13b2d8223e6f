#pragma once

#include <QModelIndex>
#include <QWidget>

class QListWidget;

// Pop-up list of the state filter: "All" and the texts of the upgrade states
// 0 .. 5. Row r stands for state r - 1 (row 0 for all states).
class UpgradeStatusView : public QWidget
{
    Q_OBJECT
public:
    explicit UpgradeStatusView(QWidget* parent = nullptr);

    QListWidget* listWidget() const { return m_list; }
    // Shows the list centred below `anchor`, with `currentRow` selected.
    void popUpBelow(QWidget* anchor, int currentRow);
    void retranslate();

signals:
    void hideList();
    void clicket(int index, QString strValue);

public slots:
    void on_listWidget_clicked(QModelIndex index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QListWidget* m_list;
};
