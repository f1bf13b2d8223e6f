/*
 * Two-page dialog for finding printers: the settings page picks USB or IP search, SNMP versions,
 * credentials, retries, time-out and a fixed address or an address range, and the results page
 * lists found printers as rows to check and add. OK either starts the SearchPrinterThread (USB or
 * broadcast search) or hands unicast targets to AddressSearch; both report printers into
 * GetPrinterInfo. The end of a run comes through the thread's finished signal or the address
 * search's close signal, told apart by m_bAddressSearch. The shared SnmpClass stop flag,
 * m_bUserStopped and m_bClosed keep late results out, and Add only emits sendAddData per checked
 * row.
 */
#include "SearchConfigView.h"

#include "AddressSearch.h"
#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "DialogFrame.h"
#include "DimmingMask.h"
#include "PrintSearchDialog.h"
#include "PrinterRegistry.h"
#include "RegistryFile.h"
#include "SearchPrinterThread.h"
#include "SearchResultDlg.h"
#include "SnmpClass.h"
#include "SnmpDefaults.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Octet patterns for the address parts: the first and middle parts match an octet followed by a
// dot, the first part excluding 0 and the middle ones allowing a single 0. Digits alone pass the
// validator as intermediate input, and a dot that gets in is removed by onAddressPartTextChanged.
const char kFirstPartPattern[] = "^([1-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\\.$";
const char kMiddlePartPattern[] = "^(0|([1-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5]))\\.$";
// The last part takes 1 to 254 and no dot.
const char kLastPartPattern[] = "^([1-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-4])$";
// The character class holds ASCII letters, digits and punctuation, without space.
const char kSnmpTextPattern[] = "^[a-zA-Z0-9!@#$%^&*()_+\\-=\\[\\]{}|;:'\",.<>/?\\\\]{100}";
const int kSnmpTextMaxLength = 100;
// The %1 placeholder is the frame's object name, so the border applies to that frame alone and not
// to its child fields.
const char kFrameNormal[] = "QFrame#%1 { border: 1px solid #D4D4D4; border-radius: 4px; }";
const char kFrameFocused[] = "QFrame#%1 { border: 1px solid #4392FF; border-radius: 4px; }";

// Indexes into m_snmpTexts: the order must match the addSnmpTextField calls in buildSettingsPage
// and the texts array in reset.
enum SnmpTextIndex
{
    Snmpv1Community,
    Snmpv2Community,
    Snmpv3UserName,
    Snmpv3Password,
    Snmpv3PrivateKey,
};

QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: #272727; font-size: 16px; font-weight: bold;"));
    return label;
}

void setFrameFocused(QFrame* frame, bool focused)
{
    frame->setStyleSheet(QString::fromLatin1(focused ? kFrameFocused : kFrameNormal).arg(frame->objectName()));
}
} // namespace

// An empty ini path falls back to the application's configured one; both workers are children of
// the view.
SearchConfigView::SearchConfigView(QWidget* parent, const QString& iniPath)
    : TaskDialog(parent), m_iniPath(iniPath.isEmpty() ? AppConfig::instance().iniPath() : iniPath),
      m_searchThread(new SearchPrinterThread(this)), m_addressSearch(new AddressSearch(this))
{
    setObjectName(QStringLiteral("SearchConfigView"));
    auto* frame = new DialogFrame(this);
    connect(frame->closeButton(), &QPushButton::clicked, this, &SearchConfigView::toClose);
    setWindowTitle(tr("Search for printers"));

    m_pages = new QStackedWidget(frame);
    m_pages->addWidget(buildSettingsPage());
    m_pages->addWidget(buildResultsPage());
    frame->contentLayout()->addWidget(m_pages);
    resize(560, 660);

    blackFrame = new DimmingMask(this);

    // startUSBOrBroadcastSearch is emitted by this view itself, for USB mode and for a fixed
    // address that is a broadcast address.
    connect(this, &SearchConfigView::startUSBOrBroadcastSearch, this, &SearchConfigView::setSearchModeAndSnmpSetting);
    // UniqueConnection keeps a second connect of the same pair from showing the progress dialog
    // twice per search.
    connect(this, &SearchConfigView::startNetSnmpSearch, this, &SearchConfigView::set_TransmitSnmpIPData_SLOT,
            Qt::UniqueConnection);
    // Results of the address search are forwarded through the view's own signal so both workers
    // end in GetPrinterInfo.
    connect(this, &SearchConfigView::set_SigFindPrinter_SIGNAL, this, &SearchConfigView::GetPrinterInfo);
    connect(m_searchThread, &SearchPrinterThread::SigFindPrinter, this, &SearchConfigView::GetPrinterInfo);
    connect(m_searchThread, &SearchPrinterThread::set_GetBroadCastStrList_SIGNAL, this,
            &SearchConfigView::set_GetBroadCastStrList_SLOT);
    // The worker's finished signal ends USB and broadcast runs; closeSearchPrinterThread ignores
    // it while an address search is active.
    connect(m_searchThread, &QThread::finished, this, &SearchConfigView::closeSearchPrinterThread);
    connect(m_addressSearch, &AddressSearch::set_SigFindPrinter_SIGNAL, this,
            &SearchConfigView::set_SigFindPrinter_SIGNAL);
    connect(m_addressSearch, &AddressSearch::set_ClosePrintSearchDialog_SINGAL, this,
            &SearchConfigView::set_ClosePrintSearchDialog_SINGAL);
    // The view's close signal also carries the address search's end, and searchPrinterforNetWork
    // emits it directly when there are no targets.
    connect(this, &SearchConfigView::set_ClosePrintSearchDialog_SINGAL, this,
            &SearchConfigView::onAddressSearchFinished);

    // reset needs every widget of both pages and m_iniPath, so it runs last.
    reset();
}

