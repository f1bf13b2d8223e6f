/*
 * Builds a frameless pop-up holding a fixed list of page sizes and reports the picked text through
 * currentTextChanged. Mouse presses, the accessible choice helper, and Return, Enter or Space in
 * the list all go through on_tbTextChanged, which emits and hides. Escape hides without emitting.
 * popUpAbove marks the current size and places the pop-up over its anchor.
 */
#include "SelectItem.h"

#include "AccessibleListChoice.h"

#include <QKeyEvent>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

SelectItem::SelectItem(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName("cbSelectPage");
    setFixedSize(130, 110);
    m_list = new QListView(this);
    m_list->setObjectName("selectPageList");
    m_list->setAccessibleName(tr("Per page"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setModel(new QStringListModel({"5", "10", "25", "50", "100", "200"}, m_list));
    m_list->setStyleSheet("QListView { border: 1px solid #E6E6E6; background: #FFFFFF; }"
                          "QListView::item:hover, QListView::item:selected { background: #EAF2FF; color: #272727; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    connect(m_list, &QListView::pressed, this, &SelectItem::on_tbTextChanged);
    // Assistive technology gets the same pick path as a mouse press.
    new AccessibleListChoice(m_list, [this](const QModelIndex& index) { on_tbTextChanged(index); });
    m_list->installEventFilter(this);
}

void SelectItem::popUpAbove(QWidget* anchor, const QString& current)
{
    const QModelIndexList found =
        m_list->model()->match(m_list->model()->index(0, 0), Qt::DisplayRole, current, 1, Qt::MatchExactly);
    // A current text not in the list falls back to the first entry.
    m_list->setCurrentIndex(found.isEmpty() ? m_list->model()->index(0, 0) : found.first());
    const QPoint topCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, 0));
    // The pop-up is centred on the anchor and sits fully above it. With a 200-wide anchor at
    // global x 100, the centre is 200 and the left edge is 200 - 65 = 135.
    move(topCentre.x() - width() / 2, topCentre.y() - height());
    show();
    m_list->setFocus();
}

void SelectItem::on_tbTextChanged(QModelIndex index)
{
    // An invalid index, such as no current row when Return is pressed, emits nothing and leaves
    // the pop-up open.
    if (!index.isValid())
        return;
    emit currentTextChanged(index.data().toString());
    hide();
}

bool SelectItem::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            on_tbTextChanged(m_list->currentIndex());
            // Returning true consumes the key so the list view does not handle it as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
