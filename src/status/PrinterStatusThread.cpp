/*
 * Polls the monitored USB printers on its own thread and emits a refreshed record for each. The
 * GUI thread edits the monitored and upgrade lists under m_listsMutex, while run() copies them on
 * each turn. stopPolling and pause share m_sleepMutex and m_wake, so a stop cuts a sleep short.
 * Each poll re-enumerates USB devices through refreshUSBPrinters, then sends the status and
 * identity vendor requests to the matching device path and emits the record, to the upgrade signal
 * in upgrade mode. restartPolling and run hand off m_bLoopEnded, so a restart either cancels a
 * pending stop or starts a new thread.
 */
#include "PrinterStatusThread.h"

#include "PrinterHelper.h"
#include "PrinterRegistry.h"
#include "PrinterStatusCode.h"
#include "RegistryFile.h"
#include "SupportModel.h"
#include "UsbBackend.h"

#include <QDebug>
#include <QMutexLocker>

namespace {
// Every vendor request reads into a buffer of this size; the reply is then cut to what the device
// returned.
const int kReplySize = 256;
// The serial offset is in the identity reply; the consumables and readiness bytes are in the
// status reply.
const int kSerialOffset = 84;
const int kConsumableByte = 2;
const int kReadinessByte = 55;
// The status rules read bytes 0 to 53; a shorter reply leaves the status unknown.
const int kStatusRulesSize = 54;
// Request codes for vendorRequest: 0 asks for the status block, 1 for the identity block.
const quint8 kStatusRequest = 0;
const quint8 kIdentityRequest = 1;
const int kIppSwitchWaitMs = 1000;

// A zero-terminated text of the reply that never runs past its end.
QString replyText(const QByteArray& reply, int offset)
{
    // Example: offset 84 in a 60-byte reply gives a null text instead of reading beyond the
    // buffer.
    if (offset >= reply.size())
        return QString();
    const char* text = reply.constData() + offset;
    // qstrnlen stops at the first zero byte or at the reply's end, whichever comes first.
    return QString::fromUtf8(text, int(qstrnlen(text, uint(reply.size() - offset))));
}
} // namespace

PrinterStatusThread::PrinterStatusThread(QObject* parent) : QThread(parent)
{
    registerPrintInformationMetaType();
}

PrinterStatusThread::~PrinterStatusThread()
{
    // stopPolling wakes a sleeping loop, so wait() returns once the current poll ends rather than
    // after a full interval.
    stopPolling();
    wait();
}

int PrinterStatusThread::addUSBPrinter(const QString& serialNumber)
{
    QMutexLocker lock(&m_listsMutex);
    // Duplicates are kept, so a serial added twice is polled twice per pass until removeUSBPrinter
    // drops every copy.
    m_lisUSBPrinterMonitor.append(serialNumber);
    return 0;
}

int PrinterStatusThread::removeUSBPrinter(const QString& serialNumber)
{
    QMutexLocker lock(&m_listsMutex);
    m_lisUSBPrinterMonitor.removeAll(serialNumber);
    return 0;
}

int PrinterStatusThread::addRegisteredUSBPrinters(const QString& iniPath)
{
    if (!RegistryFile::exists(iniPath))
        return 0;
    const auto settings = RegistryFile::open(iniPath);
    const int count = RegistryFile::printerCount(*settings);
    int added = 0;
    // Printer groups are numbered from 1 up to the stored count.
    for (int n = 1; n <= count; ++n) {
        const QString group = PrinterRegistry::groupName(n);
        if (settings->value(group + "/strPrintConnect").toString() != "USB")
            continue;
        addUSBPrinter(settings->value(group + "/strPrintSN").toString());
        // Each USB entry is counted, even if its serial number is already monitored.
        ++added;
    }
    return added;
}

QStringList PrinterStatusThread::monitoredPrinters() const
{
    QMutexLocker lock(&m_listsMutex);
    return m_lisUSBPrinterMonitor;
}

void PrinterStatusThread::setUpgradeMode(bool on)
{
    // run() reads this at the start of each turn, so a change takes effect on the next pass.
    m_bUpgradeMode = on;
}

void PrinterStatusThread::setUpgradeSerials(const QStringList& serialNumbers)
{
    QMutexLocker lock(&m_listsMutex);
    m_listUpgradeSerials = serialNumbers;
}

int PrinterStatusThread::stopPolling()
{
    // The flag is set before m_sleepMutex is taken, and pause checks it under that mutex. So
    // either pause sees the flag and skips the wait, or its wait has already begun and wakeAll
    // ends it.
    m_bStop = true;
    QMutexLocker lock(&m_sleepMutex);
    m_wake.wakeAll();
    return 0;
}

