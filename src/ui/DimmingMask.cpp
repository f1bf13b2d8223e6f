/*
 * A hidden child of the window that, once shown, covers the window's whole area above its siblings
 * and follows the window's resizes while visible.
 */
#include "DimmingMask.h"

#include <QEvent>

DimmingMask::DimmingMask(QWidget* window) : QWidget(window)
{
    setObjectName("dimmingMask");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("background-color: rgba(0, 0, 0, 100);");
    hide();
    window->installEventFilter(this);
}

void DimmingMask::showOverWindow()
{
    setGeometry(parentWidget()->rect());
    raise();
    show();
}

bool DimmingMask::eventFilter(QObject* watched, QEvent* event)
{
    // A hidden mask is sized again when it is next shown.
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible())
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
