/*
 * Runs the main window of the firmware upgrade tool: a toolbar, a paged printer table or an empty
 * page, and a paging row. Printer records live in the ini file behind m_registry and
 * m_tableSource. m_presenter turns them into filtered, paged rows, and fillTable writes those into
 * the table, restoring ticks from m_tickedSerialNumbers, which in turn enable the action buttons.
 * SNMP and USB status threads report over queued connections; each report updates the registry and
 * schedules a delayed table refresh. Searching and upgrading pause the pollers, which are
 * restarted when they end.
 */
#include "mainView.h"

#include "FirmwareDetection.h"
#include "UpgradeBatch.h"
#include "UpgradeSession.h"
#include "loadingDialogForUpgrade.h"
#include "loadingDialogView.h"

#include "AboutDialogView.h"
#include "AppConfig.h"
#include "CheckBoxHeader.h"
#include "CustomItemDelegate.h"
#include "CustomMsgBoxDlg.h"
#include "CustomTableWidget.h"
#include "DiagnosticLog.h"
#include "DimmingMask.h"
#include "ExecutableName.h"
#include "FWInformation.h"
#include "LanguageInstaller.h"
#include "RegistryFile.h"
#include "RegistryRefusalNotice.h"
#include "SearchConfigView.h"
#include "SelectItem.h"
#include "SupportModel.h"
#include "UiResources.h"
#include "UpgradeState.h"
#include "UpgradeStatusView.h"
#include "UserLicenseDialog.h"
#include "WorkbookExport.h"

#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <utility>

namespace {
// One width for each presenter column, indexed by column number; the last section stretches in any
// case.
const int kColumnWidths[PrinterTablePresenter::ColumnCount] = {44, 50, 150, 186, 140, 100, 100, 150};
// Stack indices of the table page and the empty page. buildWidgets inserts the pages at these
// indices, and fillTable switches between them by the row total.
const int kTablePage = 0;
const int kEmptyPage = 1;
// Status reports that arrive within this delay are merged into one table rebuild.
const int kRefreshDelayMs = 300;

const char* const kPrimaryButton =
    "QPushButton { background: #4392FF; color: #FFFFFF; border: none; border-radius: 4px; padding: 5px 10px;"
    " font-size: 13px; }"
    "QPushButton:disabled { background: #A9CBFF; }"
    "QPushButton:focus { border: 2px solid #1F5FBF; }";
const char* const kPlainButton =
    "QPushButton { background: #FFFFFF; color: #272727; border: 1px solid #D9D9D9; border-radius: 4px;"
    " padding: 5px 10px; font-size: 13px; }"
    "QPushButton:disabled { color: #BFBFBF; }"
    "QPushButton:focus { border: 1px solid #4392FF; }";

QPushButton* makeButton(const char* objectName, const char* style, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(objectName);
    button->setStyleSheet(style);
    button->setAutoDefault(false);
    return button;
}

QPushButton* makePictureButton(const char* objectName, const QString& picture, QWidget* parent)
{
    QPushButton* button = makeButton(objectName, kPlainButton, parent);
    button->setIcon(QIcon(picture));
    button->setFixedSize(32, 28);
    return button;
}
} // namespace

// Kept outside the anonymous namespace because Q_INIT_RESOURCE cannot be used inside a namespace.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

mainView::mainView(QWidget* parent)
    : QMainWindow(parent), m_registry(AppConfig::instance().iniPath()), m_tableSource(AppConfig::instance().iniPath())
{
    // The order below matters. Resources and widgets come before retranslate reads the widgets'
    // texts. The printer count comes before the embedded package and the first table fill. The
    // status workers start after the registry knows its embedded firmware, and the first-run check
    // comes last.
    DiagnosticLog::writeStartBanner();
    registerPrintInformationMetaType();
    initTranslationResources();
    UiResources::init();
    buildWidgets();
    m_mask = new DimmingMask(this);
    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    // The timer fires once per burst of reports, because scheduleTableRefresh never restarts a
    // running timer.
    connect(m_refreshTimer, &QTimer::timeout, this, [this] { updateTable(); });

    LanguageInstaller::installLanguage(m_translator);
    resize(1000, 600);
    retranslate();

    new RegistryRefusalNotice(this);
    // Cached number of registry groups, passed to the table source on every read; it is reassigned
    // after additions and removals.
    m_nPrinterMonitorNum = m_registry.count();
    readEmbeddedPackage();
    updateTable();

    setupUpgradeFlows();
    startStatusWorkers();

    checkFirstRun();
}

mainView::~mainView()
{
    // The hooks are cleared first, so the registry stops reaching into the threads that are about
    // to be destroyed.
    m_registry.setHooks(nullptr);
    // Each ends its pass at the next turn and is waited for.
    m_snmpStatusThread.reset();
    m_usbStatusThread.reset();
}

