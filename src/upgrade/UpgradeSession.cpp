/*
 * Drives one upgrade from the button press to the closing of the progress dialog. begin() asks for
 * confirmation, picks the ticked Upgradable printers and checks that firmware is embedded or
 * detection has run. It then creates the dimming mask, the progress dialog and an UpgradeBatch,
 * and wire() links them. Batch and scheduler signals update the dialog, the dialog's cancel and
 * finish signals cancel the batch, and its last signal leads to onDialogClosed(), which frees
 * mask, dialog and batch and clears the pointers.
 */
#include "UpgradeSession.h"

#include "CustomMsgBoxDlg.h"
#include "DimmingMask.h"
#include "FirmwareDetection.h"
#include "PrinterRegistry.h"
#include "UpgradeBatch.h"
#include "UpgradeScheduler.h"
#include "UpgradeState.h"
#include "loadingDialogForUpgrade.h"

#include <QDebug>
#include <QWidget>

UpgradeSession::UpgradeSession(QWidget* window, PrinterRegistry* registry, FirmwareDetection* detection,
                               QObject* parent)
    : QObject(parent), m_window(window), m_registry(registry), m_detection(detection)
{
}

UpgradeSession::~UpgradeSession()
{
    // Frees a dialog or mask still open when the session goes away; after onDialogClosed both
    // pointers are already null.
    delete m_dialog;
    delete m_mask;
}

void UpgradeSession::setPollingControl(std::function<void(const QString&)> pause,
                                       std::function<void(const QString&)> resume)
{
    m_pausePolling = std::move(pause);
    m_resumePolling = std::move(resume);
}

bool UpgradeSession::ask(int type, const QString& text)
{
    CustomMsgBoxDlg box(m_window, type, text);
    // exec() blocks in a nested event loop; only a result of 1 counts as yes.
    return box.exec() == 1;
}

void UpgradeSession::tell(const QString& text)
{
    // Not modal to the batch: the dialog's timer keeps running behind it.
    auto* box = new CustomMsgBoxDlg(m_dialog ? static_cast<QWidget*>(m_dialog) : m_window, 1, text);
    // The progress dialog, when present, is the parent, so the message stays above it; the box is
    // freed once it is answered.
    box->setAttribute(Qt::WA_DeleteOnClose);
    connect(box, &QDialog::finished, box, &QObject::deleteLater);
    box->open();
}

bool UpgradeSession::begin(const QStringList& ticked)
{
    qDebug() << "mainView::on_pbUpgrade_clicked";
    // Only one upgrade at a time; a second click while one is active does nothing.
    if (isActive())
        return false;
    const QString head = QStringLiteral("<div style='color: #272727; font-size: 14px; font-weight: 500; '>%1</div>");
    const QString item = QStringLiteral("<tr><td style='vertical-align: top; padding-right: 6px;'>%1.</td>"
                                        "<td style='color: #272727; font-size: 14px;'>%2</td></tr>");
    const QString precautions =
        head.arg(tr("Upgrade precautions:")) + QStringLiteral("<table>") +
        item.arg(1).arg(tr("Do not disconnect the power during the upgrade, and ensure the computer and printer are "
                           "in wake-up state.")) +
        item.arg(2).arg(tr("The upgrade duration is affected by the computer processing speed and network speed, "
                           "please wait patiently;")) +
        QStringLiteral("</table>");
    // Declining ends here, before anything is created.
    if (!ask(2, precautions))
        return false;
    qDebug() << "Clicked Accepted";

    const QMap<QString, QString> queue = UpgradeBatch::upgradablePrinters(m_registry->iniPath(), ticked);
    if (queue.isEmpty()) {
        qDebug() << "m_listPrinterMonitor.count() == 0";
        ask(1, tr("No printers need updating"));
        return false;
    }
    // Without embedded firmware the download list comes from the detection, so it must have run at
    // least once.
    if (!m_embedded && (!m_detection || !m_detection->hasRun())) {
        ask(1, tr("Please detect the firmware first"));
        return false;
    }

    // Mask, dialog and batch are created only after every check has passed, so a refused begin()
    // leaves nothing behind.
    emit upgradeRunning(true);
    m_mask = new DimmingMask(m_window);
    m_mask->showOverWindow();
    m_dialog = new loadingDialogForUpgrade(m_window, m_results, m_registry->iniPath());
    m_batch = new UpgradeBatch(m_registry, this);
    // Polling control has to reach the scheduler before the batch can start any sender.
    m_batch->scheduler()->setPollingControl(m_pausePolling, m_resumePolling);
    m_batch->setQueue(queue);
    // wire() runs before either start, so a batchFinished emitted at once for an empty or
    // cancelled batch still reaches the dialog.
    wire();
    m_dialog->setTotal(queue.size());
    m_dialog->setQueued(queue.keys());
    m_dialog->setModal(true);
    m_dialog->show();
    m_dialog->startTimer();

    if (m_embedded)
        m_batch->startWithEmbeddedFirmware();
    else
        m_batch->startAfterDownloads(m_detection->downloads());
    return true;
}

