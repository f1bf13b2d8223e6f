#pragma once

#include "TaskDialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QWidget;

// Shows the licence or the privacy policy. On the first run it is also the
// agreement step: agreeing is remembered in print.ini, refusing ends the program.
class UserLicenseDialog : public TaskDialog
{
    Q_OBJECT
public:
    UserLicenseDialog(QWidget* parent, bool showLicense, bool firstRun);

    QString documentTitle() const;
    QString documentHtml() const;

public slots:
    void on_pushButton_close_clicked();
    void on_checkBox_clicked(bool checked);
    void on_pushButton_next_clicked();
    void on_pushButton_license();
    void on_pushbutton_private();

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showDocument(bool license);
    QWidget* buildAgreementRow();

    QString m_licensePath;
    QString m_privacyPath;
    bool m_firstRun;
    bool m_showLicense;

    QLabel* m_title = nullptr;
    QTextBrowser* m_browser = nullptr;
    QCheckBox* m_agreeBox = nullptr;
    QPushButton* m_nextButton = nullptr;
};
