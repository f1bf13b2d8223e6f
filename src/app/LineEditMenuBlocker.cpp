#include "LineEditMenuBlocker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>

LineEditMenuBlocker* LineEditMenuBlocker::instance()
{
    // Lives as long as the application object that owns it.
    static LineEditMenuBlocker* blocker = new LineEditMenuBlocker(QCoreApplication::instance());
    return blocker;
}

bool LineEditMenuBlocker::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu && qobject_cast<QLineEdit*>(watched))
        return true;
    return QObject::eventFilter(watched, event);
}