SearchConfigView::~SearchConfigView()
{
    // Workers still running must not report into a view that is gone. A view
    // that was closed raised the shared stop flag then; raising it again now
    // would stop the status polling that the main window has resumed since.
    m_searchThread->stopSearch();
    if (!m_bClosed)
        SnmpClass::setStopFlag(true);
    // Waits for the worker so it no longer runs when the members it reports into are destroyed.
    m_searchThread->wait();
}

QWidget* SearchConfigView::buildSettingsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(boldLabel(tr("Select search mode"), page));

    m_radioUsb = new QRadioButton(tr("USB search"), page);
    m_radioUsb->setObjectName(QStringLiteral("radioButton_USB"));
    m_radioIp = new QRadioButton(tr("IP search"), page);
    m_radioIp->setObjectName(QStringLiteral("radioButton_IP"));
    auto* modeGroup = new QButtonGroup(page);
    modeGroup->addButton(m_radioUsb);
    modeGroup->addButton(m_radioIp);
    auto* modes = new QHBoxLayout;
    modes->addWidget(m_radioUsb);
    modes->addWidget(m_radioIp);
    modes->addStretch();
    layout->addLayout(modes);
    // The two mode radios share an exclusive group, so toggling either toggles this one; one
    // connection covers both.
    connect(m_radioUsb, &QRadioButton::toggled, this, &SearchConfigView::onSearchModeToggled);

    m_ipSettings = new QWidget(page);
    auto* ip = new QVBoxLayout(m_ipSettings);
    ip->setContentsMargins(0, 0, 0, 0);
    m_snmpv1 = new QCheckBox(tr("SNMPv1"), m_ipSettings);
    m_snmpv1->setObjectName(QStringLiteral("checkBox_Snmpv1"));
    m_snmpv2 = new QCheckBox(tr("SNMPv2"), m_ipSettings);
    m_snmpv2->setObjectName(QStringLiteral("checkBox_Snmpv2"));
    m_snmpv3 = new QCheckBox(tr("SNMPv3"), m_ipSettings);
    m_snmpv3->setObjectName(QStringLiteral("checkBox_Snmpv3"));
    connect(m_snmpv3, &QCheckBox::toggled, this, &SearchConfigView::onSnmpv3Toggled);
    auto* versions = new QHBoxLayout;
    versions->addWidget(m_snmpv1);
    versions->addWidget(m_snmpv2);
    versions->addWidget(m_snmpv3);
    versions->addStretch();
    ip->addLayout(versions);

    auto* grid = new QGridLayout;
    // Rows 0 and 1 hold the spin boxes; each spans columns 1 and 2 so it lines up with a text
    // field plus its clear button.
    const auto addSpinBox = [this, grid](int row, const QString& text, const char* name) {
        auto* label = new QLabel(text, m_ipSettings);
        auto* spinBox = new QSpinBox(m_ipSettings);
        spinBox->setObjectName(QLatin1String(name));
        // Both retry count and time-out accept 1 to 999.
        spinBox->setRange(1, 999);
        spinBox->setAccessibleName(text);
        label->setBuddy(spinBox);
        grid->addWidget(label, row, 0);
        grid->addWidget(spinBox, row, 1, 1, 2);
        return spinBox;
    };
    m_retries = addSpinBox(0, tr("SNMP search retry count"), "spinBox_SnmpRetries");
    m_timeout = addSpinBox(1, tr("SNMP search timeout time (seconds)"), "spinBox_SnmpTimeout");
    // The order of these five calls fixes the SnmpTextIndex values.
    addSnmpTextField(grid, 2, tr("SNMPv1 community"), "lineEdit_Snmpv1Name", "pushButton_clear", false);
    addSnmpTextField(grid, 3, tr("SNMPv2 community"), "lineEdit_Snmpv2Name", "pushButton_clear_snmpv2", false);
    addSnmpTextField(grid, 4, tr("SNMPv3 user name"), "lineEdit_Snmpv3UserName", "pushButton_clear_snmpv3UN", false);
    addSnmpTextField(grid, 5, tr("SNMPv3 password"), "lineEdit_Snmpv3Password", "pushButton_clear_snmpv3PWD", true);
    addSnmpTextField(grid, 6, tr("SNMPv3 private key"), "lineEdit_Snmpv3PrivateKey", "pushButton_clear_snmpv3Key",
                     true);
    grid->setColumnStretch(1, 1);
    ip->addLayout(grid);

    m_radioRange = new QRadioButton(tr("IP address range search"), m_ipSettings);
    m_radioRange->setObjectName(QStringLiteral("radioButton_AddressRange"));
    m_radioFixed = new QRadioButton(tr("Fixed IP search"), m_ipSettings);
    m_radioFixed->setObjectName(QStringLiteral("radioButton_SpecifiedAddress"));
    auto* addressGroup = new QButtonGroup(m_ipSettings);
    addressGroup->addButton(m_radioRange);
    addressGroup->addButton(m_radioFixed);
    // As with the mode radios, one connection to the range radio follows both address-mode radios.
    connect(m_radioRange, &QRadioButton::toggled, this, &SearchConfigView::onAddressModeToggled);

    const char* startNames[4] = {"lineEdit1_2", "lineEdit2_2", "lineEdit3_2", "lineEdit4_2"};
    const char* endNames[4] = {"lineEdit1_3", "lineEdit2_3", "lineEdit3_3", "lineEdit4_3"};
    const char* fixedNames[4] = {"lineEdit1", "lineEdit2", "lineEdit3", "lineEdit4"};
    m_rangeFrame = new QFrame(m_ipSettings);
    auto* range = new QHBoxLayout(m_rangeFrame);
    range->setContentsMargins(0, 0, 0, 0);
    range->addWidget(buildAddressFrame(startNames, tr("Range start part %1"), m_rangeStart));
    range->addWidget(new QLabel(QStringLiteral("-"), m_rangeFrame));
    range->addWidget(buildAddressFrame(endNames, tr("Range end part %1"), m_rangeEnd));
    // The fixed address frame stands alone, outside the range frame, so the two can be enabled
    // separately.
    m_fixedFrame = buildAddressFrame(fixedNames, tr("Fixed address part %1"), m_fixed);

    ip->addWidget(m_radioRange);
    ip->addWidget(m_rangeFrame);
    ip->addWidget(m_radioFixed);
    ip->addWidget(m_fixedFrame, 0, Qt::AlignLeft);
    layout->addWidget(m_ipSettings);
    layout->addStretch();

    m_pbAccept = new QPushButton(tr("OK"), page);
    m_pbAccept->setObjectName(QStringLiteral("pbAccept"));
    connect(m_pbAccept, &QPushButton::clicked, this, &SearchConfigView::on_pbAccept_clicked);
    layout->addWidget(m_pbAccept, 0, Qt::AlignRight);

    // Tab order follows the page: range start, range end, then the fixed address.
    QWidget* previous = m_radioRange;
    for (QLineEdit* const* parts : {m_rangeStart, m_rangeEnd}) {
        for (int i = 0; i < 4; ++i) {
            setTabOrder(previous, parts[i]);
            previous = parts[i];
        }
    }
    setTabOrder(previous, m_radioFixed);
    previous = m_radioFixed;
    for (QLineEdit* part : m_fixed) {
        setTabOrder(previous, part);
        previous = part;
    }
    setTabOrder(previous, m_pbAccept);
    return page;
}