void UpgradeSession::wire()
{
    // The lambdas capture these local copies; each connection has the dialog or the batch as
    // context and is dropped when that object is deleted.
    loadingDialogForUpgrade* dialog = m_dialog;
    UpgradeBatch* batch = m_batch;
    UpgradeScheduler* scheduler = batch->scheduler();

    connect(batch, &UpgradeBatch::downloadsStarted, dialog,
            [dialog] { dialog->setTimerType(loadingDialogForUpgrade::Downloading); });
    connect(batch, &UpgradeBatch::sendersStarting, dialog, [dialog] {
        dialog->setTimerType(loadingDialogForUpgrade::Upgrading);
        dialog->setElapsedSeconds(0);
    });
    connect(scheduler, &UpgradeScheduler::senderStarted, dialog, [dialog](const QString& sn) {
        // The elapsed time restarts with each started sender.
        dialog->setElapsedSeconds(0);
        dialog->appendSerial(sn);
    });
    connect(scheduler, &UpgradeScheduler::senderFinished, dialog,
            [dialog](const QString& sn, const QString&, int code) {
                dialog->setSenderResult(sn, code);
                // Only a sent image (code 0) moves the dialog on to waiting for the printer's
                // result; a failure keeps the current stage.
                if (code == 0) {
                    dialog->setTimerType(loadingDialogForUpgrade::WaitingForResults);
                    dialog->setElapsedSeconds(0);
                }
            });
    connect(scheduler, &UpgradeScheduler::dropped, dialog,
            [dialog](const QStringList& sns) { dialog->markNotSent(sns, tr("Cancelled")); });
    connect(batch, &UpgradeBatch::firmwareUnavailable, this, [this, dialog](const QStringList& sns) {
        dialog->markNotSent(sns, UpgradeState::displayText(UpgradeState::UpgradeFailed));
        tell(CustomMsgBoxDlg::plainText(
            tr("No firmware could be downloaded for these printers: %1").arg(sns.join(", "))));
    });
    connect(batch, &UpgradeBatch::batchFinished, dialog, [dialog] {
        // Tells the dialog that no further sender will start.
        dialog->setBatchIdle(true);
        // Nothing was sent: the stage-2 rule ends the dialog on its next tick.
        if (dialog->timerType() == loadingDialogForUpgrade::Downloading ||
            dialog->timerType() == loadingDialogForUpgrade::Idle)
            dialog->setTimerType(loadingDialogForUpgrade::Upgrading);
    });

    // A confirmed cancel and the dialog's finish both stop further senders; running ones go on.
    connect(dialog, &loadingDialogForUpgrade::cancelConfirmed, batch, &UpgradeBatch::cancel);
    connect(dialog, &loadingDialogForUpgrade::set_LoadingFinish_SIGNAL, batch, [batch](bool) { batch->cancel(); });
    connect(dialog, &loadingDialogForUpgrade::get_new_status_SIGNAL, this, &UpgradeSession::collectResults);
    connect(dialog, &loadingDialogForUpgrade::set_new_SNs_SIGNAL, this, &UpgradeSession::awaitedPrinters);
    // Queued, so the report is handed to the pool after the dialog's current handler has returned.
    connect(dialog, &loadingDialogForUpgrade::send_upgrade_result, this, &UpgradeBatch::sendUpgradeResult,
            Qt::QueuedConnection);
    // Queued, so onDialogClosed runs only after the dialog's emitting code has returned.
    connect(dialog, &loadingDialogForUpgrade::set_Reboot_Finish_SIGNAL, this, &UpgradeSession::onDialogClosed,
            Qt::QueuedConnection);
}

void UpgradeSession::setResult(const QString& serialNumber, bool upgraded)
{
    // A report about a printer that has not taken its image yet says nothing
    // about the upgrade.
    if (m_dialog && m_dialog->awaited().contains(serialNumber))
        m_results.insert(serialNumber, upgraded);
}

void UpgradeSession::onDialogClosed()
{
    // Closed from its own close event: deleted once that has returned.
    if (m_dialog)
        m_dialog->deleteLater();
    if (m_mask)
        m_mask->deleteLater();
    // Senders still running go on; the batch is freed when they have ended.
    if (m_batch) {
        UpgradeBatch* batch = m_batch;
        // An idle scheduler will not emit batchFinished again, so the batch is freed now instead
        // of waiting for that signal.
        if (batch->scheduler()->isIdle())
            batch->deleteLater();
        else
            connect(batch, &UpgradeBatch::batchFinished, batch, &QObject::deleteLater);
    }
    // With the pointers cleared, later setResult calls and the destructor leave alone the objects
    // already handed to deleteLater.
    m_dialog.clear();
    m_mask.clear();
    m_batch.clear();
    // Matches the upgradeRunning(true) sent in begin().
    emit upgradeRunning(false);
}
