/*
 * Shows a batch upgrade's modal progress, with one list row per printer, and decides when the
 * batch is over. The owner sets the stage, the total and the batch-idle flag, and reports senders
 * through appendSerial, setQueued, markNotSent and setSenderResult. Each second the timer rereads
 * the ini file at m_iniPath for send percentages and tokens; while waiting, it matches the shared
 * results map against printers that took their image. m_serials holds the batch, m_sending the
 * active senders and m_restarting those awaited back. finish sets the flag that closeEvent and
 * reject require, so no close request or reject ends the dialog before it.
 */
#include "loadingDialogForUpgrade.h"

#include "BusySpinner.h"
#include "CustomMsgBoxDlg.h"
#include "DialogFrame.h"
#include "RegistryFile.h"
#include "UpgradeState.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

loadingDialogForUpgrade::loadingDialogForUpgrade(QWidget* parent, QMap<QString, bool>& results, const QString& iniPath)
    : TaskDialog(parent), m_results(results), m_iniPath(iniPath), m_timer(new QTimer(this))
{
    // The map belongs to the caller and is shared by reference, so results left from an earlier
    // batch are dropped here; otherwise they could be taken as this batch's.
    m_results.clear();
    setWindowTitle(tr("Upgrade progress"));
    setAccessibleName(tr("Upgrade progress"));
    setModal(true);

    auto* frame = new DialogFrame(this);
    frame->closeButton()->hide();
    auto* spinner = new BusySpinner(frame);
    m_message = new QLabel(frame);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_list = new QListWidget(frame);
    m_list->setAccessibleName(tr("Printers of this upgrade"));
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_cancelButton = new QPushButton(tr("Cancel"), frame);
    m_cancelButton->setAutoDefault(false);
    connect(m_cancelButton, &QPushButton::clicked, this, &loadingDialogForUpgrade::on_pbCancel_clicked);

    frame->contentLayout()->addWidget(spinner, 0, Qt::AlignHCenter);
    frame->contentLayout()->addWidget(m_message);
    frame->contentLayout()->addWidget(m_list, 1);
    frame->contentLayout()->addWidget(m_cancelButton, 0, Qt::AlignHCenter);

    // Each tick adds one to m_elapsed, so the wait time-out read from the registry counts in
    // seconds.
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &loadingDialogForUpgrade::set_TimerTimeOut_SLOT);
    resize(420, 360);
}

loadingDialogForUpgrade::~loadingDialogForUpgrade() = default;

void loadingDialogForUpgrade::startTimer()
{
    m_timer->start();
}

void loadingDialogForUpgrade::setTimerType(int stage)
{
    m_stage = stage;
    if (stage == Upgrading) {
        // Entering the upgrade stage restarts the done count shown in the message.
        m_done = 0;
        showStageText();
    } else if (stage == WaitingForResults) {
        showStageText();
        // The pollers learn whom to watch before they start.
        emit set_new_SNs_SIGNAL(m_restarting);
        emit get_new_status_SIGNAL(true);
    } else if (stage == Downloading) {
        showStageText();
    }
}

void loadingDialogForUpgrade::setTotal(int total)
{
    m_total = total;
}

void loadingDialogForUpgrade::setRow(const QString& serialNumber, const QString& text)
{
    QListWidgetItem* item = m_rows.value(serialNumber);
    if (!item) {
        item = new QListWidgetItem(m_list);
        m_rows.insert(serialNumber, item);
    }
    // Rows hold "serial  text" keyed by serial, and rowText strips exactly that two-space prefix,
    // so the two must change together.
    const QString line = serialNumber + QStringLiteral("  ") + text;
    if (item->text() != line)
        item->setText(line);
}

QString loadingDialogForUpgrade::rowText(const QString& serialNumber) const
{
    const QListWidgetItem* item = m_rows.value(serialNumber);
    return item ? item->text().mid(serialNumber.size() + 2) : QString();
}

QString loadingDialogForUpgrade::messageText() const
{
    return m_message->text();
}

void loadingDialogForUpgrade::appendSerial(const QString& serialNumber)
{
    // A serial already in the batch is not listed twice, but its row is still reset to 0 % and it
    // is marked as sending again.
    if (!m_serials.contains(serialNumber))
        m_serials.append(serialNumber);
    m_sending.insert(serialNumber);
    setRow(serialNumber, tr("Sending %1 %").arg(0));
}

void loadingDialogForUpgrade::setQueued(const QStringList& serialNumbers)
{
    for (const QString& serial : serialNumbers)
        setRow(serial, tr("Queued"));
}

