#pragma once

#include "PrintInformation.h"

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

// Keeps the monitored USB printers' state current: one pass over the
// monitored serial numbers every 2 s, each a USB enumeration, an identity
// and a status request, and a refreshed record to the main window.
class PrinterStatusThread : public QThread
{
    Q_OBJECT
public:
    struct DeviceEntry
    {
        QString serialNumber;
        QString devicePath;
        int recordIndex = -1; // the record of refreshUSBPrinters' list it came with
    };

    explicit PrinterStatusThread(QObject* parent = nullptr);
    ~PrinterStatusThread() override;

    int addUSBPrinter(const QString& serialNumber);
    int removeUSBPrinter(const QString& serialNumber);
    // Monitors every printer of print.ini whose connection is "USB"; returns how many.
    int addRegisteredUSBPrinters(const QString& iniPath);
    void setUpgradeMode(bool on);
    void setUpgradeSerials(const QStringList& serialNumbers);
    int stopPolling();
    // Polls again: clears a pending stop, or starts the thread anew once the
    // stopped loop has ended.
    void restartPolling();
    int setTimeOut(qint32 seconds);
    qint32 timeOut() const { return m_nTimeOut; }
    QStringList monitoredPrinters() const;

    bool refreshUSBPrinters(QList<PRINT_INFORMATION>& printers);
    void pollUSBPrinter(const QString& serialNumber);
    int requestFingerPrintStatusFromUSB(PRINT_INFORMATION& record, const QString& devicePath);
    int requestFingerPrintStaticStatusFromUSB(PRINT_INFORMATION& record, const QString& devicePath);

signals:
    void sigGetPrintStatus(PRINT_INFORMATION info);
    void sigGetPrintStatusForUpgrade(PRINT_INFORMATION info);

protected:
    void run() override;

private:
    // The vendor request both status operations share: -1, -2 or 0 as they
    // return; reply holds the printer's answer when the result is 0 and the
    // port opened.
    int vendorRequest(const char* operation, const char* openFailure, const PRINT_INFORMATION& record,
                      const QString& devicePath, quint8 requestCode, QByteArray* reply);
    // Sleeps up to ms; returns early once polling is to stop.
    void pause(int ms);

    std::atomic<bool> m_bStop{false};
    QStringList m_listUpgradeSerials;
    std::atomic<bool> m_bUpgradeMode{false};
    QStringList m_lisUSBPrinterMonitor;
    QList<DeviceEntry> m_listDevices;
    const int m_nIntervalMs = 2000;
    std::atomic<qint32> m_nTimeOut{0};
    // Set by the loop, under m_listsMutex, once a stop has ended it.
    bool m_bLoopEnded = false;

    // Guards the lists that the GUI thread changes.
    mutable QMutex m_listsMutex;
    QMutex m_sleepMutex;
    QWaitCondition m_wake;
};
