/*
 * Runs one firmware check at a time on a CheckFWFromSeverThread worker. start hands the worker the
 * serial numbers, cancel only raises its stop flag, and the run counts as over when the thread
 * ends. At that point onWorkerFinished emits finished with the code the worker reported and a text
 * summary. When every printer got an answer, printers still marked UpgradeFailed in the ini file
 * are reset to NotDetected. The destructor stops the worker and waits for it.
 */
#include "FirmwareDetection.h"

#include "AppConfig.h"
#include "PrinterRegistry.h"
#include "RegistryFile.h"
#include "UpgradeState.h"

#include <QDebug>

FirmwareDetection::FirmwareDetection(QObject* parent) : QObject(parent), m_worker(new CheckFWFromSeverThread(this))
{
    // The code arrives before the thread has ended; the run is over only then.
    connect(m_worker, &CheckFWFromSeverThread::CHECK_FW_FINISHED, this, [this](int code) { m_code = code; });
    connect(m_worker, &QThread::finished, this, &FirmwareDetection::onWorkerFinished);
    connect(m_worker, &CheckFWFromSeverThread::notSupportsSsl, this, &FirmwareDetection::notSupportsSsl,
            Qt::QueuedConnection);
}

FirmwareDetection::~FirmwareDetection()
{
    m_worker->setStop(true);
    m_worker->wait();
}

bool FirmwareDetection::start(const QStringList& serialNumbers)
{
    // A second run while one is going, or an empty list, is refused with false, and no finished
    // signal comes from that call.
    if (m_running || serialNumbers.isEmpty())
        return false;
    m_serialNumbers = serialNumbers;
    // Cleared so that a run whose worker never reports a code ends with 0 rather than the previous
    // run's code.
    m_code = 0;
    m_running = true;
    m_worker->setPrinterSNList(serialNumbers);
    // Clears a stop flag that an earlier cancel left set.
    m_worker->setStop(false);
    m_worker->start();
    return true;
}

void FirmwareDetection::cancel()
{
    // The run ends, and finished is emitted, only when the thread itself ends.
    if (m_running)
        m_worker->setStop(true);
}

QList<FirmwareDownloadThread::Download> FirmwareDetection::downloads() const
{
    QList<FirmwareDownloadThread::Download> downloads;
    for (const auto& entry : m_worker->downloadEntries())
        downloads.append({entry.fileName, entry.url, entry.md5});
    return downloads;
}

void FirmwareDetection::onWorkerFinished()
{
    m_running = false;
    m_hasRun = true;
    const CheckFWFromSeverThread::RunCounts counts = m_worker->runCounts();
    // A single failed or unasked printer, or an unreachable service, skips the re-judging, so
    // failed states stay as stored.
    if (counts.failed == 0 && counts.notAsked == 0 && !counts.serviceUnreachable)
        judgeFailedUpgradesAgain();
    emit finished(m_code, summary(counts));
}

void FirmwareDetection::judgeFailedUpgradesAgain()
{
    // Every listed printer got its answer: one that failed an upgrade is
    // judged again from its versions, so it can be retried.
    const QString iniPath = AppConfig::instance().iniPath();
    const QStringList serials = m_serialNumbers;
    RegistryFile::update(iniPath, [&serials](QSettings& settings) {
        bool changed = false;
        const int count = RegistryFile::printerCount(settings);
        // Printer groups are numbered from 1 up to the stored count.
        for (int m = 1; m <= count; ++m) {
            settings.beginGroup(PrinterRegistry::groupName(m));
            if (serials.contains(settings.value(QStringLiteral("strPrintSN")).toString()) &&
                settings.value(QStringLiteral("strUpgradeState")).toString() ==
                    QString::number(UpgradeState::UpgradeFailed)) {
                settings.setValue(QStringLiteral("strUpgradeState"), UpgradeState::NotDetected);
                changed = true;
            }
            settings.endGroup();
        }
        return changed;
    });
}

QString FirmwareDetection::summary(const CheckFWFromSeverThread::RunCounts& counts)
{
    QStringList lines;
    // With 2 failed and 1 not asked, the message reports 3 printer(s).
    const int unanswered = counts.failed + counts.notAsked;
    if (counts.serviceUnreachable || unanswered > 0)
        lines << tr("The upgrade service could not be reached for %1 printer(s).").arg(unanswered);
    if (counts.notOffered > 0) {
        // 204: the printer already runs the newest firmware.
        if (counts.lastServiceCode == 204)
            lines << tr("%1 printer(s) have no newer firmware.").arg(counts.notOffered);
        else
            lines << tr("The upgrade service refused %1 printer(s): %2")
                         .arg(counts.notOffered)
                         .arg(counts.lastServiceMessage);
    }
    // Empty when nothing was unanswered or refused.
    return lines.join('\n');
}
