#pragma once

#include <QWidget>

class QPushButton;
class QVBoxLayout;

// The look shared by the program's dialogs: a white rounded frame with a soft
// shadow inside a frameless, translucent window, and a close button at the
// top right. The dialog puts its own widgets into contentLayout().
class DialogFrame : public QWidget
{
    Q_OBJECT
public:
    explicit DialogFrame(QWidget* dialog);

    QVBoxLayout* contentLayout() const { return m_content; }
    QPushButton* closeButton() const { return m_closeButton; }

    // A flat blue underlined button that opens a document.
    static QPushButton* linkButton(const QString& text, QWidget* parent);

private:
    QVBoxLayout* m_content;
    QPushButton* m_closeButton;
};
