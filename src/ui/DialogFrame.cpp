/*
 * Turns a dialog into a frameless, translucent window that holds a white rounded frame with a drop
 * shadow. The frame's layout has a row with the close button at the top and, below it, a
 * stretching content layout for the dialog's own widgets. linkButton makes the flat, underlined
 * buttons used inside such dialogs.
 */
#include "DialogFrame.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const int kShadowMargin = 24;
}

DialogFrame::DialogFrame(QWidget* dialog) : QWidget(dialog)
{
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);

    auto* outer = new QVBoxLayout(dialog);
    // Room around the frame for the shadow, which is offset 8 pixels down: 24 at the sides, 16
    // above and 32 below.
    outer->setContentsMargins(kShadowMargin, kShadowMargin - 8, kShadowMargin, kShadowMargin + 8);
    outer->addWidget(this);

    setObjectName("dialogFrame");
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#dialogFrame { background-color: #FFFFFF; border-radius: 8px; }");
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 8);
    shadow->setBlurRadius(30);
    shadow->setColor(QColor(0, 0, 0, 20));
    setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 8, 8, 20);
    auto* top = new QHBoxLayout;
    top->addStretch();
    m_closeButton = new QPushButton(QStringLiteral("\u2715"), this);
    m_closeButton->setAccessibleName(tr("Close"));
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setFlat(true);
    // Not auto-default, so Return in the dialog does not press the close button.
    m_closeButton->setAutoDefault(false);
    m_closeButton->setFixedSize(28, 28);
    top->addWidget(m_closeButton);
    layout->addLayout(top);

    m_content = new QVBoxLayout;
    // Together with the frame's 8-pixel right margin this gives 20, matching the 20-pixel left
    // margin.
    m_content->setContentsMargins(0, 0, 12, 0);
    layout->addLayout(m_content, 1);
}

QPushButton* DialogFrame::linkButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    // Not auto-default either, so Return never opens the document by accident.
    button->setAutoDefault(false);
    button->setStyleSheet("QPushButton { color: #4392FF; border: none; text-decoration: underline; }");
    return button;
}
