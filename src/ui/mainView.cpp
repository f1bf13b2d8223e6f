#include "mainView.h"

#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "DiagnosticLog.h"
#include "DimmingMask.h"
#include "ExecutableName.h"
#include "LanguageInstaller.h"
#include "RegistryFile.h"
#include "SupportModel.h"
#include "UserLicenseDialog.h"

#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

mainView::mainView(QWidget* parent) : QMainWindow(parent), m_registry(AppConfig::instance().iniPath())
{
    DiagnosticLog::writeStartBanner();
    registerPrintInformationMetaType();
    initTranslationResources();
    buildWidgets();
    m_mask = new DimmingMask(this);

    LanguageInstaller::installLanguage(m_translator);
    resize(1000, 600);
    retranslate();

    m_nPrinterMonitorNum = m_registry.count();
    updateTable();

    readEmbeddedPackage();
    startStatusWorkers();

    checkFirstRun();
}

mainView::~mainView()
{
    m_registry.setHooks(nullptr);
    // Each ends its pass at the next turn and is waited for.
    m_snmpStatusThread.reset();
    m_usbStatusThread.reset();
}

void mainView::buildWidgets()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);

    auto* toolbar = new QHBoxLayout;
    toolbar->addStretch();
    m_helpButton = new QPushButton(central);
    m_helpButton->setObjectName("pbHelp");
    connect(m_helpButton, &QPushButton::clicked, this, &mainView::on_pbHelp_clicked);
    toolbar->addWidget(m_helpButton);
    layout->addLayout(toolbar);

    auto* emptyPage = new QVBoxLayout;
    emptyPage->addStretch();
    m_emptyTitle = new QLabel(central);
    m_emptyTitle->setAlignment(Qt::AlignCenter);
    m_emptyTitle->setStyleSheet("color: #8C8C8C; font-size: 14px;");
    m_emptyHint = new QLabel(central);
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setStyleSheet("color: #4392FF; font-size: 14px;");
    emptyPage->addWidget(m_emptyTitle);
    emptyPage->addWidget(m_emptyHint);
    emptyPage->addStretch();
    layout->addLayout(emptyPage, 1);

    setCentralWidget(central);
}

void mainView::retranslate()
{
    setWindowTitle(tr("Tivora Printer Firmware Upgrade Tool"));
    m_helpButton->setText(tr("Help"));
    m_emptyTitle->setText(tr("No content,"));
    m_emptyHint->setText(tr("Click \"Search for Printers\""));
}

void mainView::updateTable(bool keepPage)
{
    Q_UNUSED(keepPage)
    qDebug() << "mainView::updateTable";
}

void mainView::setTickedSerialNumbers(const QStringList& serialNumbers)
{
    m_tickedSerialNumbers = serialNumbers;
}

int mainView::showMessage(int type, const QString& text)
{
    m_mask->showOverWindow();
    CustomMsgBoxDlg box(this, type, text);
    const int result = box.exec();
    m_mask->hide();
    return result;
}

void mainView::closeMask()
{
    m_mask->hide();
}

void mainView::readEmbeddedPackage()
{
    AppConfig& config = AppConfig::instance();
    SupportModel::instance().fillAtStartup(m_startupPackage, ExecutableName::pathIn(config.appDir(), "tivora"),
                                           config.iniPath());
    m_bNoEmbeddedFW = !m_startupPackage.hasEmbeddedFirmware();
    config.packageVersion = m_startupPackage.packageVersion();
    m_payload = m_startupPackage.payload();
    m_registry.setEmbeddedFirmware(!m_bNoEmbeddedFW, config.packageVersion);
}

void mainView::startStatusWorkers()
{
    const QString iniPath = AppConfig::instance().iniPath();
    m_usbStatusThread = std::make_unique<PrinterStatusThread>();
    connect(m_usbStatusThread.get(), &PrinterStatusThread::sigGetPrintStatus, this, &mainView::GetPrintStatus,
            Qt::QueuedConnection);
    connect(m_usbStatusThread.get(), &PrinterStatusThread::sigGetPrintStatusForUpgrade, this,
            &mainView::GetPrintStatusForUpgrade, Qt::QueuedConnection);
    if (RegistryFile::exists(iniPath)) {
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
    m_snmpStatusThread->start();

    m_statusHooks = std::make_unique<StatusPollingHooks>(m_snmpStatusThread.get(), m_usbStatusThread.get());
    m_registry.setHooks(m_statusHooks.get());
}

void mainView::checkFirstRun()
{
    // Read without the existence test: a missing file means a first run.
    const int firstTimeOpen =
        RegistryFile::readInt(*RegistryFile::open(AppConfig::instance().iniPath()), "PRINTNUM/FirstTimeOpen");
    if (firstTimeOpen == 0)
        QTimer::singleShot(0, this, &mainView::runFirstRunAgreement);
}

void mainView::runFirstRunAgreement()
{
    m_mask->showOverWindow();
    UserLicenseDialog dialog(this, false, true);
    dialog.move(geometry().topLeft() + QPoint(80, 0));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.exec();
    m_mask->hide();
}

void mainView::on_pbHelp_clicked()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(AppConfig::instance().helpPath()));
}

void mainView::receiveAddData(QString strLocalIP, QString IP, QString SN, QString ModelName, PRINT_INFORMATION SnmpInfo)
{
    Q_UNUSED(strLocalIP)
    m_registry.receiveAddData(IP, SN, ModelName, SnmpInfo);
    m_nPrinterMonitorNum = m_registry.count();
    updateTable();
}

void mainView::on_pbDeleted_clicked()
{
    if (showMessage(2, tr("Are you sure you want to delete the selected devices?")) != 1)
        return;
    m_nPrinterMonitorNum = m_registry.removePrinters(m_tickedSerialNumbers);
    m_tickedSerialNumbers.clear();
    updateTable();
}

void mainView::GetPrintStatusForUpgrade(PRINT_INFORMATION info)
{
    const std::optional<bool> upgraded = m_registry.GetPrintStatusForUpgrade(info);
    if (upgraded)
        m_upgradeResults.insert(info.strSNNumber, *upgraded);
}

void mainView::GetPrintStatus(PRINT_INFORMATION info)
{
    m_registry.GetPrintStatus(info);
}

void mainView::GetPrintStatusBatch(QVector<PRINT_INFORMATION> records)
{
    m_registry.applyStatusRecords(records);
}

void mainView::AddUpgradeState(QString SN, QString State)
{
    m_registry.AddUpgradeState(SN, State);
}

void mainView::set_UpgradeState_SLOT(QString strSn, QString strStat, int intdata)
{
    m_registry.set_UpgradeState_SLOT(strSn, strStat, intdata);
}