void mainView::buildWidgets()
{
    auto* central = new QWidget(this);
    central->setObjectName("centralWidget");
    central->setStyleSheet("QLabel { font-size: 13px; color: #272727; }");
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(20, 16, 20, 12);
    layout->addWidget(buildToolbar());

    // Must run before the stack is built, because the stack takes m_table as its first page.
    buildTable();
    auto* emptyPage = new QWidget(central);
    emptyPage->setObjectName("emptyPage");
    auto* emptyLayout = new QVBoxLayout(emptyPage);
    emptyLayout->addStretch();
    m_emptyPicture = new QLabel(emptyPage);
    m_emptyPicture->setPixmap(QPixmap(":/icon/newImages/empty-state.png"));
    m_emptyPicture->setAlignment(Qt::AlignCenter);
    m_emptyTitle = new QLabel(emptyPage);
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    m_emptyTitle->setStyleSheet("color: #8C8C8C; font-size: 14px;");
    m_emptyHint = new QLabel(emptyPage);
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setStyleSheet("color: #4392FF; font-size: 14px;");
    emptyLayout->addWidget(m_emptyPicture);
    emptyLayout->addWidget(m_emptyTitle);
    emptyLayout->addWidget(m_emptyHint);
    emptyLayout->addStretch();

    m_pages = new QStackedWidget(central);
    m_pages->insertWidget(kTablePage, m_table);
    m_pages->insertWidget(kEmptyPage, emptyPage);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buildPagingRow());

    // Both pop-ups are children of the window, created once and reused for every opening.
    m_perPageList = new SelectItem(this);
    connect(m_perPageList, &SelectItem::currentTextChanged, this, &mainView::on_cbSelectPage_currentTextChanged);
    m_statusFilterList = new UpgradeStatusView(this);
    connect(m_statusFilterList, &UpgradeStatusView::clicket, this, &mainView::dealFilterStatus);
    connect(m_statusFilterList, &UpgradeStatusView::hideList, this, &mainView::comboxStatusChange);

    setCentralWidget(central);
}

QWidget* mainView::buildToolbar()
{
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 8);
    m_searchButton = makeButton("pbSearch", kPrimaryButton, bar);
    m_fwCheckButton = makeButton("pbFWCheck", kPlainButton, bar);
    m_statusFilterLabel = new QLabel(bar);
    m_statusFilterButton = makeButton("pushButton_combox", kPlainButton, bar);
    m_statusFilterButton->setIcon(QIcon(":/icon/newImages/arrow-down.png"));
    // Right-to-left puts the arrow icon on the right of the caption.
    m_statusFilterButton->setLayoutDirection(Qt::RightToLeft);
    m_statusFilterButton->setMinimumWidth(140);
    // Stays pressed while its list is open.
    m_statusFilterButton->setCheckable(true);
    m_statusFilterLabel->setBuddy(m_statusFilterButton);
    m_deleteButton = makeButton("pbDeleted", kPlainButton, bar);
    m_exportButton = makeButton("pbExport", kPlainButton, bar);
    m_upgradeButton = makeButton("pbUpgrade", kPrimaryButton, bar);
    m_helpButton = makeButton("pbHelp", kPlainButton, bar);
    m_aboutButton = makeButton("pbAbout", kPlainButton, bar);

    row->addWidget(m_searchButton);
    row->addWidget(m_fwCheckButton);
    row->addSpacing(8);
    row->addWidget(m_statusFilterLabel);
    row->addWidget(m_statusFilterButton);
    row->addStretch();
    row->addWidget(m_deleteButton);
    row->addWidget(m_exportButton);
    row->addWidget(m_upgradeButton);
    row->addSpacing(8);
    row->addWidget(m_helpButton);
    row->addWidget(m_aboutButton);

    connect(m_searchButton, &QPushButton::clicked, this, &mainView::on_pbSearch_clicked);
    connect(m_fwCheckButton, &QPushButton::clicked, this, &mainView::on_pbFWCheck_clicked);
    connect(m_statusFilterButton, &QPushButton::clicked, this, &mainView::on_pushButton_combox_clicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &mainView::on_pbDeleted_clicked);
    connect(m_exportButton, &QPushButton::clicked, this, &mainView::on_pbExport_clicked);
    connect(m_upgradeButton, &QPushButton::clicked, this, &mainView::on_pbUpgrade_clicked);
    connect(m_helpButton, &QPushButton::clicked, this, &mainView::on_pbHelp_clicked);
    connect(m_aboutButton, &QPushButton::clicked, this, &mainView::on_pbAbout_clicked);
    return bar;
}

QWidget* mainView::buildPagingRow()
{
    m_pagingRow = new QWidget(this);
    m_pagingRow->setObjectName("pagingRow");
    auto* row = new QHBoxLayout(m_pagingRow);
    row->setContentsMargins(0, 8, 0, 0);
    m_totalLabel = new QLabel(m_pagingRow);
    m_totalLabel->setObjectName("labelTotal");
    m_perPageLabel = new QLabel(m_pagingRow);
    m_perPageButton = makeButton("pbSelectPage", kPlainButton, m_pagingRow);
    m_perPageButton->setText(QString::number(PrinterTablePresenter::kDefaultPerPage));
    m_perPageLabel->setBuddy(m_perPageButton);
    m_stripLabel = new QLabel(m_pagingRow);
    m_firstPageButton = makePictureButton("pbFirstPage", ":/icon/newImages/page-first.png", m_pagingRow);
    m_previousPageButton = makePictureButton("pbPrevPage", ":/icon/newImages/page-previous.png", m_pagingRow);
    m_nextPageButton = makePictureButton("pbNextPage", ":/icon/newImages/page-next.png", m_pagingRow);
    m_lastPageButton = makePictureButton("pbEndPage", ":/icon/newImages/page-last.png", m_pagingRow);
    m_pageEdit = new QLineEdit(m_pagingRow);
    m_pageEdit->setObjectName("lineEdit");
    m_pageEdit->setFixedWidth(48);
    m_pageEdit->setAlignment(Qt::AlignCenter);
    m_pageLabel = new QLabel(m_pagingRow);
    m_pageLabel->setObjectName("labelPage");

    row->addWidget(m_totalLabel);
    row->addStretch();
    row->addWidget(m_perPageLabel);
    row->addWidget(m_perPageButton);
    row->addWidget(m_stripLabel);
    row->addSpacing(12);
    row->addWidget(m_firstPageButton);
    row->addWidget(m_previousPageButton);
    row->addWidget(m_pageLabel);
    row->addWidget(m_nextPageButton);
    row->addWidget(m_lastPageButton);
    row->addWidget(m_pageEdit);

    connect(m_perPageButton, &QPushButton::clicked, this, &mainView::on_pbSelectPage_clicked);
    connect(m_firstPageButton, &QPushButton::clicked, this, &mainView::on_pbFirstPage_clicked);
    connect(m_previousPageButton, &QPushButton::clicked, this, &mainView::onPrevPageClicked);
    connect(m_nextPageButton, &QPushButton::clicked, this, &mainView::onNextPageClicked);
    connect(m_lastPageButton, &QPushButton::clicked, this, &mainView::on_pbEndPage_clicked);
    connect(m_pageEdit, &QLineEdit::editingFinished, this, &mainView::on_lineEdit_editingFinished);
    return m_pagingRow;
}

