#pragma once

#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class QTimer;

// Runs one quillon process for one printer and reports its result as the
// sender's exit code. Created without a parent on the GUI thread, so its
// slots and its timer run there while run() blocks on its own thread.
class UpgradeFirmwareThread : public QThread
{
    Q_OBJECT
public:
    // Results that no sender reported; all negative, so they store "Upgrade failed".
    enum NotSentCode
    {
        MissingArgument = -100, // empty address or serial number
        SenderMissing = -101,
        SenderNotStarted = -102,
        SenderCrashed = -103,
        SenderTimedOut = -104,
        FirmwareUnavailable = -105, // not downloaded, or not what the service announced
    };

    static constexpr int DefaultSenderTimeoutMinutes = 60;

    // Finds a USB printer's device path by its serial number; empty when no
    // attached printer reports it. Runs on the worker's thread.
    using DevicePathLookup = std::function<QString(const QString& serialNumber)>;

    UpgradeFirmwareThread(QObject* parent, bool isNetwork);
    ~UpgradeFirmwareThread() override;

    void setPrinterIp(const QString& printerIp);
    void setPrinterSN(const QString& printerSN);
    void setDevNum(const QString& devNum);
    // The folder that holds quillon; the application folder unless set.
    void setSenderDir(const QString& dir);
    void setSenderTimeoutMs(int ms);
    void setDevicePathLookup(DevicePathLookup lookup);

    bool isNetwork() const { return m_isNetwork; }
    QString printerIp() const { return m_printerIp; }
    QString printerSN() const { return m_printerSN; }
    QString devNum() const { return m_devNum; }

signals:
    void UpgradeState(QString SN, QString state);
    void set_LoopStop_SIGNAL();
    void set_UpdateState_SIGNAL(QString strSN, QString strAttribute, int intState);
    void set_UpdateProgressBar_SIGNAL(QString strSNTmp);

public slots:
    void set_UpgradeProgressBarTimeOut_SLOT();

protected:
    void run() override;

private:
    int runSender();

    const bool m_isNetwork;
    QTimer* m_progressTimer;
    // Written on the GUI thread before start(), read by run().
    QString m_printerIp;
    QString m_printerSN;
    QString m_devNum;
    QString m_senderDir;
    int m_senderTimeoutMs = DefaultSenderTimeoutMinutes * 60 * 1000;
    DevicePathLookup m_devicePathLookup;
};
