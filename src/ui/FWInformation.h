#pragma once

#include "TaskDialog.h"

#include <QList>
#include <QPair>
#include <QString>

class QTableWidget;

// "Version info.": a two-column table of (label, value) pairs, tall enough
// for every row so that it never scrolls.
class FWInformation : public TaskDialog
{
    Q_OBJECT
public:
    using Pairs = QList<QPair<QString, QString>>;
    explicit FWInformation(const Pairs& pairs, QWidget* parent = nullptr);

    QTableWidget* table() const { return m_table; }

public slots:
    void on_pushButton_close_clicked();

private:
    void fitRows();

    QTableWidget* m_table;
};
