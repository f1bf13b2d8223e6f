/*
 * A single event filter, owned by the application object, that changes the cursor when the mouse
 * enters or leaves a push button. Other objects' events pass through untouched.
 */
#include "ButtonHoverHandler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

ButtonHoverHandler* ButtonHoverHandler::instance()
{
    static ButtonHoverHandler* handler = new ButtonHoverHandler(QCoreApplication::instance());
    return handler;
}

bool ButtonHoverHandler::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (event->type() == QEvent::HoverEnter)
            button->setCursor(Qt::PointingHandCursor);
        else if (event->type() == QEvent::HoverLeave)
            button->unsetCursor();
    }
    // The base filter returns false, so the button still receives its hover events.
    return QObject::eventFilter(watched, event);
}
