#include "AccessibleListChoice.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>

AccessibleListChoice::AccessibleListChoice(QAbstractItemView* list, std::function<void(const QModelIndex&)> choose)
    : QObject(list), m_list(list), m_choose(std::move(choose))
{
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected) {
                if (selected.indexes().isEmpty())
                    return;
                // A click or an arrow key selects before it moves the current
                // item: judged once the event is over.
                const QPersistentModelIndex index(selected.indexes().first());
                QMetaObject::invokeMethod(
                    this, [this, index] { judge(index); }, Qt::QueuedConnection);
            });
}

void AccessibleListChoice::judge(const QModelIndex& selected)
{
    if (!selected.isValid() || selected == m_list->currentIndex() || !m_list->isVisible())
        return;
    if (!m_list->selectionModel()->isSelected(selected))
        return;
    // The next choice starts from this one, as after a click.
    m_list->setCurrentIndex(selected);
    m_choose(selected);
}
