#pragma once

#include <QObject>

// No line edit of the program shows its context menu.
class LineEditMenuBlocker : public QObject
{
    Q_OBJECT
public:
    static LineEditMenuBlocker* instance();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
