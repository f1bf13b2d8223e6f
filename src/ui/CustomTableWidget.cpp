/*
 * Shows a model cell's series line in a tool tip of its own, instead of the platform one, by
 * filtering tool-tip, leave and press events on the table's viewport. The tool tip reports the
 * mouse entering and leaving it through a signal, which is kept in m_mouseInToolTip, so moving
 * from the table into the tool tip does not close it.
 */
#include "CustomTableWidget.h"

#include "CustomToolTipView.h"
#include "PrinterTableAccessible.h"
#include "PrinterTablePresenter.h"

#include <QDebug>
#include <QHelpEvent>

CustomTableWidget::CustomTableWidget(QWidget* parent) : QTableWidget(parent), m_toolTip(new CustomToolTipView(this))
{
    // Every table calls this, and the table interface installs its factory only once.
    PrinterTableAccessible::installFactory();
    viewport()->installEventFilter(this);
    viewport()->setMouseTracking(true);
    connect(m_toolTip, &CustomToolTipView::mouseInViewChange, this, &CustomTableWidget::setMouseInViewState);
}

void CustomTableWidget::setMouseInViewState(bool bInView)
{
    m_mouseInToolTip = bInView;
    if (!bInView)
        m_toolTip->hide();
}

bool CustomTableWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != viewport())
        return QTableWidget::eventFilter(watched, event);
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex index = indexAt(help->pos());
        if (index.isValid() && index.column() == PrinterTablePresenter::ModelColumn) {
            qDebug() << "----------show tooltip---------";
            // The model name comes from the printer: escaped, it shows as written.
            m_toolTip->setText("Karvex " + index.data().toString().toHtmlEscaped() + " series");
            // setText has already fixed the size, so height() is current here. The point drawn 15
            // pixels in lands under the cursor, and the bottom edge sits 3 pixels below it.
            m_toolTip->move(help->globalPos().x() - 15, help->globalPos().y() - m_toolTip->height() + 3);
            m_toolTip->show();
            // Taking the event keeps the platform tool tip from showing as well.
            return true;
        }
        m_toolTip->hide();
        return QTableWidget::eventFilter(watched, event);
    }
    if ((event->type() == QEvent::Leave || event->type() == QEvent::MouseButtonPress) && !m_mouseInToolTip)
        m_toolTip->hide();
    return QTableWidget::eventFilter(watched, event);
}
