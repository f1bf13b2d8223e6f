#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

// Acts on the next modal dialog once it is shown.
template <typename Action> void whenModalShown(Action action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModalShown(action);
            return;
        }
        action(modal);
    });
}
