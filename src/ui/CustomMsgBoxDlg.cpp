/*
 * Builds a modal message box in a DialogFrame whose type picks the buttons: 0 none, 1 OK, 2 or
 * more OK and Cancel. OK ends the dialog with 1, while Cancel and the close button end it with 0.
 * Text containing a tag is shown as given; any other text is escaped and wrapped. answerNext
 * queues results that exec returns without showing anything, recording each skipped message for
 * answeredTexts until resetAnswers.
 */
#include "CustomMsgBoxDlg.h"

#include "DialogFrame.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {
QList<int>& queuedAnswers()
{
    // A process-wide first-in first-out queue of results that exec hands out in place of showing
    // the dialog.
    static QList<int> answers;
    return answers;
}

QStringList& answeredBoxTexts()
{
    static QStringList texts;
    return texts;
}
} // namespace

CustomMsgBoxDlg::CustomMsgBoxDlg(QWidget* parent, int type, const QString& text) : TaskDialog(parent), m_text(text)
{
    auto* frame = new DialogFrame(this);
    connect(frame->closeButton(), &QPushButton::clicked, this, &CustomMsgBoxDlg::onClickedBtnCancel);

    auto* title = new QLabel(tr("Tips"), frame);
    title->setStyleSheet("color: #272727; font-size: 16px; font-weight: 500;");
    setWindowTitle(title->text());

    auto* icon = new QLabel(frame);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    m_content = new QLabel(frame);
    m_content->setWordWrap(true);
    m_content->setTextFormat(Qt::RichText);
    // Example: "a < b" has no tag, so it is escaped and wrapped; "<b>hi</b>" is shown as mark-up.
    m_content->setText(containsMarkup(text) ? text : plainText(text));
    // A screen reader reads the message itself, not the mark-up around it.
    const QString spoken = QTextDocumentFragment::fromHtml(m_content->text()).toPlainText().simplified();
    m_content->setAccessibleName(spoken);
    setAccessibleDescription(spoken);

    auto* body = new QHBoxLayout;
    body->addWidget(icon, 0, Qt::AlignTop);
    body->addWidget(m_content, 1);

    m_okButton = new QPushButton(tr("OK"), frame);
    m_cancelButton = new QPushButton(tr("Cancel"), frame);
    m_okButton->setAutoDefault(false);
    m_cancelButton->setAutoDefault(false);
    // Type 0 shows neither button, which leaves the close button (0) and Enter (1) to end the
    // dialog.
    m_okButton->setVisible(type >= 1);
    m_cancelButton->setVisible(type >= 2);
    connect(m_okButton, &QPushButton::clicked, this, &CustomMsgBoxDlg::onClickedBtnOK);
    connect(m_cancelButton, &QPushButton::clicked, this, &CustomMsgBoxDlg::onClickedBtnCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_okButton);

    frame->contentLayout()->addWidget(title);
    frame->contentLayout()->addLayout(body, 1);
    frame->contentLayout()->addLayout(buttons);
    resize(420, 240);
}

bool CustomMsgBoxDlg::containsMarkup(const QString& text)
{
    // Matches an opening or closing tag that starts with a letter, so "a < b" or "<3" does not
    // count as mark-up.
    static const QRegularExpression tag("<\\/?[a-z][a-z0-9]*[^<>]*>", QRegularExpression::CaseInsensitiveOption);
    return tag.match(text).hasMatch();
}

QString CustomMsgBoxDlg::plainText(const QString& text)
{
    return QStringLiteral("<p style='color:#272727; font-size:14px; font-weight:400; line-height:20px; width:100% ; "
                          "white-space: pre-wrap; '>%1</p>")
        .arg(text.toHtmlEscaped());
}

QString CustomMsgBoxDlg::contentText() const
{
    return m_content->text();
}

bool CustomMsgBoxDlg::isOkShown() const
{
    return !m_okButton->isHidden();
}

bool CustomMsgBoxDlg::isCancelShown() const
{
    return !m_cancelButton->isHidden();
}

void CustomMsgBoxDlg::onClickedBtnOK()
{
    done(1);
}

void CustomMsgBoxDlg::onClickedBtnCancel()
{
    done(0);
}

void CustomMsgBoxDlg::showEvent(QShowEvent* event)
{
    TaskDialog::showEvent(event);
    // Focus goes to OK so that Return confirms; nothing is focused here when OK is hidden.
    if (!m_okButton->isHidden())
        m_okButton->setFocus();
}

void CustomMsgBoxDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        // A keyboard user on "Cancel" means no.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        // isAncestorOf keeps a focused button outside this dialog from being clicked; with no such
        // button, Return gives 1.
        if (focused && focused->isVisible() && isAncestorOf(focused))
            focused->click();
        else
            done(1);
        return;
    }
    TaskDialog::keyPressEvent(event);
}

int CustomMsgBoxDlg::exec()
{
    // Each exec consumes one queued answer, oldest first, and the dialog is never shown for it.
    if (!queuedAnswers().isEmpty()) {
        answeredBoxTexts().append(m_text);
        return queuedAnswers().takeFirst();
    }
    return TaskDialog::exec();
}

void CustomMsgBoxDlg::answerNext(int result)
{
    queuedAnswers().append(result);
}

QStringList CustomMsgBoxDlg::answeredTexts()
{
    return answeredBoxTexts();
}

void CustomMsgBoxDlg::resetAnswers()
{
    queuedAnswers().clear();
    answeredBoxTexts().clear();
}
