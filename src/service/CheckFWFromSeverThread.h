#pragma once

#include "ServiceRecords.h"

#include <QAtomicInt>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <memory>

class PostRequestFW;

// Asks the upgrade service, printer after printer, for the newest firmware of
// the listed printers, stores the answers in print.ini and collects the files
// to download. Every run ends with exactly one CHECK_FW_FINISHED.
class CheckFWFromSeverThread : public QThread
{
    Q_OBJECT
public:
    // One file to download: every printer offered it carries its name.
    struct DownloadEntry
    {
        QString fileName;
        QString url;
        QString md5;
    };

    // How the last run went. Each listed serial number counts once, in
    // offered, notOffered, failed or notAsked.
    struct RunCounts
    {
        int listed = 0;
        int asked = 0;
        int offered = 0;                 // new firmware and its download address
        int notOffered = 0;              // the service answered with a code other than 200
        int failed = 0;                  // no usable answer (network, time-out, bad body)
        int notAsked = 0;                // not in print.ini, no version, stopped, service unreachable
        bool serviceUnreachable = false; // the run stopped asking after repeated network failures
        int lastServiceCode = 0;
        QString lastServiceMessage; // "msg" of the last answer with a code other than 200
    };

    // Checks in a row without any HTTP answer after which a run gives up.
    static constexpr int kUnreachableLimit = 3;

    explicit CheckFWFromSeverThread(QObject* parent = nullptr);
    ~CheckFWFromSeverThread() override;

    void setPrinterSNList(const QStringList& serialNumbers);
    // From any thread: true ends the run after the running request, which is
    // cancelled.
    void setStop(bool stop);

    // File name → download URL, accumulated over the runs.
    QMap<QString, QString> downloadList() const;
    QList<DownloadEntry> downloadEntries() const;
    RunCounts runCounts() const;

    // "LatestFW<md5>.acl", or empty text when md5 is not 32 hex digits.
    static QString firmwareFileName(const QString& md5);

signals:
    void CHECK_FW_FINISHED(int nRet);
    // The TLS library is missing; connect it to whoever tells the user.
    void notSupportsSsl();

public slots:
    void onRequestNewFWFinished(GET_LATEST_VERSION_REPLY reply);
    void onRequestNewFWUrlFinished(GET_LATEST_VERSION_URL_REPLY reply);

protected:
    void run() override;

private:
    int finishRun(bool everyPrinterAnswered);
    // One rewrite of print.ini for a printer's check answer and, when there
    // is one, its download address.
    void storeAnswers(const GET_LATEST_VERSION_REPLY& check, const GET_LATEST_VERSION_URL_REPLY* address);

    QString m_iniPath;
    QStringList m_serialNumbers;
    int m_expectedAnswers = 0;
    int m_answers = 0;
    int m_lastCode = 0;
    QAtomicInt m_stop;
    QStringList m_md5List;
    std::unique_ptr<GET_LATEST_VERSION_REPLY> m_pendingCheck; // offered, its address not yet answered

    mutable QMutex m_mutex; // guards the members below, read from other threads
    std::unique_ptr<PostRequestFW> m_client;
    QMap<QString, DownloadEntry> m_downloads;
    RunCounts m_counts;
    QSet<QString> m_answered;
};
