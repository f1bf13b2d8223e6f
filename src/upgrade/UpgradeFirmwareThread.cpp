/*
 * Runs the quillon sender for one printer on the thread and turns each outcome into one integer:
 * the sender's exit code, or a negative NotSentCode when it never ran or did not end normally. The
 * setters are called before start() and run() reads the values. The progress timer belongs to the
 * object's own thread and asks for a progress bar update every three seconds while both address
 * and serial number are set.
 */
#include "UpgradeFirmwareThread.h"

#include "ExecutableName.h"
#include "SenderExitCode.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {
constexpr int kProgressIntervalMs = 3000;
} // namespace

UpgradeFirmwareThread::UpgradeFirmwareThread(QObject* parent, bool isNetwork)
    : QThread(parent), m_isNetwork(isNetwork), m_progressTimer(new QTimer(this))
{
    m_progressTimer->setInterval(kProgressIntervalMs);
    connect(m_progressTimer, &QTimer::timeout, this, &UpgradeFirmwareThread::set_UpgradeProgressBarTimeOut_SLOT);
    m_progressTimer->start();
}

UpgradeFirmwareThread::~UpgradeFirmwareThread()
{
    // Waits for run() so the object is not destroyed while its sender still runs.
    wait();
}

void UpgradeFirmwareThread::setPrinterIp(const QString& printerIp)
{
    // Empty values are ignored here and in the two setters below, so an earlier non-empty value
    // stays.
    if (!printerIp.isEmpty())
        m_printerIp = printerIp;
}

void UpgradeFirmwareThread::setPrinterSN(const QString& printerSN)
{
    if (!printerSN.isEmpty())
        m_printerSN = printerSN;
}

void UpgradeFirmwareThread::setDevNum(const QString& devNum)
{
    if (!devNum.isEmpty())
        m_devNum = devNum;
}

void UpgradeFirmwareThread::setSenderDir(const QString& dir)
{
    m_senderDir = dir;
}

void UpgradeFirmwareThread::setSenderTimeoutMs(int ms)
{
    // Zero or negative keeps the 60-minute default.
    if (ms > 0)
        m_senderTimeoutMs = ms;
}

void UpgradeFirmwareThread::setDevicePathLookup(DevicePathLookup lookup)
{
    m_devicePathLookup = std::move(lookup);
}

void UpgradeFirmwareThread::set_UpgradeProgressBarTimeOut_SLOT()
{
    qDebug() << "UpgradeFirmwareThread::set_UpgradeProgressBarTimeOut_SLOT";
    if (!m_printerIp.isEmpty() && !m_printerSN.isEmpty())
        emit set_UpdateProgressBar_SIGNAL(m_printerSN);
}

void UpgradeFirmwareThread::run()
{
    qDebug() << "UpgradeFirmwareThread::run";
    qDebug() << "run PrinterIp --------- " << m_printerIp;
    qDebug() << "run PrinterSN --------- " << m_printerSN;
    const int code = runSender();
    // Emitted from the worker's thread, so receivers living on another thread get it queued.
    emit set_UpdateState_SIGNAL(m_printerSN, QStringLiteral("strUpgradeState"), code);
}

int UpgradeFirmwareThread::runSender()
{
    if (m_printerIp.isEmpty() || m_printerSN.isEmpty()) {
        qDebug() << "Printer IP or PrinterSN is empty!";
        return MissingArgument;
    }
    const QString dir = m_senderDir.isEmpty() ? QCoreApplication::applicationDirPath() : m_senderDir;
    const QString senderPath = ExecutableName::pathIn(dir, QStringLiteral("quillon"));
    if (!QFileInfo(senderPath).isFile()) {
        qDebug() << m_printerSN + ": error FileInfo.is not exits";
        return SenderMissing;
    }
    // The device path search may wait seconds per device: it belongs here, not on the GUI thread.
    if (!m_isNetwork && m_devNum.isEmpty() && m_devicePathLookup)
        m_devNum = m_devicePathLookup(m_printerSN);
    qDebug() << m_printerSN + ": Have --------------------------";
    qDebug() << m_printerSN + ": DevNum:" + m_devNum;

    QProcess sender;
    sender.start(senderPath, {m_printerIp, m_printerSN, m_devNum});
    // -1 waits without limit for the process to start; if it cannot start, the worker returns at
    // once.
    if (!sender.waitForStarted(-1)) {
        qDebug() << m_printerSN + ": inProcessRet =" << -2 << sender.errorString();
        return SenderNotStarted;
    }
    if (!sender.waitForFinished(m_senderTimeoutMs)) {
        qWarning() << m_printerSN + ": sender still running after" << m_senderTimeoutMs << "ms, ending it";
        // On timeout the process is killed and then reaped before the timeout code is returned.
        sender.kill();
        sender.waitForFinished(-1);
        return SenderTimedOut;
    }
    if (sender.exitStatus() != QProcess::NormalExit) {
        qWarning() << m_printerSN + ": sender crashed:" << sender.errorString();
        return SenderCrashed;
    }
    // The raw exit status goes through SenderExitCode, so the stored value is the result the
    // sender meant.
    const int code = SenderExitCode::fromProcess(sender.exitCode());
    qDebug() << m_printerSN + ": exitCode =" << code;
    return code;
}
