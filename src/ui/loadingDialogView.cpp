/*
 * Shows a modal busy dialog with an animated GIF from the resources, a message and a Cancel
 * button, inside a DialogFrame whose close button is hidden. Cancel emits SIGNAL_CANCEL_CHECK_FW
 * and closes the dialog. Every finish through done emits stopSearchSIGNAL(false). When shown, the
 * dialog centres itself over its parent's window.
 */
#include "loadingDialogView.h"

#include "DialogFrame.h"
#include "UiResources.h"

#include <QDebug>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

loadingDialogView::loadingDialogView(const QString& text, QWidget* parent) : TaskDialog(parent)
{
    // The GIF lives in resources built into a static library, which must be registered before
    // QMovie opens it.
    UiResources::init();
    auto* frame = new DialogFrame(this);
    frame->closeButton()->hide();

    auto* animation = new QLabel(frame);
    animation->setAlignment(Qt::AlignCenter);
    animation->setAccessibleName(tr("Busy"));
    m_movie = new QMovie(":/icon/newImages/Icon_500_loading.gif", QByteArray(), this);
    if (!m_movie->isValid())
        qDebug() << "error loading.gif";
    animation->setMovie(m_movie);

    m_message = new QLabel(text, frame);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setStyleSheet("color: #272727; font-size: 14px;");

    auto* cancel = new QPushButton(tr("Cancel"), frame);
    cancel->setObjectName("pbCancel");
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &loadingDialogView::on_pbCancel_clicked);

    frame->contentLayout()->addWidget(animation, 1);
    frame->contentLayout()->addWidget(m_message);
    frame->contentLayout()->addWidget(cancel, 0, Qt::AlignCenter);
    setWindowTitle(text);
    resize(360, 260);
    m_movie->start();
}

QString loadingDialogView::message() const
{
    return m_message->text();
}

bool loadingDialogView::isAnimating() const
{
    return m_movie->state() == QMovie::Running;
}

void loadingDialogView::on_pbCancel_clicked()
{
    emit SIGNAL_CANCEL_CHECK_FW();
    // Closing a visible QDialog goes through reject and therefore done, so stopSearchSIGNAL also
    // fires after Cancel.
    close();
}

void loadingDialogView::done(int result)
{
    emit stopSearchSIGNAL(false);
    TaskDialog::done(result);
}

void loadingDialogView::showEvent(QShowEvent* event)
{
    if (QWidget* parent = parentWidget()) {
        const QWidget* window = parent->window();
        // Worked example: a 1000×600 window at (100,100) places a 360×260 dialog at (420,270).
        move(window->pos() + QPoint((window->width() - width()) / 2, (window->height() - height()) / 2));
    }
    TaskDialog::showEvent(event);
}
