#pragma once

// Answers the program's modal boxes as a user would: a CustomMsgBoxDlg with
// Return (confirm) or Escape (cancel), a QMessageBox with its first button.
// Keeps the plain text of every box it saw, in order.

#include "CustomMsgBoxDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

// Answers in the order given (true confirms, false cancels); confirms once
// the list is used up.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<bool> answers = {}) : m_answers(std::move(answers))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(10);
    }
    QStringList texts() const { return m_texts; }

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