void SearchConfigView::addSnmpTextField(QGridLayout* grid, int row, const QString& label, const char* fieldName,
                                        const char* clearName, bool masked)
{
    auto* caption = new QLabel(label, m_ipSettings);
    auto* field = new QLineEdit(m_ipSettings);
    field->setObjectName(QLatin1String(fieldName));
    field->setPlaceholderText(tr("Input"));
    field->setMaxLength(kSnmpTextMaxLength);
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(kSnmpTextPattern)), field));
    field->setAccessibleName(label);
    if (masked)
        field->setEchoMode(QLineEdit::Password);
    caption->setBuddy(field);
    // The clear button shows only while its field has text, and puts the focus back into the
    // emptied field.
    auto* clear = new QPushButton(QStringLiteral("\u2715"), m_ipSettings);
    clear->setObjectName(QLatin1String(clearName));
    clear->setAccessibleName(tr("Clear %1").arg(label));
    clear->setAutoDefault(false);
    clear->setFixedWidth(28);
    connect(field, &QLineEdit::textChanged, clear,
            [clear](const QString& text) { clear->setVisible(!text.isEmpty()); });
    connect(clear, &QPushButton::clicked, field, [field] {
        field->clear();
        field->setFocus();
    });
    // The filter is installed on text fields and clear buttons, but eventFilter acts only on
    // address parts; anything else goes straight to TaskDialog.
    field->installEventFilter(this);
    clear->installEventFilter(this);
    grid->addWidget(caption, row, 0);
    grid->addWidget(field, row, 1);
    grid->addWidget(clear, row, 2);
    m_snmpTexts.append({field, clear});
}

QFrame* SearchConfigView::buildAddressFrame(const char* objectNames[4], const QString& accessiblePrefix,
                                            QLineEdit* parts[4])
{
    auto* frame = new QFrame(m_ipSettings);
    // The frame is named after its first part, e.g. "frame_lineEdit1_2", which the focus style
    // sheet then selects.
    frame->setObjectName(QStringLiteral("frame_%1").arg(QLatin1String(objectNames[0])));
    setFrameFocused(frame, false);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        auto* part = new QLineEdit(frame);
        part->setObjectName(QLatin1String(objectNames[i]));
        part->setAccessibleName(accessiblePrefix.arg(i + 1));
        part->setFixedWidth(44);
        part->setAlignment(Qt::AlignCenter);
        part->setFrame(false);
        const char* pattern = i == 0 ? kFirstPartPattern : i == 3 ? kLastPartPattern : kMiddlePartPattern;
        part->setValidator(new QRegularExpressionValidator(QRegularExpression(QString::fromLatin1(pattern)), part));
        part->installEventFilter(this);
        connect(part, &QLineEdit::textChanged, this, &SearchConfigView::onAddressPartTextChanged);
        layout->addWidget(part);
        if (i < 3)
            layout->addWidget(new QLabel(QStringLiteral("."), frame));
        parts[i] = part;
    }
    // Neighbours are linked within one frame only: the first part has no previous and the last no
    // next, so arrows, dots and auto-advance never cross from range start into range end.
    for (int i = 0; i < 4; ++i)
        m_addressParts.append({parts[i], i < 3 ? parts[i + 1] : nullptr, i > 0 ? parts[i - 1] : nullptr, frame});
    return frame;
}

