/*
 * Runs a batch of per-printer upgrade workers from the GUI thread. enqueue() fills a map keyed by
 * serial number. start() launches workers until threadCount are running, and each worker's
 * finished signal removes it from the running set and starts the next queued printer, so the map's
 * key order decides who goes first. A cancel, from the scheduler's own flag or the owner's
 * callback, empties the queue and reports the dropped serials. batchFinished is emitted when queue
 * and running set are both empty, once per start, as guarded by m_upgrading.
 */
#include "UpgradeScheduler.h"

#include "RegistryFile.h"
#include "UpgradeFirmwareThread.h"
#include "UsbDevicePathFinder.h"

#include <QDebug>
#include <QSettings>
#include <QThread>

namespace {
const QString kUsbConnection = QStringLiteral("USB");
} // namespace

UpgradeScheduler::UpgradeScheduler(QObject* parent) : QObject(parent), m_devicePathLookup(&UsbDevicePathFinder::find)
{
    // Default before configureFrom: the logical processor count clamped to 1...8, so 16 cores give
    // 8 and a count below 1 gives 1.
    m_threadCount = qBound(1, QThread::idealThreadCount(), MaxThreadCount);
}

UpgradeScheduler::~UpgradeScheduler()
{
    // A worker blocks in its sender; its destructor waits for the end.
    for (UpgradeFirmwareThread* worker : qAsConst(m_running)) {
        // Disconnected first so a deleted worker's finished signal cannot reach a scheduler being
        // destroyed; delete then waits for the sender to end.
        worker->disconnect(this);
        delete worker;
    }
}

namespace {
// A setting of print.ini that counts only when positive; the fallback otherwise.
int positiveSetting(const QSettings* settings, const char* key, int fallback)
{
    if (!settings)
        return fallback;
    const int configured = RegistryFile::readInt(*settings, QLatin1String(key));
    // Zero or negative values fall back, so SenderTimeOutMinutes=0 gives the 60-minute default.
    return configured > 0 ? configured : fallback;
}

std::unique_ptr<QSettings> openIfPresent(const QString& iniPath)
{
    return RegistryFile::exists(iniPath) ? RegistryFile::open(iniPath) : nullptr;
}

int threadCountIn(const QSettings* settings)
{
    return qBound(1, positiveSetting(settings, "PRINTNUM/MaxSenders", QThread::idealThreadCount()),
                  UpgradeScheduler::MaxThreadCount);
}

int senderTimeoutMsIn(const QSettings* settings)
{
    // Minutes to milliseconds: the default 60 gives 3,600,000 ms.
    return positiveSetting(settings, "PRINTNUM/SenderTimeOutMinutes",
                           UpgradeFirmwareThread::DefaultSenderTimeoutMinutes) *
           60 * 1000;
}
} // namespace

int UpgradeScheduler::threadCountFor(const QString& iniPath)
{
    // A missing ini file passes null, which makes both settings use their fallbacks.
    return threadCountIn(openIfPresent(iniPath).get());
}

int UpgradeScheduler::senderTimeoutMsFor(const QString& iniPath)
{
    return senderTimeoutMsIn(openIfPresent(iniPath).get());
}

void UpgradeScheduler::configureFrom(const QString& iniPath)
{
    const auto settings = openIfPresent(iniPath);
    setThreadCount(threadCountIn(settings.get()));
    setSenderTimeoutMs(senderTimeoutMsIn(settings.get()));
}

void UpgradeScheduler::setThreadCount(int count)
{
    m_threadCount = qBound(1, count, MaxThreadCount);
}

void UpgradeScheduler::setCancelRequested(std::function<bool()> cancelRequested)
{
    m_cancelRequested = std::move(cancelRequested);
}

void UpgradeScheduler::setDevicePathLookup(std::function<QString(const QString&)> lookup)
{
    m_devicePathLookup = std::move(lookup);
}

void UpgradeScheduler::setPollingControl(std::function<void(const QString&)> pause,
                                         std::function<void(const QString&)> resume)
{
    m_pausePolling = std::move(pause);
    m_resumePolling = std::move(resume);
}

