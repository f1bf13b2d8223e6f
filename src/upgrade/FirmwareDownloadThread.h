#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

class PostRequestFW;

// Downloads the firmware files of a batch, one after the other, on a thread
// of its own: the upgrade service client blocks whoever calls it.
class FirmwareDownloadThread : public QThread
{
    Q_OBJECT
public:
    struct Download
    {
        QString fileName;
        QString url;
        QString md5;
    };

    explicit FirmwareDownloadThread(const QList<Download>& downloads, QObject* parent = nullptr);
    ~FirmwareDownloadThread() override;

    // From any thread: aborts the running download; the rest are not tried.
    void cancel();
    bool isCancelled() const { return m_cancelled; }
    // After the run: the files that are not in place and verified.
    QStringList failedFiles() const;

signals:
    void downloadProgress(QString fileName, double percent);

protected:
    void run() override;

private:
    const QList<Download> m_downloads;
    std::atomic<bool> m_cancelled{false};
    mutable QMutex m_mutex; // guards the two members below
    PostRequestFW* m_client = nullptr;
    QStringList m_failed;
};
