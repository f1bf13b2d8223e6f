/*
 * Builds the About dialog's content inside a DialogFrame: title, logo, product name, tool version,
 * an optional firmware version row, the two document links and a notice. The firmware row's
 * visibility and the frame's height both follow AppConfig's packageVersion. The link buttons open
 * a modal UserLicenseDialog, and the frame's close button ends the dialog through the close slot.
 */
#include "AboutDialogView.h"

#include "AppConfig.h"
#include "DialogFrame.h"
#include "UiResources.h"
#include "UserLicenseDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutDialogView::AboutDialogView(QWidget* parent) : TaskDialog(parent)
{
    UiResources::init();
    auto* frame = new DialogFrame(this);
    m_frame = frame;
    connect(frame->closeButton(), &QPushButton::clicked, this, &AboutDialogView::on_pushbutton_close_clicked);

    auto* title = new QLabel(tr("About"), frame);
    title->setStyleSheet("color: #272727; font-size: 18px; font-weight: 500;");
    // The window title follows the translated title label, so both read the same.
    setWindowTitle(title->text());

    auto* logo = new QLabel(frame);
    logo->setPixmap(QPixmap(":/icon/newImages/about-logo.png"));
    logo->setAlignment(Qt::AlignCenter);
    logo->setAccessibleName(tr("Tivora Printer Firmware Upgrade Tool"));

    auto* product = new QLabel(tr("Tivora Printer Firmware Upgrade Tool"), frame);
    product->setAlignment(Qt::AlignCenter);
    product->setStyleSheet("color: #272727; font-size: 16px; font-weight: 500;");

    auto* version = new QLabel(tr("Tool version:") + " " + toolVersion(), frame);
    version->setObjectName("toolVersion");
    version->setAlignment(Qt::AlignCenter);
    version->setStyleSheet("color: #595959; font-size: 14px;");

    const QString packageVersion = AppConfig::instance().packageVersion;
    m_firmwareRow = new QLabel(QStringLiteral("%1 ").arg(tr("Firmware version No.")) + packageVersion, frame);
    m_firmwareRow->setObjectName("firmwareVersion");
    m_firmwareRow->setAlignment(Qt::AlignCenter);
    m_firmwareRow->setStyleSheet("color: #595959; font-size: 14px;");
    // The row is hidden, not left out, when the package carries no version, so showsFirmwareRow
    // then reports false.
    m_firmwareRow->setVisible(!packageVersion.isEmpty());

    auto* links = new QHBoxLayout;
    links->addStretch();
    auto* license = DialogFrame::linkButton(tr("User License Agreement"), frame);
    auto* privacy = DialogFrame::linkButton(tr("Privacy Policy"), frame);
    connect(license, &QPushButton::clicked, this, [this] { openDocument(true); });
    connect(privacy, &QPushButton::clicked, this, [this] { openDocument(false); });
    links->addWidget(license);
    links->addWidget(privacy);
    links->addStretch();

    auto* notice = new QLabel(tr("Keep your printers on current firmware. All rights reserved."), frame);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    notice->setStyleSheet("color: #8C8C8C; font-size: 12px;");

    auto* layout = frame->contentLayout();
    layout->addWidget(title);
    layout->addWidget(logo, 1);
    layout->addWidget(product);
    layout->addWidget(version);
    layout->addWidget(m_firmwareRow);
    layout->addLayout(links);
    layout->addWidget(notice);

    // Without the firmware row the frame is 50 px shorter: 420x350 instead of 420x400.
    frame->setFixedSize(packageVersion.isEmpty() ? QSize(420, 350) : QSize(420, 400));
    adjustSize();
}

bool AboutDialogView::showsFirmwareRow() const
{
    // Uses isHidden rather than isVisible, so the answer is right even before the dialog is shown.
    return !m_firmwareRow->isHidden();
}

void AboutDialogView::openDocument(bool showLicense)
{
    // showLicense picks the licence (true) or the privacy policy (false), as wired at the two link
    // buttons.
    UserLicenseDialog dialog(this, showLicense, false);
    // Placed 190 px left of and 50 px above this dialog's position; exec blocks until the document
    // dialog closes.
    dialog.move(pos() - QPoint(190, 50));
    dialog.exec();
}

void AboutDialogView::on_pushbutton_close_clicked()
{
    close();
}
