#pragma once

#include "TaskDialog.h"

#include <QStringList>

class QLabel;
class QPushButton;

// The program's message box. exec() gives 1 when the user confirmed and 0
// otherwise. Return and Enter press the focused button ("OK" has the focus
// when shown), and confirm when no button has focus; Escape gives 0.
//
// Test seam for window tests: answerNext(r) makes the next exec() return r
// at once, without showing the box (answers queue up in order); the texts
// of the boxes answered so are kept for answeredTexts(), and resetAnswers()
// drops both. Only tests call these.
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
    // A text shown exactly as it stands, in the box's paragraph style. Texts
    // that hold anything from printers, the service or the user go through
    // it: a "<b>" in them must not turn into mark-up.
    static QString plainText(const QString& text);

    int exec() override;

    static void answerNext(int result);
    static QStringList answeredTexts();
    static void resetAnswers();

public slots:
    void onClickedBtnOK();
    void onClickedBtnCancel();

protected:
    void keyPressEvent(QKeyEvent* event) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_text;
    QLabel* m_content;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