int PrinterStatusThread::setTimeOut(qint32 seconds)
{
    // Values below 1, including 0 and negatives, set the time-out to 0 and return -1.
    if (seconds >= 1) {
        m_nTimeOut = seconds;
        return 0;
    }
    m_nTimeOut = 0;
    return -1;
}

void PrinterStatusThread::pause(int ms)
{
    QMutexLocker lock(&m_sleepMutex);
    // A stop that is already set skips the wait. Otherwise the wait ends after ms or at
    // stopPolling's wakeAll.
    if (!m_bStop)
        m_wake.wait(&m_sleepMutex, ulong(ms));
}

void PrinterStatusThread::restartPolling()
{
    {
        QMutexLocker lock(&m_listsMutex);
        // A loop that is still running sees m_bStop cleared at its next check and carries on, so
        // no new thread is needed.
        if (isRunning() && !m_bLoopEnded) {
            m_bStop = false;
            return;
        }
    }
    // Here the loop has ended or the thread never ran; wait() makes sure run() has returned before
    // start() is called again.
    wait();
    // Cleared here, not in run(): a stop that comes before the new thread gets
    // going must still end it, and a second restart before it gets going must
    // not wait for the end of a loop that is not going to end.
    {
        QMutexLocker lock(&m_listsMutex);
        m_bLoopEnded = false;
    }
    m_bStop = false;
    start();
}

void PrinterStatusThread::run()
{
    // Each turn copies the lists under the mutex and polls from the copy, so the GUI thread may
    // change them while USB requests run.
    forever
    {
        QStringList toPoll;
        bool monitorEmpty = false;
        {
            QMutexLocker lock(&m_listsMutex);
            monitorEmpty = m_lisUSBPrinterMonitor.isEmpty();
            toPoll = m_bUpgradeMode ? m_listUpgradeSerials : m_lisUSBPrinterMonitor;
        }
        if (monitorEmpty) {
            qDebug() << "m_lisUSBPrinterMonitor is Empty";
            pause(m_nIntervalMs);
        } else if (toPoll.isEmpty()) {
            // Upgrade mode before the awaited printers are known: nothing to ask yet.
            pause(m_nIntervalMs);
        } else {
            for (const QString& serialNumber : qAsConst(toPoll)) {
                pollUSBPrinter(serialNumber);
                // The interval is split across the printers. For example, 2000 ms over 4 serials
                // gives 500 ms after each poll, so a pass takes about 2 s plus the request time.
                pause(m_nIntervalMs / toPoll.size());
            }
        }
        QMutexLocker lock(&m_listsMutex);
        if (m_bStop) {
            // This is set under the same mutex restartPolling reads. A restart therefore either
            // sees the loop still running and clears the stop, or sees it ended and starts a new
            // thread.
            m_bLoopEnded = true;
            break;
        }
    }
}

bool PrinterStatusThread::refreshUSBPrinters(QList<PRINT_INFORMATION>& printers)
{
    // m_listDevices is rebuilt on each call, and its recordIndex values point only into this
    // call's printers list.
    m_listDevices.clear();
    const QStringList monitored = monitoredPrinters();
    PrinterHelper helper;
    // With an IPP device present, the port is switched first and enumeration waits 1 s after it.
    if (helper.hasIppDevice()) {
        helper.switchIppPort();
        msleep(kIppSwitchWaitMs);
    }
    QStringList paths;
    helper.enumUSBPrinters(paths);

    bool monitoredConnected = false;
    const SupportModel& models = SupportModel::instance();
    for (const QString& path : qAsConst(paths)) {
        // Unsupported device paths are skipped before any request is sent.
        if (!models.isSupported(1, path))
            continue;
        PRINT_INFORMATION record;
        record.strPrintModel = models.modelNameForDevicePath(path);
        record.strPrintConnect = QStringLiteral("USB");
        const int result = helper.requestPrintSNNumberFromUSB(record, path);
        // Every supported device gets a record even when its serial request failed (-1). Only
        // devices whose request did not fail get a DeviceEntry, so failed devices are never
        // polled.
        printers.append(record);
        if (result != -1) {
            m_listDevices.append({record.strSNNumber, path, printers.size() - 1});
            if (monitored.contains(record.strSNNumber))
                monitoredConnected = true;
        }
    }
    // False means no monitored serial was found among the connected devices, and pollUSBPrinter
    // then skips the whole poll.
    return monitoredConnected;
}