void mainView::buildTable()
{
    m_table = new CustomTableWidget(this);
    m_table->setObjectName("tableWidget");
    m_header = new CheckBoxHeader(Qt::Horizontal, m_table);
    m_table->setHorizontalHeader(m_header);
    m_table->setColumnCount(PrinterTablePresenter::ColumnCount);
    for (int column = 0; column < PrinterTablePresenter::ColumnCount; ++column)
        m_table->setColumnWidth(column, kColumnWidths[column]);
    m_header->setStretchLastSection(true);
    m_header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setItemDelegate(new CustomItemDelegate(m_table));
    m_table->setStyleSheet("QTableWidget { border: 1px solid #E6E6E6; background: #FFFFFF; }"
                           "QHeaderView::section { background: #F5F7FA; color: #595959; border: none;"
                           " border-bottom: 1px solid #E6E6E6; padding-left: 10px; height: 34px; }"
                           "QTableWidget::item:selected { background: #EAF2FF; }");
    connect(m_header, &CheckBoxHeader::checkBoxClicked, this, &mainView::onHeaderCheckBoxClicked);
    connect(m_table, &QTableWidget::itemChanged, this, &mainView::onTableItemChanged);
    connect(m_table, &QTableWidget::itemClicked, this, &mainView::onClickTableWidgetItem);
    connect(m_table, &QTableWidget::itemActivated, this, &mainView::onClickTableWidgetItem);
}

void mainView::retranslate()
{
    setWindowTitle(tr("Tivora Printer Firmware Upgrade Tool"));
    m_searchButton->setText(tr("Search for printers"));
    m_fwCheckButton->setText(tr("Firmware detection"));
    m_helpButton->setText(tr("Help"));
    m_aboutButton->setText(tr("About"));
    m_statusFilterLabel->setText(tr("Upgrade status"));
    // The caption is the list's row 0 text, so the list must exist before this runs; buildWidgets
    // creates it earlier in the constructor.
    m_statusFilterButton->setText(m_statusFilterList->listWidget()->item(0)->text());
    m_statusFilterButton->setAccessibleName(m_statusFilterLabel->text());
    m_deleteButton->setText(tr("Del"));
    m_exportButton->setText(tr("Export"));
    m_upgradeButton->setText(tr("Upgrade"));
    m_perPageLabel->setText(tr("Per page"));
    m_perPageButton->setAccessibleName(tr("Per page"));
    m_stripLabel->setText(tr("Strip"));
    m_firstPageButton->setAccessibleName(tr("First page"));
    m_firstPageButton->setToolTip(tr("First page"));
    m_previousPageButton->setAccessibleName(tr("Previous page"));
    m_previousPageButton->setToolTip(tr("Previous page"));
    m_nextPageButton->setAccessibleName(tr("Next page"));
    m_nextPageButton->setToolTip(tr("Next page"));
    m_lastPageButton->setAccessibleName(tr("Last page"));
    m_lastPageButton->setToolTip(tr("Last page"));
    m_pageEdit->setAccessibleName(tr("Page number"));
    m_table->setAccessibleName(tr("Printers"));
    QStringList titles;
    for (int column = 0; column < PrinterTablePresenter::ColumnCount; ++column)
        titles << PrinterTablePresenter::columnTitle(column);
    m_table->setHorizontalHeaderLabels(titles);
    m_emptyPicture->setAccessibleName(tr("No content,"));
    m_emptyTitle->setText(tr("No content,"));
    m_emptyHint->setText(tr("Click \"Search for Printers\""));
}

// With bReadFile set, the presenter reloads every group from the ini file and any state changes it
// derives are written back. Without it, only the current page is re-clamped and redrawn; paging
// and filter changes use this path.
void mainView::updateTable(bool bReadFile)
{
    qDebug() << "mainView::updateTable";
    const bool hasPrinters = m_nPrinterMonitorNum > 0;
    m_pagingRow->setEnabled(hasPrinters);
    if (bReadFile) {
        const QVector<UpgradeStateChange> changes = m_presenter.load(m_tableSource.readGroups(m_nPrinterMonitorNum));
        m_tableSource.storeStates(changes);
    }
    // Clamped on every call, because removals or a new filter can shrink the page count below the
    // current page.
    m_presenter.clampPage();
    fillTable();
}

