#pragma once

// Finding controls as a screen reader does: by the name its accessibility
// interface gives them.

#include <QAccessible>
#include <QString>
#include <QWidget>

inline QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// The first child of root of type T with this accessible name, or null.
template <typename T> T* childNamed(QWidget* root, const QString& name)
{
    for (T* child : root->findChildren<T*>()) {
        if (accessibleName(child) == name)
            return child;
    }
    return nullptr;
}