QWidget* SearchConfigView::buildResultsPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* title = boldLabel(tr("Add Printer"), page);
    title->setObjectName(QStringLiteral("label_page2Tip"));
    layout->addWidget(title);

    m_checkBoxAll = new QCheckBox(tr("Select All"), page);
    m_checkBoxAll->setObjectName(QStringLiteral("checkBox_All"));
    connect(m_checkBoxAll, &QCheckBox::toggled, this, &SearchConfigView::clickedCheckBoxAll);
    m_pbSearch = new QPushButton(tr("Search"), page);
    m_pbSearch->setObjectName(QStringLiteral("pushButtonPrinterSearch"));
    connect(m_pbSearch, &QPushButton::clicked, this, &SearchConfigView::on_pushButtonPrinterSearch_clicked);
    m_pbAdd = new QPushButton(tr("Add"), page);
    m_pbAdd->setObjectName(QStringLiteral("pushButtonAddAll"));
    connect(m_pbAdd, &QPushButton::clicked, this, &SearchConfigView::on_pushButtonAddAll_clicked);
    auto* controls = new QHBoxLayout;
    controls->addWidget(m_checkBoxAll);
    controls->addStretch();
    controls->addWidget(m_pbSearch);
    controls->addWidget(m_pbAdd);
    layout->addLayout(controls);

    m_printerList = new QScrollArea(page);
    m_printerList->setObjectName(QStringLiteral("widget_printers"));
    m_printerList->setAccessibleName(tr("Found printers"));
    m_printerList->setWidgetResizable(true);
    auto* rows = new QWidget(m_printerList);
    m_rowLayout = new QVBoxLayout(rows);
    // The stretch stays last; GetPrinterInfo inserts rows before it so they pack at the top.
    m_rowLayout->addStretch();
    m_printerList->setWidget(rows);
    layout->addWidget(m_printerList, 1);
    return page;
}

void SearchConfigView::reset()
{
    m_pbAdd->setEnabled(false);
    // Back to the settings page with IP search, fixed address and SNMPv1 preselected.
    changePage(0);
    m_radioIp->setChecked(true);
    m_radioFixed->setChecked(true);
    // Called directly because setChecked emits no toggled signal when the button is already
    // checked, and the enabled states must still be right.
    onSearchModeToggled();
    onAddressModeToggled();
    m_snmpv1->setChecked(true);
    m_snmpv2->setChecked(false);
    m_snmpv3->setChecked(false);
    // Same reason: the SNMPv3 fields must be disabled even when the box was already unchecked.
    onSnmpv3Toggled(false);
    const SnmpDefaults defaults = SnmpDefaults::fromIni(m_iniPath);
    const QString texts[] = {defaults.snmpv1Community, defaults.snmpv2Community, defaults.snmpv3UserName,
                             defaults.snmpv3Password, defaults.snmpv3PrivateKey};
    // Credentials come from the ini file each reset; timeout and retries below are fixed at 1
    // second and 3 retries.
    for (int i = 0; i < m_snmpTexts.size(); ++i)
        m_snmpTexts[i].field->setText(texts[i]);
    m_timeout->setValue(1);
    m_retries->setValue(3);
}

PRINTER_SNMP_INFO SearchConfigView::currentSettings() const
{
    // Only the fixed address goes into the settings; the range ends are joined separately in
    // searchPrinterforNetWork.
    PRINTER_SNMP_INFO settings;
    settings.iRetries = m_retries->value();
    settings.iTimeout = m_timeout->value();
    settings.strIPSpecified = joinAddress(m_fixed);
    settings.Snmpv1_Enable = m_snmpv1->isChecked();
    settings.Snmpv2_Enable = m_snmpv2->isChecked();
    settings.Snmpv3_Enable = m_snmpv3->isChecked();
    settings.strSnmpv1CommunityName = m_snmpTexts[Snmpv1Community].field->text();
    settings.strSnmpv2CommunityName = m_snmpTexts[Snmpv2Community].field->text();
    settings.strSnmpv3UserName = m_snmpTexts[Snmpv3UserName].field->text();
    settings.strSnmpv3Password = m_snmpTexts[Snmpv3Password].field->text();
    settings.strSnmpv3PrivateKey = m_snmpTexts[Snmpv3PrivateKey].field->text();
    return settings;
}

QString SearchConfigView::joinAddress(QLineEdit* const parts[4])
{
    return QStringLiteral("%1.%2.%3.%4").arg(parts[0]->text(), parts[1]->text(), parts[2]->text(), parts[3]->text());
}

void SearchConfigView::changePage(int page)
{
    m_pages->setCurrentIndex(page);
    // The default button follows the page, OK on the settings page and Search on the results page.
    m_pbAccept->setDefault(page == 0);
    m_pbSearch->setDefault(page == 1);
}

void SearchConfigView::keyPressEvent(QKeyEvent* event)
{
    // Keys other than Return and Enter, Escape among them, keep the dialog's normal handling.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        TaskDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    // A focused button such as a clear button takes the Return itself instead of starting a
    // search.
    if (focusedButton && focusedButton->isVisible() && focusedButton->isEnabled()) {
        focusedButton->click();
        return;
    }
    // Return starts a search on either page.
    (m_pages->currentIndex() == 0 ? m_pbAccept : m_pbSearch)->click();
}

void SearchConfigView::onSearchModeToggled()
{
    m_ipSettings->setEnabled(m_radioIp->isChecked());
}

void SearchConfigView::onAddressModeToggled()
{
    m_rangeFrame->setEnabled(m_radioRange->isChecked());
    m_fixedFrame->setEnabled(m_radioFixed->isChecked());
}