void mainView::fillTable()
{
    const QVector<PrinterTableRow> rows = m_presenter.pageRows();
    {
        // Signals are blocked so that creating items and setting check states never reaches
        // onTableItemChanged and changes the tick list.
        const QSignalBlocker blocker(m_table);
        m_table->setRowCount(rows.size());
        for (int r = 0; r < rows.size(); ++r) {
            const PrinterTableRow& row = rows[r];
            const QString texts[PrinterTablePresenter::ColumnCount] = {
                QString(),        QString::number(row.number), row.model,      row.connection,
                row.serialNumber, row.currentVersion,          row.newestText, row.stateText,
            };
            for (int column = 0; column < PrinterTablePresenter::ColumnCount; ++column) {
                QTableWidgetItem* item = m_table->item(r, column);
                // Items are reused across refreshes. Only cells that have no item yet get a new
                // one, and the column's text colour is set once at that point.
                if (!item) {
                    item = new QTableWidgetItem;
                    item->setForeground(PrinterTablePresenter::textColour(column));
                    m_table->setItem(r, column, item);
                }
                item->setText(texts[column]);
            }
            QTableWidgetItem* check = m_table->item(r, PrinterTablePresenter::CheckColumn);
            check->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            check->setData(Qt::AccessibleTextRole, tr("Select %1").arg(row.serialNumber));
            // Ticks follow serial numbers, not row positions, so they survive paging, filtering
            // and reloads.
            check->setCheckState(m_tickedSerialNumbers.contains(row.serialNumber) ? Qt::Checked : Qt::Unchecked);
        }
    }
    m_table->viewport()->update();

    const int total = m_presenter.total();
    // A total of zero shows the empty page with its search hint instead of an empty table.
    m_pages->setCurrentIndex(total > 0 ? kTablePage : kEmptyPage);
    m_totalLabel->setText(tr("Total %1 item of data").arg(total));
    // The page is shown 1-based: page 0 of 3 reads "1/3".
    m_pageLabel->setText(QStringLiteral("%1/%2").arg(m_presenter.page() + 1).arg(m_presenter.pageCount()));
    updateSelectionState();
}

void mainView::updateSelectionState()
{
    // Only rows on the current page are counted, so ticks on other pages affect neither the header
    // state nor the action buttons.
    int ticked = 0;
    const int rows = m_table->rowCount();
    for (int r = 0; r < rows; ++r) {
        if (m_table->item(r, PrinterTablePresenter::CheckColumn)->checkState() == Qt::Checked)
            ++ticked;
    }
    // Worked cases: 5 rows with 2 ticked gives PartiallyChecked, 5 of 5 gives Checked, and an
    // empty page gives Unchecked with a disabled header.
    if (rows > 0 && ticked == rows)
        m_header->setCheckState(Qt::Checked);
    else if (ticked > 0)
        m_header->setCheckState(Qt::PartiallyChecked);
    else
        m_header->setCheckState(Qt::Unchecked);
    m_header->setEnabled(rows > 0);
    // The buttons also need a non-zero printer count, so ticks left on screen after every printer
    // is gone enable nothing.
    const bool actionable = ticked > 0 && m_nPrinterMonitorNum > 0;
    m_fwCheckButton->setEnabled(actionable);
    m_deleteButton->setEnabled(actionable);
    m_exportButton->setEnabled(actionable);
    m_upgradeButton->setEnabled(actionable);
}

void mainView::onHeaderCheckBoxClicked(Qt::CheckState state)
{
    const bool tick = state == Qt::Checked;
    {
        const QSignalBlocker blocker(m_table);
        for (int r = 0; r < m_table->rowCount(); ++r) {
            m_table->item(r, PrinterTablePresenter::CheckColumn)->setCheckState(tick ? Qt::Checked : Qt::Unchecked);
            // Each serial is removed first, so ticking never adds a duplicate and unticking drops
            // it. Serials on other pages are left as they are.
            const QString serialNumber = m_table->item(r, PrinterTablePresenter::SerialColumn)->text();
            m_tickedSerialNumbers.removeAll(serialNumber);
            if (tick)
                m_tickedSerialNumbers.append(serialNumber);
        }
    }
    m_table->viewport()->update();
    updateSelectionState();
}

void mainView::onTableItemChanged(QTableWidgetItem* item)
{
    if (item->column() != PrinterTablePresenter::CheckColumn)
        return;
    // Kept in a member because onCellCheckBoxClicked receives only the check state.
    m_changedRow = item->row();
    onCellCheckBoxClicked(item->checkState() == Qt::Checked);
}

void mainView::onCellCheckBoxClicked(bool checked)
{
    // A row with no serial item changes nothing.
    QTableWidgetItem* serialItem = m_table->item(m_changedRow, PrinterTablePresenter::SerialColumn);
    if (!serialItem)
        return;
    const QString serialNumber = serialItem->text();
    if (!checked)
        m_tickedSerialNumbers.removeAll(serialNumber);
    else if (!m_tickedSerialNumbers.contains(serialNumber))
        m_tickedSerialNumbers.append(serialNumber);
    updateSelectionState();
}

void mainView::setTickedSerialNumbers(const QStringList& serialNumbers)
{
    m_tickedSerialNumbers = serialNumbers;
    // Calls fillTable rather than updateTable, so the ticks are applied again without reading the
    // ini file.
    fillTable();
}

