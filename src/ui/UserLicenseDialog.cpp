/*
 * Shows the licence or the privacy policy as HTML read from files whose paths come from AppConfig,
 * with link buttons switching between the two. In first-run mode an agreement row is shown:
 * ticking the box enables Next, which stores FirstTimeOpen = 1 in the ini file and accepts. Any
 * other way of closing a first-run dialog also closes the parent's window. Outside the first run
 * the row is hidden and only the requested document is shown. Return and Enter are swallowed, so
 * they cannot accept the dialog.
 */
#include "UserLicenseDialog.h"

#include "AppConfig.h"
#include "DialogFrame.h"
#include "RegistryFile.h"

#include <QCheckBox>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextStream>
#include <QVBoxLayout>

UserLicenseDialog::UserLicenseDialog(QWidget* parent, bool showLicense, bool firstRun)
    : TaskDialog(parent), m_licensePath(AppConfig::instance().licensePath()),
      m_privacyPath(AppConfig::instance().privacyPath()), m_firstRun(firstRun), m_showLicense(showLicense)
{
    auto* frame = new DialogFrame(this);
    connect(frame->closeButton(), &QPushButton::clicked, this, &UserLicenseDialog::on_pushButton_close_clicked);

    m_title = new QLabel(frame);
    m_title->setStyleSheet("color: #272727; font-size: 18px; font-weight: 500;");
    m_browser = new QTextBrowser(frame);
    // With both off, clicking a link opens nothing, neither outside nor inside the browser, so the
    // shown document stays in place.
    m_browser->setOpenExternalLinks(false);
    m_browser->setOpenLinks(false);
    frame->contentLayout()->addWidget(m_title);
    frame->contentLayout()->addWidget(m_browser, 1);

    QWidget* agreementRow = buildAgreementRow();
    frame->contentLayout()->addWidget(agreementRow);

    // The first run always opens on the licence, whatever showLicense says, and is taller to make
    // room for the agreement row.
    if (m_firstRun) {
        resize(800, 560);
        showDocument(true);
    } else {
        resize(800, 490);
        agreementRow->hide();
        showDocument(m_showLicense);
    }
    // Taken from the label after showDocument has set it, so the window title matches the document
    // shown.
    setWindowTitle(m_title->text());
}

QWidget* UserLicenseDialog::buildAgreementRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 8, 0, 0);

    m_agreeBox = new QCheckBox(row);
    auto* agreeLabel = new QLabel(tr("I agree"), row);
    agreeLabel->setBuddy(m_agreeBox);
    m_agreeBox->setAccessibleName(agreeLabel->text());
    auto* licenseLink = DialogFrame::linkButton(tr("User License Agreement"), row);
    auto* andLabel = new QLabel(tr("and"), row);
    auto* privacyLink = DialogFrame::linkButton(tr("Privacy Policy"), row);
    m_nextButton = new QPushButton(tr("Next"), row);
    // Not autoDefault, so Return cannot press Next. It starts disabled and is enabled only while
    // the box is ticked.
    m_nextButton->setAutoDefault(false);
    m_nextButton->setEnabled(false);

    layout->addWidget(m_agreeBox);
    layout->addWidget(agreeLabel);
    layout->addWidget(licenseLink);
    layout->addWidget(andLabel);
    layout->addWidget(privacyLink);
    layout->addStretch();
    layout->addWidget(m_nextButton);

    connect(m_agreeBox, &QCheckBox::toggled, this, &UserLicenseDialog::on_checkBox_clicked);
    connect(licenseLink, &QPushButton::clicked, this, &UserLicenseDialog::on_pushButton_license);
    connect(privacyLink, &QPushButton::clicked, this, &UserLicenseDialog::on_pushbutton_private);
    connect(m_nextButton, &QPushButton::clicked, this, &UserLicenseDialog::on_pushButton_next_clicked);
    return row;
}

void UserLicenseDialog::showDocument(bool license)
{
    m_title->setText(license ? tr("User License Agreement") : tr("Privacy Policy"));
    m_browser->setAccessibleName(m_title->text());
    // Cleared before the file is opened, so a file that cannot be opened leaves an empty browser
    // rather than the previous document.
    m_browser->clear();
    QFile file(license ? m_licensePath : m_privacyPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    // Read as UTF-8 whatever the system locale is.
    stream.setCodec("UTF-8");
    m_browser->setHtml(stream.readAll());
}

QString UserLicenseDialog::documentTitle() const
{
    return m_title->text();
}

QString UserLicenseDialog::documentHtml() const
{
    // Gives an empty string when nothing was loaded, because toHtml on an empty browser still
    // returns an HTML skeleton.
    return m_browser->toPlainText().isEmpty() ? QString() : m_browser->toHtml();
}

void UserLicenseDialog::on_pushButton_close_clicked()
{
    reject();
}

void UserLicenseDialog::on_checkBox_clicked(bool checked)
{
    m_nextButton->setEnabled(checked);
    qDebug() << (checked ? "selected" : "cancel select");
}

void UserLicenseDialog::on_pushButton_next_clicked()
{
    // The flag stored here is the value mainView reads at startup; any value other than 0 skips
    // the agreement on later runs.
    RegistryFile::createOrUpdate(AppConfig::instance().iniPath(), [](QSettings& settings) {
        settings.setValue("PRINTNUM/FirstTimeOpen", 1);
        return true;
    });
    accept();
}

void UserLicenseDialog::on_pushButton_license()
{
    showDocument(true);
}

void UserLicenseDialog::on_pushbutton_private()
{
    showDocument(false);
}

void UserLicenseDialog::done(int result)
{
    // The base done runs first, so the dialog has finished closing before the main window is asked
    // to close.
    TaskDialog::done(result);
    // Refusing the agreement on the first run ends the program.
    if (m_firstRun && result != QDialog::Accepted && parentWidget())
        parentWidget()->window()->close();
}

void UserLicenseDialog::keyPressEvent(QKeyEvent* event)
{
    // Accepted and dropped, so QDialog's default-button handling never sees Return or Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    TaskDialog::keyPressEvent(event);
}
