#pragma once

#include <QDialog>

// Base of the program's dialogs: Escape closes the dialog and goes no further.
class TaskDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TaskDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