void UpgradeScheduler::enqueue(const QMap<QString, QString>& printers)
{
    for (auto it = printers.cbegin(); it != printers.cend(); ++it)
        m_queue.insert(it.key(), it.value());
}

bool UpgradeScheduler::cancelRequested() const
{
    // Either a cancel() on the scheduler or the owner's callback stops further starts.
    return m_cancelled || (m_cancelRequested && m_cancelRequested());
}

void UpgradeScheduler::start()
{
    // A new start clears an earlier cancel, so the same scheduler can run another batch.
    m_cancelled = false;
    m_upgrading = true;
    const int count = qMin(m_threadCount, m_queue.size());
    qDebug() << "threadCount" << count;
    // With threadCount 4 and 6 queued printers, 4 workers start now and the other 2 start as
    // workers finish.
    while (m_running.size() < m_threadCount && !m_queue.isEmpty()) {
        if (cancelRequested()) {
            dropQueue();
            break;
        }
        startNext();
    }
    // Covers an empty queue or a cancel before anything started: no worker will finish to report
    // the end, so it is reported here.
    if (isIdle()) {
        m_upgrading = false;
        emit batchFinished();
    }
}

void UpgradeScheduler::cancel()
{
    m_cancelled = true;
    dropQueue();
    // With workers still running, batchFinished comes from UpgradeFinished once the last one ends.
    if (m_running.isEmpty() && m_upgrading) {
        m_upgrading = false;
        emit batchFinished();
    }
}

void UpgradeScheduler::dropQueue()
{
    // Nothing is emitted for an empty queue, so repeated cancels report each serial only once.
    if (m_queue.isEmpty())
        return;
    const QStringList serials = m_queue.keys();
    m_queue.clear();
    qInfo() << "upgrade cancelled before start:" << serials;
    emit dropped(serials);
}

void UpgradeScheduler::startNext()
{
    // QMap keeps its keys sorted, so the smallest serial number starts first.
    const QString serial = m_queue.firstKey();
    const QString connection = m_queue.take(serial);
    // Any connection other than the literal "USB" is treated as a network address.
    auto* worker = new UpgradeFirmwareThread(nullptr, connection != kUsbConnection);
    qDebug() << "New Class UpgradeFirmwareThread success";
    worker->setPrinterSN(serial);
    qDebug() << "New Class UpgradeFirmwareThread SN =" << serial;
    qDebug() << "New Class UpgradeFirmwareThread IP =" << connection;
    // This printer's polling pauses before its worker runs and resumes when its result arrives.
    if (m_pausePolling)
        m_pausePolling(serial);
    worker->setPrinterIp(connection);
    worker->setSenderDir(m_senderDir);
    worker->setSenderTimeoutMs(m_senderTimeoutMs);
    if (connection == kUsbConnection && m_devicePathLookup)
        worker->setDevicePathLookup(m_devicePathLookup);

    connect(worker, &QThread::finished, this, &UpgradeScheduler::UpgradeFinished);
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    // run() emits this on the worker's thread before the thread ends, so the lambda runs queued
    // here and before UpgradeFinished for the same worker.
    connect(worker, &UpgradeFirmwareThread::set_UpdateState_SIGNAL, this,
            [this](const QString& sn, const QString& attribute, int code) {
                if (m_resumePolling)
                    m_resumePolling(sn);
                emit senderFinished(sn, attribute, code);
            });
    m_running.insert(worker);
    emit senderStarted(serial);
    worker->start();
}

void UpgradeScheduler::UpgradeFinished()
{
    qDebug() << "mainView::UpgradeFinished";
    // The finished worker is removed before the next start, which frees exactly one slot for one
    // replacement.
    m_running.remove(static_cast<UpgradeFirmwareThread*>(sender()));
    if (!m_queue.isEmpty()) {
        if (cancelRequested())
            dropQueue();
        else
            startNext();
    }
    // m_upgrading keeps batchFinished to a single emission per start, even after an early cancel.
    if (isIdle() && m_upgrading) {
        m_upgrading = false;
        qDebug() << "enable PushButton Upgrade";
        emit batchFinished();
    }
}
