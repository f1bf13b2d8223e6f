#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

class UpgradeFirmwareThread;

// One batch of firmware upgrades: printers queued in serial-number order, at
// most threadCount senders at once, each finished sender starting the next
// queued printer. Lives on the GUI thread.
class UpgradeScheduler : public QObject
{
    Q_OBJECT
public:
    static constexpr int MaxThreadCount = 8;

    explicit UpgradeScheduler(QObject* parent = nullptr);
    ~UpgradeScheduler() override;

    // "PRINTNUM/MaxSenders" of print.ini, else the logical processors; 1 ... 8.
    static int threadCountFor(const QString& iniPath);
    // "PRINTNUM/SenderTimeOutMinutes" of print.ini, else 60 minutes.
    static int senderTimeoutMsFor(const QString& iniPath);
    // Both of the above from one reading of print.ini.
    void configureFrom(const QString& iniPath);

    void setThreadCount(int count);
    int threadCount() const { return m_threadCount; }
    void setSenderTimeoutMs(int ms) { m_senderTimeoutMs = ms; }
    int senderTimeoutMs() const { return m_senderTimeoutMs; }
    void setSenderDir(const QString& dir) { m_senderDir = dir; }
    // Read before every start: true stops the batch from starting anyone else.
    void setCancelRequested(std::function<bool()> cancelRequested);
    // Serial number → device path of an attached USB printer; runs on a worker's thread.
    void setDevicePathLookup(std::function<QString(const QString&)> lookup);
    // Status polling of one printer, paused while its sender runs.
    void setPollingControl(std::function<void(const QString&)> pause, std::function<void(const QString&)> resume);

    // Adds printers (serial number → "USB" or the IPv4 address).
    void enqueue(const QMap<QString, QString>& printers);
    QStringList queued() const { return m_queue.keys(); }
    int runningCount() const { return m_running.size(); }
    bool isUpgrading() const { return m_upgrading; }
    bool isIdle() const { return m_queue.isEmpty() && m_running.isEmpty(); }

    // Starts up to threadCount senders.
    void start();
    // No queued printer starts any more; running senders finish.
    void cancel();

signals:
    void senderStarted(const QString& serialNumber);
    // strAttribute is "strUpgradeState", code the sender's exit code (0: sent).
    void senderFinished(const QString& serialNumber, const QString& strAttribute, int code);
    // Printers dropped from the queue by a cancel.
    void dropped(const QStringList& serialNumbers);
    // The queue is empty and no sender runs any more.
    void batchFinished();

private slots:
    void UpgradeFinished();

private:
    bool cancelRequested() const;
    void startNext();
    void dropQueue();

    int m_threadCount = MaxThreadCount;
    int m_senderTimeoutMs = 0;
    QString m_senderDir;
    bool m_upgrading = false;
    bool m_cancelled = false;
    QMap<QString, QString> m_queue;
    QSet<UpgradeFirmwareThread*> m_running;
    std::function<bool()> m_cancelRequested;
    std::function<QString(const QString&)> m_devicePathLookup;
    std::function<void(const QString&)> m_pausePolling;
    std::function<void(const QString&)> m_resumePolling;
};
