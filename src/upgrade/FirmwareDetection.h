#pragma once

#include "CheckFWFromSeverThread.h"
#include "FirmwareDownloadThread.h"

#include <QObject>
#include <QStringList>

// One firmware detection for the ticked printers: runs the check worker,
// lets a cancelled run end by itself, and sums up what went wrong.
class FirmwareDetection : public QObject
{
    Q_OBJECT
public:
    explicit FirmwareDetection(QObject* parent = nullptr);
    ~FirmwareDetection() override;

    // False when a run is going on or the list is empty.
    bool start(const QStringList& serialNumbers);
    // Asks the running check to stop; finished still follows.
    void cancel();
    bool isRunning() const { return m_running; }
    bool hasRun() const { return m_hasRun; }
    // Every file offered so far, each once.
    QList<FirmwareDownloadThread::Download> downloads() const;

    // What the user is told about a run; empty when every printer was offered firmware.
    static QString summary(const CheckFWFromSeverThread::RunCounts& counts);

signals:
    // code: the check's finished code; summary: see summary().
    void finished(int code, const QString& summary);
    void notSupportsSsl();

private:
    void onWorkerFinished();
    void judgeFailedUpgradesAgain();

    CheckFWFromSeverThread* m_worker;
    QStringList m_serialNumbers;
    int m_code = 0;
    bool m_running = false;
    bool m_hasRun = false;
};
