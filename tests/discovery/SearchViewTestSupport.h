#pragma once

// What the search view tests share: finding the view's controls, typing into
// whichever field has the focus, and answering the message boxes the view
// opens modally, as a user would (Return confirms, Escape cancels).

#include "CustomMsgBoxDlg.h"
#include "SearchConfigView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

namespace SearchViewTest {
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

// Answers every modal box the view opens, in order: true confirms (Return),
// false cancels (Escape). Keeps the texts it saw.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<bool> answers = {}) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(10);
    }
    QStringList texts() const { return m_texts; }
    // The plain text of every box, for comparisons.
    QString joined() const { return m_texts.join(QLatin1Char('|')); }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        if (auto* box = qobject_cast<CustomMsgBoxDlg*>(modal)) {
            m_last = modal;
            QTextDocument document;
            document.setHtml(box->contentText());
            m_texts.append(document.toPlainText());
            const bool confirm = m_answers.isEmpty() ? true : m_answers.takeFirst();
            QTest::keyClick(box, confirm ? Qt::Key_Return : Qt::Key_Escape);
        } else if (auto* warning = qobject_cast<QMessageBox*>(modal)) {
            m_last = modal;
            m_texts.append(warning->text());
            warning->buttons().first()->click();
        }
    }

    QList<bool> m_answers;
    QStringList m_texts;
    QPointer<QWidget> m_last;
    QTimer m_timer;
};
} // namespace SearchViewTest
