#pragma once

// What the search view tests share: finding the view's controls and typing
// into whichever field has the focus.

#include "AccessibleLookup.h"
#include "BoxAnswerer.h"
#include "SearchConfigView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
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
    return childNamed<QCheckBox>(view, QStringLiteral("Select ") + serial);
}

// The address parts of the range fields, first to last.
const char* const kStartParts[] = {"lineEdit1_2", "lineEdit2_2", "lineEdit3_2", "lineEdit4_2"};
const char* const kEndParts[] = {"lineEdit1_3", "lineEdit2_3", "lineEdit3_3", "lineEdit4_3"};

// Types an address into four part fields; an empty part stays empty.
inline void typeAddress(QWidget* view, const char* const names[4], const QString& dotted)
{
    const QStringList parts = dotted.split('.');
    for (int i = 0; i < 4; ++i) {
        auto* part = control<QLineEdit>(view, names[i]);
        part->clear();
        if (i < parts.size() && !parts[i].isEmpty())
            QTest::keyClicks(part, parts[i]);
    }
}

inline void typeSpinBox(QWidget* view, const char* name, int value)
{
    auto* spin = control<QSpinBox>(view, name);
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    QCOMPARE(spin->value(), value);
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
