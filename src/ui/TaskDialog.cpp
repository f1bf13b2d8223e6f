/*
 * A dialog that closes through reject() on Escape, accepting the key so it goes no further; all
 * other keys get QDialog's handling.
 */
#include "TaskDialog.h"

#include <QKeyEvent>

TaskDialog::TaskDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags) {}

void TaskDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