void PrinterStatusThread::pollUSBPrinter(const QString& serialNumber)
{
    QList<PRINT_INFORMATION> printers;
    // Enumeration happens once per polled serial, so a pass over n printers enumerates n times.
    if (!refreshUSBPrinters(printers)) {
        qDebug().noquote() << "usb connect failed\n";
        return;
    }
    for (const DeviceEntry& device : qAsConst(m_listDevices)) {
        if (device.serialNumber != serialNumber)
            continue;
        // recordIndex points into printers from the refresh just above, which is still in scope
        // here.
        PRINT_INFORMATION* record = &printers[device.recordIndex];
        // The status request runs first. The identity request then overwrites the version and
        // serial in the same record.
        requestFingerPrintStatusFromUSB(*record, device.devicePath);
        requestFingerPrintStaticStatusFromUSB(*record, device.devicePath);
        // A record without a version is not emitted, for example when the identity request failed
        // or returned an empty text.
        if (record->strPrintVersion.isEmpty())
            continue;
        qDebug() << "SN = " << serialNumber << " Version = " << record->strPrintVersion;
        if (m_bUpgradeMode)
            emit sigGetPrintStatusForUpgrade(*record);
        else
            emit sigGetPrintStatus(*record);
    }
}

int PrinterStatusThread::vendorRequest(const char* operation, const char* openFailure, const PRINT_INFORMATION& record,
                                       const QString& devicePath, quint8 requestCode, QByteArray* reply)
{
    // Returns -1 for a model type of -1 or an empty path, 0 with no reply when the port does not
    // open, and -2 when the request fails.
    if (SupportModel::instance().modelType(record.strPrintModel) == -1)
        return -1;
    if (devicePath.isEmpty())
        return -1;
    unsigned long error = 0;
    std::unique_ptr<UsbDeviceHandle> handle = UsbBackend::platform().open(devicePath, &error);
    if (!handle) {
        qDebug() << operation << openFailure << error;
        // An open failure still returns 0 and leaves reply untouched, so callers check
        // reply.isEmpty() as well as the result.
        return 0;
    }
    QByteArray buffer(kReplySize, '\0');
    int returned = 0;
    const bool ok = handle->vendorRequest(requestCode, buffer.data(), buffer.size(), &returned, &error);
    // The handle is closed before the reply is processed.
    handle.reset();
    if (!ok)
        return -2;
    // Only what the device sent: the rest of the buffer is not part of the reply.
    buffer.resize(qBound(0, returned, buffer.size()));
    *reply = buffer;
    return 0;
}

int PrinterStatusThread::requestFingerPrintStaticStatusFromUSB(PRINT_INFORMATION& record, const QString& devicePath)
{
    QByteArray reply;
    const int result = vendorRequest("PrinterStatusThread::requestFingerPrintStaticStatusFromUSB",
                                     "CreateFile() error code", record, devicePath, kIdentityRequest, &reply);
    // A non-zero result or an empty reply leaves the record unchanged.
    if (result != 0 || reply.isEmpty())
        return result;
    // The version text starts at byte 0 and the serial text at byte 84; each ends at its first
    // zero byte.
    record.strPrintVersion = replyText(reply, 0);
    record.strSNNumber = replyText(reply, kSerialOffset);
    return 0;
}

int PrinterStatusThread::requestFingerPrintStatusFromUSB(PRINT_INFORMATION& record, const QString& devicePath)
{
    QByteArray reply;
    const int result = vendorRequest("PrinterStatusThread::requestFingerPrintStatusFromUSB",
                                     "CreateFile() error code:", record, devicePath, kStatusRequest, &reply);
    if (result != 0 || reply.isEmpty())
        return result;
    // A reply shorter than 54 bytes leaves iPrintStatus unchanged. For example, a 40-byte reply
    // still updates consumables from byte 2.
    const bool statusComplete = reply.size() >= kStatusRulesSize;
    // A reply of 2 bytes or fewer gives -1 for consumables.
    const int consumables = reply.size() > kConsumableByte ? quint8(reply.at(kConsumableByte)) : -1;
    // Model types 1 and 3 use the family A rules and type 2 uses family B; only type 1 also reads
    // readiness from byte 55. Other types leave the record unchanged but still return 0.
    switch (SupportModel::instance().modelType(record.strPrintModel)) {
    case 1:
        if (statusComplete)
            record.iPrintStatus = PrinterStatusCode::mapStatusReplyA(reply);
        record.iPrintConsumales = consumables;
        // A printer that does not state its readiness is not ready.
        record.iCanUpgrade = reply.size() > kReadinessByte ? quint8(reply.at(kReadinessByte)) : 0;
        break;
    case 2:
        if (statusComplete)
            record.iPrintStatus = PrinterStatusCode::mapStatusReplyB(reply);
        record.iPrintConsumales = consumables;
        break;
    case 3:
        if (statusComplete)
            record.iPrintStatus = PrinterStatusCode::mapStatusReplyA(reply);
        record.iPrintConsumales = consumables;
        break;
    default:
        break;
    }
    return 0;
}
