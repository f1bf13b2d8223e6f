#pragma once

#include <QModelIndex>
#include <QObject>

#include <functional>

class QAbstractItemView;

// The pop-up lists act on a click or Return. A screen reader's action on a
// list item only selects it, without making it the current item, which a
// click and the arrow keys always do: such a selection counts as the choice.
class AccessibleListChoice : public QObject
{
    Q_OBJECT
public:
    AccessibleListChoice(QAbstractItemView* list, std::function<void(const QModelIndex&)> choose);

private:
    void judge(const QModelIndex& selected);

    QAbstractItemView* m_list;
    std::function<void(const QModelIndex&)> m_choose;
};
