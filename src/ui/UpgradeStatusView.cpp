/*
 * Builds a frameless pop-up list with an "All" row followed by one row per upgrade state code, and
 * reports the chosen row through clicket. popUpBelow positions it, selects a row and shows it.
 * Mouse clicks, the accessibility choice and Return or Enter all go through on_listWidget_clicked.
 * The widget filters both its own events and the list's: Escape or a press outside its rectangle
 * hides it, and every hide emits hideList so the owner can release its button.
 */
#include "UpgradeStatusView.h"

#include "AccessibleListChoice.h"

#include "UpgradeState.h"

#include <QDebug>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {
const int kRowWidth = 220;
const int kRowHeight = 34;
// Number of state codes, 0 through FirmwareSent; the list holds one row more, for "All".
const int kStates = UpgradeState::FirmwareSent + 1;
} // namespace

UpgradeStatusView::UpgradeStatusView(QWidget* parent) : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setObjectName("upgradeStatusView");
    m_list = new QListWidget(this);
    m_list->setObjectName("listWidget");
    m_list->setAccessibleName(tr("Upgrade status"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setStyleSheet(
        "QListWidget { border: 1px solid #E6E6E6; background: #FFFFFF; color: #272727; }"
        "QListWidget::item:hover, QListWidget::item:selected { background: #EAF2FF; color: #272727; }");
    // Rows 0 to kStates: row 0 is "All" and row r is state r - 1. retranslate sets their texts by
    // index, so the rows must exist before it runs.
    for (int row = 0; row <= kStates; ++row) {
        auto* item = new QListWidgetItem(m_list);
        item->setSizeHint(QSize(kRowWidth, kRowHeight));
    }
    retranslate();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    // The extra 2 pixels each way leave room for the list's 1-pixel border, and the height holds
    // kStates + 1 rows, so every row fits with the scroll bars off.
    setFixedSize(kRowWidth + 2, kRowHeight * (kStates + 1) + 2);
    connect(m_list, &QListWidget::clicked, this, &UpgradeStatusView::on_listWidget_clicked);
    new AccessibleListChoice(m_list, [this](const QModelIndex& index) { on_listWidget_clicked(index); });
    installEventFilter(this);
    m_list->installEventFilter(this);
}

void UpgradeStatusView::retranslate()
{
    m_list->item(0)->setText(tr("All"));
    for (int code = 0; code < kStates; ++code)
        m_list->item(code + 1)->setText(UpgradeState::displayText(code));
}

void UpgradeStatusView::popUpBelow(QWidget* anchor, int currentRow)
{
    // Clamped so an out-of-range value still selects an existing row; for example -1 becomes row
    // 0.
    m_list->setCurrentRow(qBound(0, currentRow, m_list->count() - 1));
    // The point is in global coordinates because the pop-up is a top-level window; the list is
    // then centred horizontally under the anchor's bottom edge.
    const QPoint bottomCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    move(bottomCentre.x() - width() / 2, bottomCentre.y());
    show();
    m_list->setFocus();
}

void UpgradeStatusView::on_listWidget_clicked(QModelIndex index)
{
    if (!index.isValid())
        return;
    // Sends the row index, not the state code, together with the row's text, which the receiver
    // can use as its button caption.
    emit clicket(index.row(), index.data().toString());
}

bool UpgradeStatusView::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses are taken from both the pop-up and its list, so Escape and Enter work wherever
    // the focus sits.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        qDebug() << "keyEvent.key: " << key;
        if (key == Qt::Key_Escape) {
            hide();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            qDebug() << "clicked";
            on_listWidget_clicked(m_list->currentIndex());
            return true;
        }
    } else if (watched == this && event->type() == QEvent::MouseButtonPress && isVisible()) {
        // Only presses on the pop-up itself are checked here: while a Qt::Popup is open it
        // receives presses made outside its area, and such a press closes it.
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!rect().contains(press->pos())) {
            hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpgradeStatusView::hideEvent(QHideEvent* event)
{
    // However the list closes, the filter button is released.
    emit hideList();
    QWidget::hideEvent(event);
}
