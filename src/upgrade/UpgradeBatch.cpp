/*
 * Carries one upgrade batch from the chosen printers to the scheduler. Either the senders start at
 * once, or a download thread fetches the firmware first, and any printer whose file is not in
 * place afterwards is stored as failed and dropped. The queue (serial number to connection) is
 * handed to the scheduler in one piece and then cleared. m_cancelled reaches the scheduler through
 * its cancel callback, and each early exit emits batchFinished itself, so the owner hears the end
 * even when no sender starts.
 */
#include "UpgradeBatch.h"

#include "AppConfig.h"
#include "PrinterRegistry.h"
#include "RegistryFile.h"
#include "UpgradeFirmwareThread.h"
#include "UpgradeResultReport.h"
#include "UpgradeScheduler.h"
#include "UpgradeState.h"

#include <QDebug>
#include <QFileInfo>
#include <QThreadPool>

UpgradeBatch::UpgradeBatch(PrinterRegistry* registry, QObject* parent)
    : QObject(parent), m_registry(registry), m_scheduler(new UpgradeScheduler(this))
{
    // The sender count and timeout are read from the registry's ini file once, when the batch is
    // made.
    m_scheduler->configureFrom(registry->iniPath());
    m_scheduler->setSenderDir(AppConfig::instance().appDir());
    m_scheduler->setCancelRequested([this] { return m_cancelled; });
    // Each sender's result is written to the registry under the attribute the worker names, so the
    // stored state follows the exit code.
    connect(
        m_scheduler, &UpgradeScheduler::senderFinished, this,
        [this](const QString& sn, const QString& key, int code) { m_registry->set_UpgradeState_SLOT(sn, key, code); });
    connect(m_scheduler, &UpgradeScheduler::batchFinished, this, &UpgradeBatch::batchFinished);
}

UpgradeBatch::~UpgradeBatch()
{
    if (m_downloads)
        m_downloads->cancel();
}

// A printer is chosen only when its stored state parses as a decimal integer equal to Upgradable
// and its serial number is ticked; a state such as "abc" or an unticked serial skips it. Groups
// are read from 1 to the registry's printer count, and a missing ini file gives an empty map.
QMap<QString, QString> UpgradeBatch::upgradablePrinters(const QString& iniPath, const QStringList& ticked)
{
    QMap<QString, QString> printers;
    if (!RegistryFile::exists(iniPath))
        return printers;
    const auto settings = RegistryFile::open(iniPath);
    const int count = RegistryFile::printerCount(*settings);
    for (int m = 1; m <= count; ++m) {
        settings->beginGroup(PrinterRegistry::groupName(m));
        bool isNumber = false;
        const int state = settings->value(QStringLiteral("strUpgradeState")).toString().toInt(&isNumber, 10);
        const QString serial = settings->value(QStringLiteral("strPrintSN")).toString();
        if (isNumber && state == UpgradeState::Upgradable && ticked.contains(serial))
            printers.insert(serial, settings->value(QStringLiteral("strPrintConnect")).toString());
        settings->endGroup();
    }
    return printers;
}

void UpgradeBatch::setQueue(const QMap<QString, QString>& printers)
{
    m_queue = printers;
}

void UpgradeBatch::startWithEmbeddedFirmware()
{
    startSenders();
}

void UpgradeBatch::startAfterDownloads(const QList<FirmwareDownloadThread::Download>& downloads)
{
    if (m_cancelled) {
        emit batchFinished();
        return;
    }
    // The thread is parented to the batch and held by a QPointer, so isDownloading() and the
    // destructor see null once it is gone.
    m_downloads = new FirmwareDownloadThread(downloads, this);
    connect(m_downloads, &QThread::finished, this, &UpgradeBatch::onDownloadsFinished);
    emit downloadsStarted();
    m_downloads->start();
}

void UpgradeBatch::onDownloadsFinished()
{
    const QStringList failedFiles = m_downloads->failedFiles();
    // deleteLater because this slot runs from the thread's own finished signal; the pointer is
    // cleared at once so isDownloading() turns false.
    m_downloads->deleteLater();
    m_downloads.clear();
    if (m_cancelled) {
        emit batchFinished();
        return;
    }
    // A printer can go only when its file is in place: downloaded now, or
    // verified by an earlier download (quillon checks its digest again).
    const QString appDir = AppConfig::instance().appDir();
    QStringList unavailable;
    const auto settings = RegistryFile::open(m_registry->iniPath());
    const int count = RegistryFile::printerCount(*settings);
    // Serial number to the file name the registry recorded for that printer; a duplicate serial
    // keeps the later group's name.
    QMap<QString, QString> fileOf;
    for (int m = 1; m <= count; ++m) {
        settings->beginGroup(PrinterRegistry::groupName(m));
        fileOf.insert(settings->value(QStringLiteral("strPrintSN")).toString(),
                      settings->value(QStringLiteral("LatestFWName")).toString());
        settings->endGroup();
    }
    for (auto it = m_queue.cbegin(); it != m_queue.cend(); ++it) {
        const QString file = fileOf.value(it.key());
        // A printer is dropped when its LatestFWName is empty, when that file is in the failure
        // list, or when appDir/name is not a regular file.
        if (file.isEmpty() || failedFiles.contains(file) || !QFileInfo(appDir + "/" + file).isFile())
            unavailable.append(it.key());
    }
    if (!unavailable.isEmpty()) {
        qWarning() << "no firmware for" << unavailable;
        for (const QString& serial : qAsConst(unavailable))
            m_queue.remove(serial);
        // Stored with a negative code, so these printers show as failed instead of staying
        // Upgradable.
        failPrinters(unavailable, UpgradeFirmwareThread::FirmwareUnavailable);
        emit firmwareUnavailable(unavailable);
    }
    startSenders();
}

void UpgradeBatch::startSenders()
{
    if (m_cancelled || m_queue.isEmpty()) {
        emit batchFinished();
        return;
    }
    emit sendersStarting();
    m_scheduler->enqueue(m_queue);
    // Cleared so queued() reports nothing once the printers belong to the scheduler.
    m_queue.clear();
    m_scheduler->start();
}

void UpgradeBatch::failPrinters(const QStringList& serialNumbers, int code)
{
    for (const QString& serial : serialNumbers)
        m_registry->set_UpgradeState_SLOT(serial, QStringLiteral("strUpgradeState"), code);
}

void UpgradeBatch::cancel()
{
    // The flag is set first so that onDownloadsFinished, which runs after the aborted thread ends,
    // sees the cancel and starts no senders.
    m_cancelled = true;
    if (m_downloads)
        m_downloads->cancel();
    m_scheduler->cancel();
}

void UpgradeBatch::sendUpgradeResult(const QString& token, int num)
{
    qDebug() << "send upgrade result" << num;
    // Without a token nothing is reported and no pool task is queued.
    if (token.isEmpty()) {
        qDebug() << "token is empty";
        return;
    }
    // The report makes its own client on the pool thread and waits there.
    QThreadPool::globalInstance()->start([token, num] { UpgradeResultReport::send(token, num); });
}