void loadingDialogForUpgrade::markNotSent(const QStringList& serialNumbers, const QString& reason)
{
    for (const QString& serial : serialNumbers) {
        // Removed from the batch list so the end test does not wait for a printer that will never
        // be sent to; it is not counted in m_done.
        m_serials.removeAll(serial);
        setRow(serial, reason);
    }
}

void loadingDialogForUpgrade::setBatchIdle(bool idle)
{
    m_batchIdle = idle;
}

void loadingDialogForUpgrade::leaveBatch(const QString& serialNumber, const QString& text)
{
    m_sending.remove(serialNumber);
    m_restarting.removeAll(serialNumber);
    if (m_serials.removeAll(serialNumber) == 0)
        qDebug() << "remove wrong";
    // Counts every printer that leaves, failed or upgraded, for the done/total text.
    ++m_done;
    setRow(serialNumber, text);
}

void loadingDialogForUpgrade::setSenderResult(const QString& serialNumber, int code)
{
    // Exit code 0 moves the printer from sending to awaited; it stays in m_serials until its
    // result arrives.
    if (code == 0) {
        m_sending.remove(serialNumber);
        if (!m_restarting.contains(serialNumber))
            m_restarting.append(serialNumber);
        setRow(serialNumber, tr("Waiting for restart"));
        return;
    }
    // A printer that did not get its image leaves the batch at once.
    leaveBatch(serialNumber, UpgradeState::displayText(UpgradeState::UpgradeFailed));
}

QMap<QString, loadingDialogForUpgrade::PrinterRecord> loadingDialogForUpgrade::readRegistry(int* count,
                                                                                            int* timeOut) const
{
    QMap<QString, PrinterRecord> records;
    *count = 0;
    *timeOut = DefaultTimeOutSeconds;
    if (!RegistryFile::exists(m_iniPath))
        return records;
    const auto settings = RegistryFile::open(m_iniPath);
    *count = RegistryFile::printerCount(*settings);
    bool ok = false;
    // A TimeOut value that does not parse as an integer keeps the default.
    const int configured = settings->value(QStringLiteral("PRINTNUM/TimeOut")).toInt(&ok);
    if (ok)
        *timeOut = configured;
    // Groups are numbered from 1; for example, a count of 3 reads PRINT_1 to PRINT_3.
    for (int i = 1; i <= *count; ++i) {
        settings->beginGroup(QStringLiteral("PRINT_%1").arg(i));
        PrinterRecord record;
        bool isNumber = false;
        // Unparsable numbers stay -1; for the percent, this means the printer's row keeps its
        // previous text.
        const int state = settings->value(QStringLiteral("strUpgradeState")).toString().toInt(&isNumber, 10);
        if (isNumber)
            record.state = state;
        const int percent = settings->value(QStringLiteral("ProgressBarPercent")).toString().toInt(&isNumber, 10);
        if (isNumber)
            record.percent = percent;
        record.token = settings->value(QStringLiteral("Token")).toString();
        // Records are keyed by serial, so a later group with the same serial replaces an earlier
        // one.
        records.insert(settings->value(QStringLiteral("strPrintSN")).toString(), record);
        settings->endGroup();
    }
    return records;
}

void loadingDialogForUpgrade::set_TimerTimeOut_SLOT()
{
    ++m_elapsed;
    qDebug() << "Timer Type:" << m_stage << "time:" << m_elapsed;
    switch (m_stage) {
    case Downloading:
        // Downloading only refreshes its text and has no end test on the timer.
        showStageText();
        break;
    case Upgrading:
        tickUpgrading();
        break;
    case WaitingForResults:
        tickWaiting();
        break;
    default:
        break;
    }
}

void loadingDialogForUpgrade::showSendingPercents(const QMap<QString, PrinterRecord>& records)
{
    // Only printers with a running sender get a percent, so rows already showing a wait or a
    // result are not overwritten.
    for (const QString& serial : qAsConst(m_sending)) {
        const PrinterRecord record = records.value(serial);
        if (record.percent >= 0)
            setRow(serial, tr("Sending %1 %").arg(record.percent));
    }
}

void loadingDialogForUpgrade::tickUpgrading()
{
    int count = 0;
    int timeOut = 0;
    const QMap<QString, PrinterRecord> records = readRegistry(&count, &timeOut);
    showSendingPercents(records);
    // Over only when no sender of the batch runs and none is queued.
    if (m_batchIdle && m_serials.isEmpty()) {
        finish();
        return;
    }
    if (!m_cancelling)
        showStageText();
}

