#pragma once

#include "TaskDialog.h"

class QLabel;
class QPushButton;

// The program's message box. exec() gives 1 when the user confirmed
// ("OK", Return or Enter) and 0 otherwise.
class CustomMsgBoxDlg : public TaskDialog
{
    Q_OBJECT
public:
    // type 0: no buttons, 1: "OK", 2 and above: "OK" and "Cancel".
    CustomMsgBoxDlg(QWidget* parent, int type, const QString& text);

    QString contentText() const;
    bool isOkShown() const;
    bool isCancelShown() const;

    // Whether a text carries its own mark-up and is shown as it stands.
    static bool containsMarkup(const QString& text);

public slots:
    void onClickedBtnOK();
    void onClickedBtnCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* m_content;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
