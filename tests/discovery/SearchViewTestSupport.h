#pragma once

// What the search view tests share: finding the view's controls and typing
// into whichever field has the focus.

#include "BoxAnswerer.h"
#include "SearchConfigView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace SearchViewTest {
using BoxAnswerer = ::BoxAnswerer;

template <typename T> T* control(QWidget* view, const char* objectName)
{
    T* widget = view->findChild<T*>(QLatin1String(objectName));
    if (!widget)
        qWarning("no control %s", objectName);
    return widget;
}

inline QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Runs the interface's action (press or toggle) as a screen reader would.
inline bool accessibleAction(QWidget* widget, const QString& action)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface || !iface->actionInterface() || !iface->actionInterface()->actionNames().contains(action))
        return false;
    iface->actionInterface()->doAction(action);
    return true;
}

// The check box of the result row with this serial number.
inline QCheckBox* rowCheckBox(QWidget* view, const QString& serial)
{
    for (QCheckBox* box : view->findChildren<QCheckBox*>()) {
        if (accessibleName(box) == QStringLiteral("Select ") + serial)
            return box;
    }
    return nullptr;
}

inline void typeIntoFocus(const QString& text)
{
    for (const QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, c.toLatin1());
    }
}

} // namespace SearchViewTest