void SearchConfigView::onSnmpv3Toggled(bool checked)
{
    // Only the three SNMPv3 fields and their clear buttons follow the box; the bound also holds if
    // fewer fields exist.
    for (int i = Snmpv3UserName; i <= Snmpv3PrivateKey && i < m_snmpTexts.size(); ++i) {
        m_snmpTexts[i].field->setEnabled(checked);
        m_snmpTexts[i].clearButton->setEnabled(checked);
    }
}

// Returns a pointer into m_addressParts, which is filled once while building and not changed
// afterwards.
const SearchConfigView::AddressPart* SearchConfigView::addressPart(QObject* watched) const
{
    for (const AddressPart& part : m_addressParts) {
        if (part.field == watched)
            return &part;
    }
    return nullptr;
}

void SearchConfigView::onAddressPartTextChanged(const QString& text)
{
    // Text without a dot needs nothing; setting the stripped text below re-enters here and stops
    // at this check.
    if (!text.contains(QLatin1Char('.')))
        return;
    // sender() is the address part whose text changed; any other sender is ignored.
    const AddressPart* part = addressPart(sender());
    if (!part)
        return;
    QString withoutDot = text;
    withoutDot.remove(QLatin1Char('.'));
    part->field->setText(withoutDot);
    if (part->next)
        part->next->setFocus();
}

bool SearchConfigView::eventFilter(QObject* watched, QEvent* event)
{
    const AddressPart* part = addressPart(watched);
    if (!part)
        return TaskDialog::eventFilter(watched, event);
    QLineEdit* field = part->field;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Period) {
            // An empty part was just entered (often by the move after three
            // digits): the dot that follows must not skip it.
            if (part->next && !field->text().isEmpty()) {
                part->next->setFocus();
                part->next->setCursorPosition(part->next->text().size());
            }
            // The dot is swallowed in every case, so it never reaches the field as typed text.
            return true;
        }
        // Right at the end of a part moves to the start of the next one; Left at the start moves
        // to the end of the previous.
        if (key->key() == Qt::Key_Right && field->cursorPosition() == field->text().size() && part->next) {
            part->next->setFocus();
            part->next->setCursorPosition(0);
            return true;
        }
        if (key->key() == Qt::Key_Left && field->cursorPosition() == 0 && part->previous) {
            part->previous->setFocus();
            part->previous->setCursorPosition(part->previous->text().size());
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A printable key released with three or more characters moves on and selects the next
        // part so typing replaces it, e.g. "192" jumps to the second part; the focus check stops a
        // release arriving after the focus already left.
        if (key->key() >= 32 && key->key() <= 126 && field->text().size() >= 3 && part->next && field->hasFocus()) {
            part->next->setFocus();
            part->next->selectAll();
        }
        break;
    }
    // The frame of the focused part gets the blue border and loses it on focus out.
    case QEvent::FocusIn:
        setFrameFocused(part->frame, true);
        break;
    case QEvent::FocusOut:
        setFrameFocused(part->frame, false);
        break;
    default:
        break;
    }
    // Handled events that did not return true still reach the base filter.
    return TaskDialog::eventFilter(watched, event);
}

void SearchConfigView::enumerateLocalInterfaces()
{
    // The interfaces are listed again for each IP search, so adapters that changed since the last
    // search are seen.
    m_localInterfaces = LocalInterfaces::enumerate();
    // Also without an interface: the worker leaves USB mode, and no stale
    // broadcast address turns a fixed-address search into a broadcast.
    if (m_localInterfaces.isEmpty())
        strListDisBroadCast.clear();
    // Puts the worker into broadcast mode with the current interfaces.
    m_searchThread->setSearchTargets(false, m_localInterfaces.constData(), m_localInterfaces.size());
}

void SearchConfigView::on_pushButtonPrinterSearch_clicked()
{
    qDebug() << "SearchConfigView::on_pushButtonPrinterSearch_clicked";
    // Search on the results page reruns the search with the values still on the settings page.
    on_pbAccept_clicked();
}

void SearchConfigView::on_pbAccept_clicked()
{
    // Signals are blocked so unchecking Select All does not run clickedCheckBoxAll over the old
    // rows.
    m_checkBoxAll->blockSignals(true);
    m_checkBoxAll->setChecked(false);
    m_checkBoxAll->blockSignals(false);
    m_checkBoxAll->setEnabled(false);
    m_pbAdd->setEnabled(false);
    // The shared stop flag is cleared before any worker starts, so a previous stop or close does
    // not end the new search at once.
    SnmpClass::setStopFlag(false);
    qDebug() << "SearchConfigView::on_pbAccept_clicked";

    if (m_radioUsb->isChecked()) {
        // USB search needs no SNMP settings, so an empty set is passed.
        emit startUSBOrBroadcastSearch(true, PRINTER_SNMP_INFO());
        return;
    }
    // Enumerated for every IP search, so a broadcast address typed for the
    // first search is known as one. A broadcast run still ending must not
    // see its targets change under it.
    m_searchThread->stopSearch();
    m_searchThread->wait();
    enumerateLocalInterfaces();

    const auto empty = [](QLineEdit* const parts[4]) {
        // A group counts as empty when its first or its last part is empty; the middle parts are
        // not checked here.
        return parts[0]->text().isEmpty() || parts[3]->text().isEmpty();
    };
    QString problem;
    // The checks run in order and only the first problem is shown.
    if (!m_snmpv1->isChecked() && !m_snmpv2->isChecked() && !m_snmpv3->isChecked())
        problem = tr("Please select at least one SNMP version");
    else if (m_radioRange->isChecked() ? (empty(m_rangeStart) || empty(m_rangeEnd)) : empty(m_fixed))
        problem = tr("Please enter the correct IP address");
    else if (m_snmpv1->isChecked() && m_snmpTexts[Snmpv1Community].field->text().isEmpty())
        problem = tr("SNMPV1 configuration information cannot be empty");
    else if (m_snmpv2->isChecked() && m_snmpTexts[Snmpv2Community].field->text().isEmpty())
        problem = tr("SNMPV2 configuration information cannot be empty");
    else if (m_snmpv3->isChecked() && (m_snmpTexts[Snmpv3UserName].field->text().isEmpty() ||
                                       m_snmpTexts[Snmpv3Password].field->text().isEmpty() ||
                                       m_snmpTexts[Snmpv3PrivateKey].field->text().isEmpty()))
        problem = tr("SNMPV3 configuration information cannot be empty");
    if (!problem.isEmpty()) {
        showMessage(1, problem);
        return;
    }
    searchPrinterforNetWork();
}

