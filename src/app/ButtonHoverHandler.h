#pragma once

#include <QObject>

// Push buttons show the pointing hand while the mouse is over them.
class ButtonHoverHandler : public QObject
{
    Q_OBJECT
public:
    static ButtonHoverHandler* instance();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
