#pragma once

#include <QWidget>

// Semi-transparent black layer over a window while a modal dialog is open.
class DimmingMask : public QWidget
{
    Q_OBJECT
public:
    explicit DimmingMask(QWidget* window);

public slots:
    void showOverWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
