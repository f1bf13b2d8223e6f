#pragma once

#include <QModelIndex>
#include <QWidget>

class QListView;

// Pop-up list of page sizes: "5", "10", "25", "50", "100", "200".
// A press on a row (or Return on the current row) emits its text and closes.
class SelectItem : public QWidget
{
    Q_OBJECT
public:
    explicit SelectItem(QWidget* parent = nullptr);

    QListView* listView() const { return m_list; }
    // Shows the list centred above `anchor`, with the current size selected.
    void popUpAbove(QWidget* anchor, const QString& current);

signals:
    void currentTextChanged(QString strIndex);

public slots:
    void on_tbTextChanged(QModelIndex index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListView* m_list;
};
