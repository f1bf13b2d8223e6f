/*
 * Downloads the listed firmware files one after another inside run(), through a client that lives
 * only on run()'s stack. Other threads use cancel() and failedFiles(): the mutex guards the
 * published client pointer and the failure list, and the atomic flag makes the loop skip the
 * remaining entries.
 */
#include "FirmwareDownloadThread.h"

#include "PostRequestFW.h"

#include <QDebug>
#include <QMutexLocker>

FirmwareDownloadThread::FirmwareDownloadThread(const QList<Download>& downloads, QObject* parent)
    : QThread(parent), m_downloads(downloads)
{
}

FirmwareDownloadThread::~FirmwareDownloadThread()
{
    cancel();
    wait();
}

void FirmwareDownloadThread::cancel()
{
    m_cancelled = true;
    QMutexLocker lock(&m_mutex);
    if (m_client)
        m_client->cancelRequests();
}

QStringList FirmwareDownloadThread::failedFiles() const
{
    QMutexLocker lock(&m_mutex);
    return m_failed;
}

void FirmwareDownloadThread::run()
{
    PostRequestFW client;
    {
        QMutexLocker lock(&m_mutex);
        m_client = &client;
        m_failed.clear();
    }
    // A cancel that came before the client was published found no client to stop, so the flag is
    // checked again here.
    if (m_cancelled)
        client.cancelRequests();
    for (const Download& download : m_downloads) {
        bool ok = false;
        if (!m_cancelled) {
            client.setDownloadFileName(download.fileName);
            const QString name = download.fileName;
            const auto progress = connect(&client, &PostRequestFW::downloadProgressChanged, this,
                                          [this, name](double percent) { emit downloadProgress(name, percent); });
            ok = client.downloadFirmware(download.url, download.md5);
            disconnect(progress);
        }
        // Skipped entries count as failed too, so after a cancel every remaining file is in the
        // failure list.
        if (!ok) {
            qWarning() << "firmware download failed:" << download.fileName;
            QMutexLocker lock(&m_mutex);
            m_failed.append(download.fileName);
        }
    }
    QMutexLocker lock(&m_mutex);
    m_client = nullptr;
}