void mainView::scheduleTableRefresh()
{
    // Because a running timer is not restarted, a steady stream of reports still refreshes the
    // table every kRefreshDelayMs instead of being put off indefinitely.
    if (!m_refreshTimer->isActive())
        m_refreshTimer->start();
}

// Returns the box's exec result with the mask up while the box runs; on_pbDeleted_clicked treats 1
// as confirmation.
int mainView::showMessage(int type, const QString& text)
{
    showMask();
    CustomMsgBoxDlg box(this, type, text);
    const int result = box.exec();
    m_mask->hide();
    return result;
}

void mainView::showMask()
{
    m_mask->showOverWindow();
}

void mainView::closeMask()
{
    m_mask->hide();
}

void mainView::readEmbeddedPackage()
{
    AppConfig& config = AppConfig::instance();
    // The package read here sets the embedded-firmware flag, the package version and the payload.
    // The registry and the presenter both receive the flag and version, so stored records and
    // shown rows agree.
    SupportModel::instance().fillAtStartup(m_startupPackage, ExecutableName::pathIn(config.appDir(), "tivora"),
                                           config.iniPath());
    m_bNoEmbeddedFW = !m_startupPackage.hasEmbeddedFirmware();
    config.packageVersion = m_startupPackage.packageVersion();
    m_payload = m_startupPackage.payload();
    m_registry.setEmbeddedFirmware(!m_bNoEmbeddedFW, config.packageVersion);
    m_presenter.setEmbeddedFirmware(!m_bNoEmbeddedFW, config.packageVersion);
}

void mainView::startStatusWorkers()
{
    const QString iniPath = AppConfig::instance().iniPath();
    m_usbStatusThread = std::make_unique<PrinterStatusThread>();
    // Queued connections, because the threads emit on their own threads while these slots touch
    // widgets and the ini file on the GUI thread.
    connect(m_usbStatusThread.get(), &PrinterStatusThread::sigGetPrintStatus, this, &mainView::GetPrintStatus,
            Qt::QueuedConnection);
    connect(m_usbStatusThread.get(), &PrinterStatusThread::sigGetPrintStatusForUpgrade, this,
            &mainView::GetPrintStatusForUpgrade, Qt::QueuedConnection);
    if (RegistryFile::exists(iniPath)) {
        // Only a positive value is applied; otherwise the thread keeps its own timeout.
        const int timeOut = RegistryFile::readInt(*RegistryFile::open(iniPath), "PRINTNUM/TimeOut");
        if (timeOut > 0)
            m_usbStatusThread->setTimeOut(timeOut);
    }
    m_usbStatusThread->addRegisteredUSBPrinters(iniPath);
    m_usbStatusThread->start();

    m_snmpStatusThread = std::make_unique<SnmpStatusThread>(iniPath);
    // A whole pass is stored with one open and close of print.ini.
    m_snmpStatusThread->setBurstDelivery(true);
    connect(m_snmpStatusThread.get(), &SnmpStatusThread::set_SigGetPrintStatusBatch_SIGNAL, this,
            &mainView::GetPrintStatusBatch, Qt::QueuedConnection);
    connect(m_snmpStatusThread.get(), &SnmpStatusThread::set_SigGetPrintStatus_SIGNAL_ForUpgrade, this,
            &mainView::GetPrintStatusForUpgrade, Qt::QueuedConnection);
    connect(m_snmpStatusThread.get(), &SnmpStatusThread::set_SigGetPrintStatus_SIGNAL, this, &mainView::GetPrintStatus,
            Qt::QueuedConnection);
    connect(m_snmpStatusThread.get(), &SnmpStatusThread::set_UpgradeState_SIGNAL, this,
            &mainView::set_UpgradeState_SLOT, Qt::QueuedConnection);
    // The stop flag is process-wide: a window that ended before may have left it set.
    m_snmpStatusThread->set_StartSnmpStatusSearch_Function();
    m_snmpStatusThread->start();

    // The hooks hold raw pointers to both threads, so they are made after the threads and cleared
    // before the threads go, as the destructor does.
    m_statusHooks = std::make_unique<StatusPollingHooks>(m_snmpStatusThread.get(), m_usbStatusThread.get());
    m_registry.setHooks(m_statusHooks.get());
}

void mainView::checkFirstRun()
{
    // Read without the existence test: a missing file means a first run.
    const int firstTimeOpen =
        RegistryFile::readInt(*RegistryFile::open(AppConfig::instance().iniPath()), "PRINTNUM/FirstTimeOpen");
    // Queued with a zero timer, so the modal dialog runs from the event loop once construction has
    // finished rather than inside the constructor.
    if (firstTimeOpen == 0)
        QTimer::singleShot(0, this, &mainView::runFirstRunAgreement);
}

void mainView::runFirstRunAgreement()
{
    showMask();
    // First-run mode, so refusing the agreement closes this window through the dialog's done.
    UserLicenseDialog dialog(this, false, true);
    // Placed 80 pixels to the right of the window's top-left corner.
    dialog.move(geometry().topLeft() + QPoint(80, 0));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    m_mask->hide();
}

void mainView::on_pbAbout_clicked()
{
    showMask();
    AboutDialogView about(this);
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
    m_mask->hide();
}