void SearchConfigView::searchPrinterforNetWork()
{
    const PRINTER_SNMP_INFO settings = currentSettings();
    const QString rangeA = joinAddress(m_rangeStart);
    const QString rangeB = joinAddress(m_rangeEnd);
    // Community names and pass phrases never reach the log.
    const QString hidden = QStringLiteral("***");
    qDebug() << "**************** searchPrinterforNetWork *************** ";
    qDebug() << "strIPSpecified = " << settings.strIPSpecified;
    qDebug() << "strIPRangeA = " << rangeA;
    qDebug() << "strIPRangeB = " << rangeB;
    qDebug() << "Snmpv1_Enable = " << settings.Snmpv1_Enable;
    qDebug() << "Snmpv2_Enable = " << settings.Snmpv2_Enable;
    qDebug() << "Snmpv3_Enable = " << settings.Snmpv3_Enable;
    qDebug() << "strSnmpv1CommunityName = " << hidden;
    qDebug() << "strSnmpv2CommunityName = " << hidden;
    // The user name is logged as it is; only the secrets are hidden.
    qDebug() << "strSnmpv3UserName = " << settings.strSnmpv3UserName;
    qDebug() << "strSnmpv3Password = " << hidden;
    qDebug() << "strSnmpv3PrivateKey = " << hidden;
    qDebug() << "************************ end  ************************ ";
    const bool single = m_radioFixed->isChecked();
    qDebug() << "bSearchSingleIP = " << single;

    m_addressSearch->setViewSettings(settings);
    m_addressSearch->setBroadcastList(strListDisBroadCast);
    QList<PRINTER_SNMP_INFO> targets;
    if (single) {
        qDebug() << "strListDisBroadCast.size() = " << strListDisBroadCast.size();
        for (int i = 0; i < strListDisBroadCast.size(); ++i)
            qDebug() << "strListDisBroadCast[i] = " << strListDisBroadCast[i];
        // A fixed address equal to a known broadcast address is searched as a broadcast through
        // the worker thread.
        if (strListDisBroadCast.contains(settings.strIPSpecified)) {
            emit startUSBOrBroadcastSearch(false, settings);
            return;
        }
        targets.append(settings);
    } else {
        // Rejects a range the address search does not accept; the message gives 1000 addresses as
        // the largest range.
        if (!m_addressSearch->set_CheckIPValid_Function(rangeA, rangeB)) {
            showMessage(1,
                        tr("The IP address you entered is out of range, and the maximum number of IPs supported is") +
                            QStringLiteral(" 1000"));
            return;
        }
        targets = m_addressSearch->targetsForCandidates(settings);
    }
    // Set before the signals below, so the progress dialog shown by set_TransmitSnmpIPData_SLOT
    // and the close in onAddressSearchFinished both belong to this address search; set later, the
    // empty-target close would be ignored.
    m_bAddressSearch = true;
    emit startNetSnmpSearch();
    if (targets.isEmpty()) {
        // Nothing to ask (every candidate was a broadcast address).
        emit set_ClosePrintSearchDialog_SINGAL();
        return;
    }
    // Every address search ends with the close signal, which onAddressSearchFinished handles.
    m_addressSearch->startAddressSearch(targets);
}

void SearchConfigView::setSearchModeAndSnmpSetting(bool bUSBSearch, PRINTER_SNMP_INFO stSnmpInfo)
{
    // The previous run must end before its rows are removed and its settings replaced.
    m_searchThread->stopSearch();
    m_searchThread->wait();
    removeAllRows();
    changePage(1);
    m_foundRecords.clear();
    // Clearing the address-search flag lets closeSearchPrinterThread handle this run's finished
    // signal.
    m_bAddressSearch = false;
    // GetPrinterInfo reads these two to attach the broadcast settings to found printers.
    m_bBroadcastSearch = !bUSBSearch;
    m_broadcastSettings = stSnmpInfo;
    if (bUSBSearch)
        m_searchThread->setSearchTargets(true, nullptr, 0);
    else
        m_searchThread->setSnmpSettings(stSnmpInfo);
    // The user's stop is reset before the worker starts, so its first results are not dropped.
    m_bUserStopped = false;
    m_searchThread->start();
    showProgressDialog();
}

// Only prepares the results page and progress dialog; the caller starts the address search
// afterwards.
void SearchConfigView::set_TransmitSnmpIPData_SLOT()
{
    qDebug() << "SearchConfigView::set_TransmitSnmpIPData_SLOT";
    removeAllRows();
    changePage(1);
    m_foundRecords.clear();
    m_bUserStopped = false;
    m_bBroadcastSearch = false;
    showProgressDialog();
}

