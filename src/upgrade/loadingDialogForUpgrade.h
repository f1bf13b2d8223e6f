#pragma once

#include "TaskDialog.h"

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTimer;

// The modal progress dialog of a batch upgrade. Its one-second timer drives
// the later stages: it follows the senders, waits for the upgraded printers
// to come back, reports each printer's result and ends the batch.
class loadingDialogForUpgrade : public TaskDialog
{
    Q_OBJECT
public:
    enum Stage
    {
        Downloading = 0,
        Idle = 1,
        Upgrading = 2,
        WaitingForResults = 3,
    };

    static constexpr int DefaultTimeOutSeconds = 600;

    // results: the main view's map serial number → came back upgraded; emptied here.
    loadingDialogForUpgrade(QWidget* parent, QMap<QString, bool>& results, const QString& iniPath);
    ~loadingDialogForUpgrade() override;

    void setTimerType(int stage);
    int timerType() const { return m_stage; }
    void setElapsedSeconds(int seconds) { m_elapsed = seconds; }
    int elapsedSeconds() const { return m_elapsed; }
    void setTotal(int total);
    int total() const { return m_total; }
    int done() const { return m_done; }
    // A printer whose sender starts joins the batch's serial list.
    void appendSerial(const QString& serialNumber);
    QStringList serials() const { return m_serials; }
    // Printers that took their image and are awaited back from their restart.
    QStringList awaited() const { return m_restarting; }
    // Printers waiting for a free sender.
    void setQueued(const QStringList& serialNumbers);
    // Printers that leave the batch without being sent to (cancel, no firmware).
    void markNotSent(const QStringList& serialNumbers, const QString& reason);
    // Whether the scheduler has nothing queued and no sender running.
    void setBatchIdle(bool idle);
    bool isCancelling() const { return m_cancelling; }
    void startTimer();

    QString messageText() const;
    // Row text of a printer, empty when it has no row.
    QString rowText(const QString& serialNumber) const;

signals:
    void set_LoadingFinish_SIGNAL(bool bChoose);
    void set_Reboot_Finish_SIGNAL();
    void get_new_status_SIGNAL(bool flag);
    void set_new_SNs_SIGNAL(QStringList SNs);
    void send_upgrade_result(QString token, int num);
    // The user confirmed a cancel while printers were being upgraded.
    void cancelConfirmed();

public slots:
    void on_pbCancel_clicked();
    void set_TimerTimeOut_SLOT();
    // A sender ended with this exit code (0: image sent).
    void setSenderResult(const QString& serialNumber, int code);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;

private:
    struct PrinterRecord
    {
        int state = -1;
        int percent = -1;
        QString token;
    };

    QMap<QString, PrinterRecord> readRegistry(int* count, int* timeOut) const;
    void showSendingPercents(const QMap<QString, PrinterRecord>& records);
    void tickUpgrading();
    void tickWaiting();
    void finish();
    void showStageText();
    void setRow(const QString& serialNumber, const QString& text);
    void leaveBatch(const QString& serialNumber, const QString& text);

    QMap<QString, bool>& m_results;
    const QString m_iniPath;
    QTimer* m_timer;
    QLabel* m_message;
    QListWidget* m_list;
    QPushButton* m_cancelButton;
    int m_stage = Idle;
    int m_elapsed = 0;
    int m_total = 0;
    int m_done = 0;
    bool m_cancelling = false;
    bool m_finished = false;
    bool m_batchIdle = false;
    QStringList m_serials;
    QSet<QString> m_sending;
    // Sent their image: awaited back from their restart.
    QStringList m_restarting;
    QMap<QString, QListWidgetItem*> m_rows;
};