void mainView::on_pbHelp_clicked()
{
    const QString path = AppConfig::instance().helpPath();
    // openUrl returns false when no application can open the file; only then is the path shown to
    // the user.
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    qWarning() << "mainView::on_pbHelp_clicked no viewer for" << path;
    // The path goes through plainText, so the message box shows it literally.
    showMessage(1, CustomMsgBoxDlg::plainText(tr("No program to open the help document was found. The document is "
                                                 "here: %1")
                                                  .arg(QDir::toNativeSeparators(path))));
}

void mainView::on_pbSearch_clicked()
{
    qDebug() << "clickedBtnSearch";
    // The previous search view is deleted only at this point; on the first search the pointer is
    // null, and deleting null does nothing.
    delete m_searchView;
    // The mask stays up while the view is open and is removed by set_ClosePrintSearchWindow_SLOT.
    m_mask->showOverWindow();
    // Searches and status polling share the SNMP stop flag and the devices.
    if (m_snmpStatusThread)
        m_snmpStatusThread->set_StopSnmpStatusSearch_Function();
    if (m_usbStatusThread)
        m_usbStatusThread->stopPolling();
    m_searchView = new SearchConfigView(this, m_registry.iniPath());
    connect(m_searchView, &SearchConfigView::sendAddData, this, &mainView::receiveAddData);
    // Fires once for any way of closing; the view is deleted on the next search or with the window.
    connect(m_searchView, &SearchConfigView::set_ClosePrintSearchWindow_SIGNAL, this,
            &mainView::set_ClosePrintSearchWindow_SLOT);
    m_searchView->showCentredOver(this);
}

void mainView::receiveAddData(QString strLocalIP, QString IP, QString SN, QString ModelName, PRINT_INFORMATION SnmpInfo)
{
    Q_UNUSED(strLocalIP)
    m_registry.receiveAddData(IP, SN, ModelName, SnmpInfo);
    // The count is read again after the addition, then the table reloads from the file.
    m_nPrinterMonitorNum = m_registry.count();
    updateTable();
}

bool mainView::clickedTableRow()
{
    // With no current row, the row is -1, item returns null and the method returns false.
    const int row = m_table->currentRow();
    QTableWidgetItem* serialItem = m_table->item(row, PrinterTablePresenter::SerialColumn);
    if (!serialItem)
        return false;
    const PrinterTableSource::PrinterDetails details =
        m_tableSource.printerDetails(serialItem->text(), m_nPrinterMonitorNum);
    qDebug() << "mainView::clickedTableRow iPrintStatus =" << details.printerStatus;
    // Status 2: the printer is ready.
    return details.found && details.printerStatus == 2;
}

void mainView::set_ClosePrintSearchWindow_SLOT()
{
    qDebug() << "mainView::set_ClosePrintSearchWindow_SLOT";
    // Restarts the polling that on_pbSearch_clicked stopped. setRebootFinishedSLOT reuses this
    // slot to end an upgrade.
    if (m_snmpStatusThread)
        m_snmpStatusThread->set_StartSnmpStatusSearch_Function();
    if (m_usbStatusThread)
        m_usbStatusThread->restartPolling();
    // Shows the paging row and filter button again after setUpgradeRunning hid them.
    m_pagingRow->show();
    m_statusFilterButton->show();
    m_mask->hide();
    // Status reports were held back while the view was open.
    updateTable();
}

void mainView::onPrevPageClicked()
{
    // The table is redrawn only when the presenter reports that the page changed.
    if (m_presenter.previousPage())
        updateTable(false);
}

void mainView::onNextPageClicked()
{
    if (m_presenter.nextPage())
        updateTable(false);
}

void mainView::on_pbFirstPage_clicked()
{
    m_presenter.firstPage();
    updateTable(false);
}

void mainView::on_pbEndPage_clicked()
{
    // Unlike previous and next, first and last always redraw, even when the page is already there.
    m_presenter.lastPage();
    updateTable(false);
}

void mainView::on_lineEdit_editingFinished()
{
    bool ok = false;
    // Typed page numbers are 1-based. Text that is not a number, or a number the presenter
    // refuses, leaves the field as typed and the page unchanged.
    const int pageNumber = m_pageEdit->text().trimmed().toInt(&ok);
    if (!ok || !m_presenter.setPageNumber(pageNumber))
        return;
    m_pageEdit->clear();
    updateTable(false);
}

void mainView::on_pbSelectPage_clicked()
{
    // The pop-up is shown with the button's current caption as its selection.
    m_perPageList->popUpAbove(m_perPageButton, m_perPageButton->text());
}

void mainView::on_cbSelectPage_currentTextChanged(QString strIndex)
{
    bool ok = false;
    const int perPage = strIndex.toInt(&ok);
    if (ok) {
        m_presenter.setPerPage(perPage);
        m_perPageButton->setText(strIndex);
    } else {
        // A value that is not a number keeps the page size and returns to the first page.
        m_presenter.firstPage();
    }
    updateTable(false);
    m_perPageButton->setFocus();
}

void mainView::on_pushButton_combox_clicked()
{
    m_statusFilterButton->setChecked(true);
    // The filter's state code plus one gives its list row; popUpBelow clamps any value out of
    // range.
    m_statusFilterList->popUpBelow(m_statusFilterButton, m_presenter.filter() + 1);
}

void mainView::comboxStatusChange()
{
    // Releases the checkable button whenever the list hides, however it was closed.
    m_statusFilterButton->setChecked(false);
}