void SearchConfigView::showProgressDialog()
{
    // A new progress dialog is made for each search; an older one is deleted once control returns
    // to the event loop.
    if (m_searchDialog)
        m_searchDialog->deleteLater();
    m_searchDialog = new PrintSearchDialog(this);
    m_searchDialog->setObjectName(QStringLiteral("PrintSearchDialog"));
    connect(m_searchDialog, &PrintSearchDialog::stopSearchPrinter, this, &SearchConfigView::receivestopSig);
    m_searchDialog->setWindowModality(Qt::ApplicationModal);
    blackFrame->showOverWindow();
    m_searchDialog->show();
    // Centres the dialog over the view, e.g. a 260x230 dialog over a 560x660 view sits 150 and 215
    // pixels in from its top-left.
    m_searchDialog->move(mapToGlobal(QPoint(0, 0)) +
                         QPoint((width() - m_searchDialog->width()) / 2, (height() - m_searchDialog->height()) / 2));
}

void SearchConfigView::closeProgressDialog()
{
    // The search ended by itself: closing the dialog is no stop by the user.
    if (m_searchDialog) {
        disconnect(m_searchDialog, &PrintSearchDialog::stopSearchPrinter, this, &SearchConfigView::receivestopSig);
        m_searchDialog->close();
    }
    blackFrame->hide();
}

// Raises both stop mechanisms; the finished or close signal that follows sees m_bUserStopped and
// shows no "nothing found" message.
void SearchConfigView::receivestopSig()
{
    blackFrame->hide();
    m_bUserStopped = true;
    m_searchThread->stopSearch();
    SnmpClass::setStopFlag(true);
}

void SearchConfigView::GetPrinterInfo(PRINT_INFORMATION& info)
{
    qDebug() << "SearchConfigView::GetPrinterInfo";
    qDebug() << "info.strPrintConnect = " << info.strPrintConnect;
    qDebug() << "info.strPrintModel = " << info.strPrintModel;
    qDebug() << "info.strSNNumber = " << info.strSNNumber;
    // The workers clear the shared stop flag when they start, so the user's
    // stop is also kept here.
    if (SnmpClass::stopFlag() || m_bUserStopped || m_bClosed)
        return;
    // Rows are unique by exact serial number; a second answer from the same printer adds nothing.
    for (const SearchResultDlg* row : qAsConst(m_rows)) {
        if (row->serialNumber() == info.strSNNumber) {
            qDebug() << "Have exits ----------------------";
            return;
        }
    }
    auto* row = new SearchResultDlg(info.strPrintModel, info.strPrintConnect, info.strSNNumber);
    row->setLocalAddress(info.strLocalIP);
    connect(row, &SearchResultDlg::checkedChanged, this, &SearchConfigView::onRowCheckedChanged);
    // Inserted before the trailing stretch, so a count of 1 means no rows yet.
    m_rowLayout->insertWidget(m_rowLayout->count() - 1, row);
    m_rows.append(row);
    // Older records with the same connection, compared without case, are removed before appending,
    // so the latest answer wins; walking backwards keeps the remaining indexes valid.
    for (int i = m_foundRecords.size() - 1; i >= 0; --i) {
        if (m_foundRecords[i].strPrintConnect.compare(info.strPrintConnect, Qt::CaseInsensitive) == 0)
            m_foundRecords.removeAt(i);
    }
    // A printer found by broadcast keeps the settings it answered to, so that
    // status polling can reach it once it is added.
    m_foundRecords.append(m_bBroadcastSearch ? AddressSearch::withSearchSettings(info, m_broadcastSettings) : info);
    // Select All is usable once there is at least one row.
    m_checkBoxAll->setEnabled(true);
}

void SearchConfigView::closeSearchPrinterThread()
{
    // A finished signal of a run that a new search has already replaced.
    if (m_searchThread->isRunning() || m_bAddressSearch)
        return;
    closeProgressDialog();
    // The warning appears only for a run that ended by itself, found nothing, and whose view is
    // still open.
    if (!m_bUserStopped && m_rows.isEmpty() && !m_bClosed) {
        qDebug() << "QMessageBox ui->table_PrinterSearch->rowCount()";
        // No standard button, so the OK button can carry the translated text.
        QMessageBox box(QMessageBox::Warning, tr("Printer Search"), tr("Printer unavailable"), QMessageBox::NoButton,
                        this);
        box.addButton(tr("OK"), QMessageBox::AcceptRole);
        blackFrame->showOverWindow();
        box.exec();
        blackFrame->hide();
    }
}

void SearchConfigView::onAddressSearchFinished()
{
    // Ignores close signals when no address search is active, so each address search is finished
    // once.
    if (!m_bAddressSearch)
        return;
    m_bAddressSearch = false;
    closeProgressDialog();
    if (!m_bUserStopped && m_rows.isEmpty() && !m_bClosed)
        showMessage(1, tr("No printer found"));
}

void SearchConfigView::set_GetBroadCastStrList_SLOT(QStringList strList)
{
    strListDisBroadCast = strList;
}

void SearchConfigView::removeAllRows()
{
    // Deleting the rows also takes them out of the layout; the Add button and Select All are then
    // recomputed for zero rows.
    qDeleteAll(m_rows);
    m_rows.clear();
    updateSelectionControls();
}

