/*
 * Builds the busy dialog with its animation, text and Cancel button; every way of closing it goes
 * through finish, which stops the animation and emits stopSearchPrinter once.
 */
#include "PrintSearchDialog.h"

#include "DialogFrame.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

static void initLoadingResource()
{
    // Loads the compiled-in resource holding the loading animation before the QMovie opens it.
    Q_INIT_RESOURCE(loading);
}

PrintSearchDialog::PrintSearchDialog(QWidget* parent) : TaskDialog(parent)
{
    initLoadingResource();
    auto* frame = new DialogFrame(this);
    frame->closeButton()->hide();

    auto* animation = new QLabel(frame);
    animation->setAlignment(Qt::AlignCenter);
    m_movie = new QMovie(QStringLiteral(":/icon/newImages/Icon_500_loading.gif"), QByteArray(), this);
    m_movie->setScaledSize(QSize(56, 56));
    animation->setMovie(m_movie);
    animation->setFixedHeight(64);

    auto* text = new QLabel(tr("Searching..."), frame);
    text->setAlignment(Qt::AlignCenter);
    text->setStyleSheet(QStringLiteral("color: #272727; font-size: 14px;"));
    setWindowTitle(text->text());

    auto* cancel = new QPushButton(tr("Cancel"), frame);
    cancel->setObjectName(QStringLiteral("pushButton_cancel"));
    // Cancel goes through reject and therefore done, which emits the stop signal.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    frame->contentLayout()->addWidget(animation);
    frame->contentLayout()->addWidget(text);
    frame->contentLayout()->addWidget(cancel, 0, Qt::AlignHCenter);
    resize(260, 230);
    m_movie->start();
}

void PrintSearchDialog::done(int result)
{
    finish();
    TaskDialog::done(result);
}

void PrintSearchDialog::closeEvent(QCloseEvent* event)
{
    TaskDialog::closeEvent(event);
    // Only an accepted close stops the search; an ignored close leaves the dialog and animation
    // running.
    if (event->isAccepted())
        finish();
}

void PrintSearchDialog::finish()
{
    // QDialog's close handling can itself end in done(), so done and closeEvent may both reach
    // finish; the flag lets the stop signal go out once.
    if (m_finished)
        return;
    m_finished = true;
    m_movie->stop();
    emit stopSearchPrinter();
}