void mainView::dealFilterStatus(int nCurrentIndex, QString strValue)
{
    // The list hides first and its hideList signal releases the button; the explicit release that
    // follows has no further effect.
    m_statusFilterList->hide();
    m_statusFilterButton->setChecked(false);
    m_statusFilterButton->setText(strValue);
    // Entry 0 shows all states, entry n the state n - 1.
    m_presenter.setFilter(nCurrentIndex <= 0 ? PrinterTablePresenter::kAllStates : nCurrentIndex - 1);
    updateTable(false);
    m_statusFilterButton->setFocus();
}

void mainView::onClickTableWidgetItem(QTableWidgetItem* item)
{
    // A click opens the firmware details only when there is no embedded firmware and only in the
    // new-version column. Rows whose printer is not in the Upgradable state are ignored.
    if (!m_bNoEmbeddedFW || !item || item->column() != PrinterTablePresenter::NewVersionColumn)
        return;
    QTableWidgetItem* serialItem = m_table->item(item->row(), PrinterTablePresenter::SerialColumn);
    if (!serialItem)
        return;
    const PrinterTableSource::PrinterDetails details =
        m_tableSource.printerDetails(serialItem->text(), m_nPrinterMonitorNum);
    if (!details.found || details.state != UpgradeState::Upgradable)
        return;
    showMask();
    FWInformation information({{tr("Firmware version No."), details.latestVersion},
                               {tr("Version release time:"), details.releaseTime},
                               {tr("Changelog"), details.changeLog}},
                              this);
    information.setWindowModality(Qt::ApplicationModal);
    information.exec();
    m_mask->hide();
}

void mainView::on_pbDeleted_clicked()
{
    // Any result other than 1 leaves the printers in place.
    if (showMessage(2, tr("Are you sure you want to delete the selected devices?")) != 1)
        return;
    // removePrinters returns the new count, which replaces the cached count before the reload. The
    // ticks are cleared because their printers are gone.
    m_nPrinterMonitorNum = m_registry.removePrinters(m_tickedSerialNumbers);
    m_tickedSerialNumbers.clear();
    updateTable();
}

void mainView::on_pbExport_clicked()
{
    qDebug() << "mainView::on_pbExport_clicked";
    // A temporary exporter is made per click; it keeps nothing except the ini path.
    WorkbookExport(m_registry.iniPath()).run(this, m_mask, m_nPrinterMonitorNum, m_tickedSerialNumbers);
}

void mainView::setupUpgradeFlows()
{
    m_detection = new FirmwareDetection(this);
    connect(m_detection, &FirmwareDetection::finished, this, &mainView::onDetectionFinished);
    // Raised on the check's thread; the message belongs to this one.
    connect(
        m_detection, &FirmwareDetection::notSupportsSsl, this,
        [this] {
            CustomMsgBoxDlg box(this, 1,
                                tr("This system does not support SSL, the upgrade service cannot be reached."));
            box.exec();
        },
        Qt::QueuedConnection);

    m_upgradeSession = new UpgradeSession(this, &m_registry, m_detection, this);
    // The thread is checked when each callback runs, because setupUpgradeFlows runs before
    // startStatusWorkers creates the thread.
    m_upgradeSession->setPollingControl(
        [this](const QString& sn) {
            if (m_snmpStatusThread)
                m_snmpStatusThread->set_StopSnmpSinglePrinterSearch_Function(sn);
        },
        [this](const QString& sn) {
            if (m_snmpStatusThread)
                m_snmpStatusThread->set_StartSnmpSinglePrinterSearch_Function(sn);
        });
    connect(m_upgradeSession, &UpgradeSession::upgradeRunning, this, &mainView::setUpgradeRunning);
    connect(m_upgradeSession, &UpgradeSession::collectResults, this, &mainView::getNewPrinterStatus);
    connect(m_upgradeSession, &UpgradeSession::awaitedPrinters, this, &mainView::setNewSNs);
}

void mainView::on_pbFWCheck_clicked()
{
    qDebug() << "mainView::on_pbFWCheck_clicked";
    // Ignored when nothing is ticked or while a check is running, so only one detection dialog
    // exists at a time.
    if (m_tickedSerialNumbers.isEmpty() || m_detection->isRunning())
        return;
    m_detectionDialog = new loadingDialogView(tr("Detecting firmware... Please wait patiently"), this);
    connect(m_detectionDialog, &loadingDialogView::SIGNAL_CANCEL_CHECK_FW, this, &mainView::onCancelCheckFW);
    // Detection starts before the dialog is shown; its finished signal reaches
    // onDetectionFinished, which removes the dialog and the mask.
    m_detection->start(m_tickedSerialNumbers);
    showMask();
    m_detectionDialog->setModal(true);
    m_detectionDialog->show();
}

void mainView::onDetectionFinished(int code, const QString& summary)
{
    qDebug() << "mainView::onDetectionFinished" << code;
    // The dialog and mask are removed first, so the summary box is not shown beneath them.
    onFWCheckFWFinished();
    if (!summary.isEmpty()) {
        // It may quote the service's own message.
        CustomMsgBoxDlg box(this, 1, CustomMsgBoxDlg::plainText(summary));
        box.exec();
    }
}

bool mainView::onFWCheckFWFinished()
{
    qDebug() << "mainView::onFWCheckFWFinished";
    // Reloads from the file, so that detected versions and states appear in the table.
    updateTable();
    // Closed by its own event loop turn, never deleted while it handles an event.
    if (m_detectionDialog) {
        m_detectionDialog->hide();
        m_detectionDialog->deleteLater();
    }
    closeMask();
    return true;
}