void SearchConfigView::clickedCheckBoxAll(bool checked)
{
    if (m_rows.isEmpty())
        return;
    for (SearchResultDlg* row : qAsConst(m_rows))
        row->setCheckedSilently(checked);
    // Add is enabled exactly when all rows were just checked.
    m_pbAdd->setEnabled(checked);
}

void SearchConfigView::onRowCheckedChanged()
{
    updateSelectionControls();
}

void SearchConfigView::updateSelectionControls()
{
    int checked = 0;
    for (const SearchResultDlg* row : qAsConst(m_rows))
        checked += row->isChecked() ? 1 : 0;
    m_pbAdd->setEnabled(checked > 0);
    // blockSignals returns the previous state, which is restored afterwards instead of forcing
    // signals on.
    const bool blocked = m_checkBoxAll->blockSignals(true);
    // Select All is checked only when every row is, e.g. 3 of 3; with no rows it stays unchecked.
    m_checkBoxAll->setChecked(checked > 0 && checked == m_rows.size());
    m_checkBoxAll->blockSignals(blocked);
}

// Dims the view behind a modal message and returns its exec result; a question of type 2 is
// answered 1 to go ahead.
int SearchConfigView::showMessage(int type, const QString& text)
{
    blackFrame->showOverWindow();
    CustomMsgBoxDlg box(this, type, text);
    box.setObjectName(QStringLiteral("CustomMsgBoxDlg"));
    const int answer = box.exec();
    blackFrame->hide();
    return answer;
}

void SearchConfigView::on_pushButtonAddAll_clicked()
{
    QList<SearchResultDlg*> checkedRows;
    for (SearchResultDlg* row : qAsConst(m_rows)) {
        if (row->isChecked())
            checkedRows.append(row);
    }
    qDebug() << "m_nClickedNum=" << checkedRows.size();
    if (checkedRows.isEmpty())
        return;
    // Nothing is added, and the dialog stays open, when the printer list file is missing.
    if (!RegistryFile::exists(m_iniPath)) {
        showMessage(1, CustomMsgBoxDlg::plainText(tr("No printer was added: the printer list file %1 was not found.")
                                                      .arg(QDir::toNativeSeparators(m_iniPath))));
        return;
    }
    const QString configured = QStringLiteral("(%1)").arg(tr("Configuration succeeded"));
    for (SearchResultDlg* row : qAsConst(checkedRows)) {
        bool add = true;
        {
            const auto settings = RegistryFile::open(m_iniPath);
            // The clamped count: a damaged "count" must not stop every addition.
            const int groups = RegistryFile::printerCount(*settings);
            // Reaching the limit stops at this row; rows already emitted stay emitted and the
            // dialog stays open.
            if (groups >= RegistryFile::kMaxPrinters) {
                showMessage(1, tr("The maximum number of monitored printers has been reached. Please delete and try "
                                  "again!"));
                return;
            }
            // Groups are numbered from 1 up to the count; an entry matches by serial number
            // without case.
            for (int i = 1; i <= groups; ++i) {
                const QString group = PrinterRegistry::groupName(i) + QLatin1Char('/');
                const QString serial = settings->value(group + QStringLiteral("strPrintSN")).toString();
                const QString connection = settings->value(group + QStringLiteral("strPrintConnect")).toString();
                if (serial.compare(row->serialNumber(), Qt::CaseInsensitive) != 0)
                    continue;
                if (connection.compare(row->connection(), Qt::CaseInsensitive) == 0) {
                    showMessage(1, CustomMsgBoxDlg::plainText(tr("Already existing printers") + row->serialNumber()));
                    break;
                }
                // For the same serial on another connection the user is asked: answer 1 keeps the
                // row for adding, any other answer skips it.
                if (showMessage(2, tr("Already exist, update or not?")) == 1)
                    break;
                add = false;
            }
        }
        if (!add)
            continue;
        QString model = row->modelName();
        // Strips the translated "(Configuration succeeded)" marker from the shown model name
        // before it is sent.
        model.remove(configured, Qt::CaseInsensitive);
        PRINT_INFORMATION record;
        // The stored record for the row's connection goes along; without one a default record is
        // sent.
        for (const PRINT_INFORMATION& found : qAsConst(m_foundRecords)) {
            if (found.strPrintConnect.compare(row->connection(), Qt::CaseInsensitive) == 0) {
                record = found;
                break;
            }
        }
        emit sendAddData(row->localAddress(), row->connection(), row->serialNumber(), model, record);
    }
    // The dialog closes after all checked rows are handled.
    emit PrintSearchClose();
    close();
}

void SearchConfigView::showCentredOver(QWidget* window)
{
    setWindowModality(Qt::ApplicationModal);
    show();
    // Centres the view over the given window's frame; without a window it stays where the system
    // put it.
    if (window)
        move(window->frameGeometry().center() - rect().center());
    activateWindow();
}

void SearchConfigView::toClose()
{
    close();
}

void SearchConfigView::done(int result)
{
    // close, reject and accept all pass through here; the first time stops the search, raises the
    // shared stop flag and sets m_bClosed, which the destructor reads.
    if (!m_bClosed) {
        m_bClosed = true;
        m_searchThread->stopSearch();
        SnmpClass::setStopFlag(true);
        if (m_searchDialog) {
            // All signals of the progress dialog to this view are cut, so closing it does not run
            // receivestopSig after the view closed.
            disconnect(m_searchDialog, nullptr, this, nullptr);
            m_searchDialog->close();
        }
        emit set_ClosePrintSearchWindow_SIGNAL();
    }
    TaskDialog::done(result);
}
