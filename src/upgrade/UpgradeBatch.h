#pragma once

#include "FirmwareDownloadThread.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class PrinterRegistry;
class UpgradeScheduler;

// One upgrade batch from the Upgrade button to its end: which ticked
// printers take part, the firmware downloads when the program carries none,
// the senders, and the printers' stored results.
class UpgradeBatch : public QObject
{
    Q_OBJECT
public:
    UpgradeBatch(PrinterRegistry* registry, QObject* parent = nullptr);
    ~UpgradeBatch() override;

    // Ticked printers stored "Upgradable": serial number → "strPrintConnect".
    static QMap<QString, QString> upgradablePrinters(const QString& iniPath, const QStringList& ticked);

    UpgradeScheduler* scheduler() const { return m_scheduler; }
    void setQueue(const QMap<QString, QString>& printers);
    QStringList queued() const { return m_queue.keys(); }

    // The program carries the firmware: the senders start at once.
    void startWithEmbeddedFirmware();
    // Each printer's "LatestFWName" must be downloaded (or already lie in the
    // application folder) before its sender starts.
    void startAfterDownloads(const QList<FirmwareDownloadThread::Download>& downloads);
    bool isDownloading() const { return m_downloads != nullptr; }
    // A confirmed cancel: no queued printer starts, a download is aborted,
    // running senders finish.
    void cancel();
    bool isCancelled() const { return m_cancelled; }

    // Reports one printer's result to the upgrade service on a pool thread.
    static void sendUpgradeResult(const QString& token, int num);

signals:
    void downloadsStarted();
    // Printers whose firmware is not available; they are stored "Upgrade failed".
    void firmwareUnavailable(const QStringList& serialNumbers);
    void sendersStarting();
    void batchFinished();

private:
    void onDownloadsFinished();
    void startSenders();
    void failPrinters(const QStringList& serialNumbers, int code);

    PrinterRegistry* m_registry;
    UpgradeScheduler* m_scheduler;
    QMap<QString, QString> m_queue;
    QPointer<FirmwareDownloadThread> m_downloads;
    bool m_cancelled = false;
};