void loadingDialogForUpgrade::tickWaiting()
{
    // Only printers that took their image: one still sending or queued would
    // report its old version and count as failed.
    emit set_new_SNs_SIGNAL(m_restarting);
    int count = 0;
    int timeOut = 0;
    const QMap<QString, PrinterRecord> records = readRegistry(&count, &timeOut);
    showSendingPercents(records);
    // The loop iterates a copy because leaveBatch removes entries from m_restarting.
    const QStringList awaited = m_restarting;
    for (const QString& serial : awaited) {
        // A printer is settled only when it has both a registry row and a reported result; until
        // then it stays awaited.
        if (!records.contains(serial) || !m_results.contains(serial))
            continue;
        // take removes the result so it is reported only once; the registry token is sent with 2
        // for upgraded and 1 for failed.
        const bool upgraded = m_results.take(serial);
        emit send_upgrade_result(records.value(serial).token, upgraded ? 2 : 1);
        qDebug() << "remove sn: " << serial;
        leaveBatch(serial,
                   UpgradeState::displayText(upgraded ? UpgradeState::LatestVersion : UpgradeState::UpgradeFailed));
    }
    if (!m_cancelling)
        showStageText();
    // The time-out ends only the wait: never while printers are still queued or sending.
    if (m_batchIdle && (count == 0 || m_serials.isEmpty() || timeOut < m_elapsed))
        finish();
}

void loadingDialogForUpgrade::showStageText()
{
    // While cancelling, the "Canceling" text stays until the dialog closes.
    if (m_cancelling)
        return;
    switch (m_stage) {
    case Downloading:
        m_message->setText(tr("Downloading firmware, please keep the network connected..."));
        break;
    case Upgrading:
        m_message->setText(QStringLiteral("%1 ...\n %2/%3").arg(tr("Upgrade progress")).arg(m_done).arg(m_total));
        break;
    case WaitingForResults:
        m_message->setText(tr("Waiting for printers to restart... %1/%2").arg(m_done).arg(m_total));
        break;
    default:
        break;
    }
}

void loadingDialogForUpgrade::finish()
{
    m_timer->stop();
    // The result pollers are switched off only in the stage that switched them on.
    if (m_stage == WaitingForResults)
        emit get_new_status_SIGNAL(false);
    emit set_LoadingFinish_SIGNAL(false);
    // Set before close() so that closeEvent accepts; closeEvent clears it again after emitting the
    // reboot-finish signal.
    m_finished = true;
    close();
}

void loadingDialogForUpgrade::on_pbCancel_clicked()
{
    // Ignored once a cancel is under way or the batch has ended.
    if (m_cancelling || m_finished)
        return;
    CustomMsgBoxDlg question(this, 2,
                             tr("The printer being upgraded cannot be canceled. Printers waiting for upgrade will be "
                                "canceled, and the cancellation may take a long time. Are you sure you want to "
                                "cancel?"));
    // Only a result of 1 from the message box counts as yes.
    if (question.exec() != 1)
        return;
    // During sending or waiting the dialog stays open: the owner handles cancelConfirmed, and the
    // end test closes the dialog later.
    if (m_stage == Upgrading || m_stage == WaitingForResults) {
        m_message->setText(tr("Canceling......"));
        m_cancelButton->setEnabled(false);
        m_cancelling = true;
        emit cancelConfirmed();
        return;
    }
    // In other stages the counters are reset and the dialog ends at once.
    m_elapsed = 0;
    m_total = 0;
    m_done = 0;
    finish();
}

void loadingDialogForUpgrade::closeEvent(QCloseEvent* event)
{
    // Any close request before finish, such as from the window's close button, is ignored.
    if (!m_finished) {
        event->ignore();
        return;
    }
    m_timer->stop();
    emit set_Reboot_Finish_SIGNAL();
    m_finished = false;
    // Accepted without QDialog's handling, which would go through reject().
    event->accept();
}

void loadingDialogForUpgrade::keyPressEvent(QKeyEvent* event)
{
    // Escape goes through the same confirmation as Cancel instead of QDialog's reject path.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        on_pbCancel_clicked();
        return;
    }
    TaskDialog::keyPressEvent(event);
}

void loadingDialogForUpgrade::reject()
{
    // Only the dialog's own end rules close it.
    if (m_finished)
        TaskDialog::reject();
}
