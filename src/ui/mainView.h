#pragma once

#include "PrintInformation.h"
#include "PrinterRegistry.h"
#include "PrinterStatusThread.h"
#include "PrinterTablePresenter.h"
#include "PrinterTableSource.h"
#include "SnmpStatusThread.h"
#include "StartupPackage.h"
#include "StatusPollingHooks.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

class CheckBoxHeader;
class CustomTableWidget;
class DimmingMask;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidgetItem;
class QTimer;
class SearchConfigView;
class SelectItem;
class UpgradeStatusView;
class FirmwareDetection;
class UpgradeSession;
class loadingDialogView;

// The main window: the monitored printers and the buttons that start the work.
// Printer data goes through the registry; the window only shows it. What the
// table shows is computed by PrinterTablePresenter.
class mainView : public QMainWindow
{
    Q_OBJECT
public:
    explicit mainView(QWidget* parent = nullptr);
    ~mainView() override;

    PrinterRegistry& registry() { return m_registry; }
    const PrinterTablePresenter& presenter() const { return m_presenter; }
    int printerCount() const { return m_nPrinterMonitorNum; }
    const QHash<QString, bool>& upgradeResults() const { return m_upgradeResults; }
    QStringList tickedSerialNumbers() const { return m_tickedSerialNumbers; }
    bool hasEmbeddedFirmware() const { return !m_bNoEmbeddedFW; }
    QByteArray embeddedPayload() const { return m_payload; }
    void setTickedSerialNumbers(const QStringList& serialNumbers);

    // Runs a message box over the dimmed window; returns its result.
    int showMessage(int type, const QString& text);
    // The dimming layer over the whole window while a modal dialog is open.
    void showMask();

    // Re-reads print.ini, re-derives the states and shows the current page.
    // Paging and the filter pass false: they cut the rows of the last reading,
    // which status reports keep current (a refresh follows every burst).
    void updateTable(bool bReadFile = true);

public slots:
    void on_pbAbout_clicked();
    void on_pbHelp_clicked();
    void on_pbSearch_clicked();
    void receiveAddData(QString strLocalIP, QString IP, QString SN, QString ModelName, PRINT_INFORMATION SnmpInfo);
    bool clickedTableRow();
    void set_ClosePrintSearchWindow_SLOT();
    void onHeaderCheckBoxClicked(Qt::CheckState state);
    void onCellCheckBoxClicked(bool checked);
    void onPrevPageClicked();
    void onNextPageClicked();
    void on_pbUpgrade_clicked();
    void on_pbFWCheck_clicked();
    void on_pbDeleted_clicked();
    void on_pbExport_clicked();
    void GetPrintStatusForUpgrade(PRINT_INFORMATION info);
    void GetPrintStatus(PRINT_INFORMATION info);
    void GetPrintStatusBatch(QVector<PRINT_INFORMATION> records);
    void AddUpgradeState(QString SN, QString State);
    void set_UpgradeState_SLOT(QString strSn, QString strStat, int intdata);
    void set_ProgressBarPercentInit_Function();
    void set_BeginUpgradeFirmWareThread_SLOT(bool bChoose);
    void setRebootFinishedSLOT();
    void getNewPrinterStatus(bool flag);
    void setNewSNs(QStringList SNs);
    void sendUpgradeResult(QString token, int num);
    void UpgradeFinished();
    void set_UpdateProgressBar_SLOT(QString strSNTmp);
    void on_cbSelectPage_currentTextChanged(QString strIndex);
    void on_pbFirstPage_clicked();
    void on_pbEndPage_clicked();
    void on_lineEdit_editingFinished();
    void dealFilterStatus(int nCurrentIndex, QString strValue);
    void on_pbSelectPage_clicked();
    bool onFWCheckFWFinished();
    void onClickTableWidgetItem(QTableWidgetItem* item);
    void on_pushButton_combox_clicked();
    void comboxStatusChange();
    void closeMask();
    void onCancelCheckFW();

private:
    void buildWidgets();
    QWidget* buildToolbar();
    QWidget* buildPagingRow();
    void buildTable();
    void retranslate();
    void readEmbeddedPackage();
    void startStatusWorkers();
    void checkFirstRun();
    void runFirstRunAgreement();

    void fillTable();
    void updateSelectionState();
    void onTableItemChanged(QTableWidgetItem* item);
    // Status reports come in bursts; the table follows once per burst.
    void scheduleTableRefresh();
    void storeUpgradeRecords();

    PrinterRegistry m_registry;
    PrinterTableSource m_tableSource;
    PrinterTablePresenter m_presenter;
    std::unique_ptr<PrinterStatusThread> m_usbStatusThread;
    std::unique_ptr<SnmpStatusThread> m_snmpStatusThread;
    std::unique_ptr<StatusPollingHooks> m_statusHooks;
    int m_nPrinterMonitorNum = 0;
    QStringList m_tickedSerialNumbers;
    QHash<QString, bool> m_upgradeResults;
    QTranslator m_translator;
    StartupPackage m_startupPackage;
    bool m_bNoEmbeddedFW = true;
    // Still encrypted; a view over the mapped program file.
    QByteArray m_payload;
    // The row whose check box changed last.
    int m_changedRow = -1;

    DimmingMask* m_mask = nullptr;
    QPointer<SearchConfigView> m_searchView;
    QTimer* m_refreshTimer = nullptr;
    QVector<PRINT_INFORMATION> m_pendingUpgradeRecords;
    QPushButton* m_searchButton = nullptr;
    QPushButton* m_fwCheckButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_aboutButton = nullptr;
    QLabel* m_statusFilterLabel = nullptr;
    QPushButton* m_statusFilterButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_upgradeButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    CustomTableWidget* m_table = nullptr;
    CheckBoxHeader* m_header = nullptr;
    QLabel* m_emptyPicture = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyHint = nullptr;
    QWidget* m_pagingRow = nullptr;
    QLabel* m_totalLabel = nullptr;
    QLabel* m_perPageLabel = nullptr;
    QPushButton* m_perPageButton = nullptr;
    QLabel* m_stripLabel = nullptr;
    QPushButton* m_firstPageButton = nullptr;
    QPushButton* m_previousPageButton = nullptr;
    QPushButton* m_nextPageButton = nullptr;
    QPushButton* m_lastPageButton = nullptr;
    QLineEdit* m_pageEdit = nullptr;
    QLabel* m_pageLabel = nullptr;
    SelectItem* m_perPageList = nullptr;
    UpgradeStatusView* m_statusFilterList = nullptr;

    // Firmware detection and upgrade: the view only starts them and shows their ends.
    FirmwareDetection* m_detection = nullptr;
    UpgradeSession* m_upgradeSession = nullptr;
    QPointer<loadingDialogView> m_detectionDialog;
    void setupUpgradeFlows();
    void onDetectionFinished(int code, const QString& summary);
    void setUpgradeRunning(bool running);
};
