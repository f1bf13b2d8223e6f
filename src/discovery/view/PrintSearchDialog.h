#pragma once

#include "TaskDialog.h"

class QMovie;

// The busy dialog of a running search. Closing it, by whatever means, stops
// the animation and emits stopSearchPrinter.
class PrintSearchDialog : public TaskDialog
{
    Q_OBJECT
public:
    explicit PrintSearchDialog(QWidget* parent = nullptr);

    void done(int result) override;

signals:
    void stopSearchPrinter();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();

    QMovie* m_movie;
    bool m_finished = false;
};
