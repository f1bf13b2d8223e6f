/*
 * Declares the busy dialog, its Cancel slot and the two signals it raises.
 */
#pragma once

#include "TaskDialog.h"

class QLabel;
class QMovie;

// Busy dialog with an animation, a message and "Cancel".
class loadingDialogView : public TaskDialog
{
    Q_OBJECT
public:
    explicit loadingDialogView(const QString& text, QWidget* parent = nullptr);

    QString message() const;
    bool isAnimating() const;

    void done(int result) override;

signals:
    // Emitted with false from every call to done.
    void stopSearchSIGNAL(bool bChoose);
    void SIGNAL_CANCEL_CHECK_FW();

public slots:
    void on_pbCancel_clicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* m_message;
    QMovie* m_movie;
};
