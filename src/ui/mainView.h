#pragma once

#include "PrintInformation.h"
#include "PrinterRegistry.h"
#include "PrinterStatusThread.h"
#include "SnmpStatusThread.h"
#include "StartupPackage.h"
#include "StatusPollingHooks.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <QTranslator>

class DimmingMask;
class QLabel;
class QPushButton;

// The main window: the monitored printers and the buttons that start the work.
// Printer data goes through the registry; the window only shows it.
class mainView : public QMainWindow
{
    Q_OBJECT
public:
    explicit mainView(QWidget* parent = nullptr);
    ~mainView() override;

    PrinterRegistry& registry() { return m_registry; }
    int printerCount() const { return m_nPrinterMonitorNum; }
    const QHash<QString, bool>& upgradeResults() const { return m_upgradeResults; }
    QStringList tickedSerialNumbers() const { return m_tickedSerialNumbers; }
    bool hasEmbeddedFirmware() const { return !m_bNoEmbeddedFW; }
    QByteArray embeddedPayload() const { return m_payload; }
    void setTickedSerialNumbers(const QStringList& serialNumbers);

    // Runs a message box over the dimmed window; returns its result.
    int showMessage(int type, const QString& text);

    void updateTable(bool keepPage = true);

public slots:
    void on_pbHelp_clicked();
    void receiveAddData(QString strLocalIP, QString IP, QString SN, QString ModelName, PRINT_INFORMATION SnmpInfo);
    void on_pbDeleted_clicked();
    void GetPrintStatusForUpgrade(PRINT_INFORMATION info);
    void GetPrintStatus(PRINT_INFORMATION info);
    void GetPrintStatusBatch(QVector<PRINT_INFORMATION> records);
    void AddUpgradeState(QString SN, QString State);
    void set_UpgradeState_SLOT(QString strSn, QString strStat, int intdata);
    void closeMask();

private:
    void buildWidgets();
    void retranslate();
    void readEmbeddedPackage();
    void startStatusWorkers();
    void checkFirstRun();
    void runFirstRunAgreement();

    PrinterRegistry m_registry;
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

    DimmingMask* m_mask = nullptr;
    QPushButton* m_helpButton = nullptr;
    QLabel* m_emptyTitle = nullptr;
    QLabel* m_emptyHint = nullptr;
};