void mainView::onCancelCheckFW()
{
    qDebug() << "mainView::onCancelCheckFW";
    // The check ends by itself after its running request; its end closes the dialog.
    m_detection->cancel();
}

void mainView::on_pbUpgrade_clicked()
{
    m_upgradeSession->setEmbeddedFirmware(!m_bNoEmbeddedFW);
    m_upgradeSession->begin(m_tickedSerialNumbers);
}

void mainView::setUpgradeRunning(bool running)
{
    // The presenter is told first, so the next fill reflects the running upgrade.
    m_presenter.setUpgradeRunning(running);
    if (running) {
        // The pollers keep away from the printers while they take their images.
        if (m_snmpStatusThread)
            m_snmpStatusThread->set_StopSnmpStatusSearch_Function();
        if (m_usbStatusThread)
            m_usbStatusThread->stopPolling();
        m_pagingRow->hide();
        m_statusFilterButton->hide();
        return;
    }
    // To end an upgrade, both pollers leave upgrade mode, and setRebootFinishedSLOT restarts them,
    // restores the hidden controls, removes the mask and reloads the table.
    getNewPrinterStatus(false);
    setRebootFinishedSLOT();
    updateTable();
}

void mainView::set_BeginUpgradeFirmWareThread_SLOT(bool bChoose)
{
    qDebug() << "mainView::set_BeginUpgradeFirmWareThread_SLOT" << bChoose;
}

void mainView::setRebootFinishedSLOT()
{
    set_ClosePrintSearchWindow_SLOT();
}

void mainView::getNewPrinterStatus(bool flag)
{
    qDebug() << "mainView::getNewPrinterStatus" << flag;
    if (m_snmpStatusThread) {
        // Both pollers get the mode. They are restarted only when entering it; stopping is left to
        // setUpgradeRunning.
        m_snmpStatusThread->setUpgradeMode(flag);
        if (flag)
            m_snmpStatusThread->set_StartSnmpStatusSearch_Function();
    }
    if (m_usbStatusThread) {
        m_usbStatusThread->setUpgradeMode(flag);
        if (flag)
            m_usbStatusThread->restartPolling();
    }
}

void mainView::setNewSNs(QStringList SNs)
{
    qDebug() << "mainView::setNewSNs" << SNs.size();
    if (m_snmpStatusThread)
        m_snmpStatusThread->setUpgradeSerials(SNs);
    if (m_usbStatusThread)
        m_usbStatusThread->setUpgradeSerials(SNs);
}

void mainView::sendUpgradeResult(QString token, int num)
{
    UpgradeBatch::sendUpgradeResult(token, num);
}

void mainView::UpgradeFinished()
{
    qDebug() << "mainView::UpgradeFinished";
}

void mainView::set_UpdateProgressBar_SLOT(QString strSNTmp)
{
    qDebug() << "mainView::set_UpdateProgressBar_SLOT" << strSNTmp;
}

void mainView::set_ProgressBarPercentInit_Function()
{
    qDebug() << "mainView::set_ProgressBarPercentInit_Function"
             << "m_nPrinterMonitorNum =" << m_nPrinterMonitorNum;
    m_tableSource.resetProgress(m_nPrinterMonitorNum);
}

void mainView::GetPrintStatusForUpgrade(PRINT_INFORMATION info)
{
    // Printers of a batch come back together and report one by one: their
    // records are stored together at the next turn of the event loop, not in
    // one print.ini rewrite each while the window waits.
    if (m_pendingUpgradeRecords.isEmpty())
        QMetaObject::invokeMethod(this, &mainView::storeUpgradeRecords, Qt::QueuedConnection);
    // The queued call is posted only for the first record of a burst; later records join the list
    // before that call runs.
    m_pendingUpgradeRecords.append(info);
}

void mainView::storeUpgradeRecords()
{
    // exchange empties the pending list in one step, so the next report posts a new call.
    const QVector<PRINT_INFORMATION> records = std::exchange(m_pendingUpgradeRecords, {});
    const QHash<QString, bool> results = m_registry.applyUpgradeStatusRecords(records);
    for (auto result = results.cbegin(); result != results.cend(); ++result) {
        // Results are keyed by serial number, so a later result for the same printer replaces the
        // earlier one in m_upgradeResults and in the session.
        m_upgradeResults.insert(result.key(), result.value());
        m_upgradeSession->setResult(result.key(), result.value());
    }
    scheduleTableRefresh();
}

void mainView::GetPrintStatus(PRINT_INFORMATION info)
{
    // Single records are written at once, while the table waits for the refresh timer.
    m_registry.GetPrintStatus(info);
    scheduleTableRefresh();
}

void mainView::GetPrintStatusBatch(QVector<PRINT_INFORMATION> records)
{
    // A whole SNMP pass arrives as one batch and is applied in one call.
    m_registry.applyStatusRecords(records);
    scheduleTableRefresh();
}

void mainView::AddUpgradeState(QString SN, QString State)
{
    m_registry.AddUpgradeState(SN, State);
    scheduleTableRefresh();
}

void mainView::set_UpgradeState_SLOT(QString strSn, QString strStat, int intdata)
{
    m_registry.set_UpgradeState_SLOT(strSn, strStat, intdata);
    scheduleTableRefresh();
}
