/*
 * Runs a printer search on its own thread. setSearchTargets and setSnmpSettings fill plain members
 * first, then run() takes either the USB path or the broadcast path. The broadcast path, for each
 * pass and each interface, binds a fresh UDP socket to LocalPort on that interface's address. It
 * sends SNMP GETs for the serial number and model name to the subnet's broadcast address, then
 * reads answers until the interface's wait slice passes in silence. Answers are merged per sender
 * in partialResults, and SigFindPrinter fires once a sender has given both a serial number and a
 * supported model.
 */
#include "SearchPrinterThread.h"

#include "BroadcastAddress.h"
#include "PrinterHelper.h"
#include "PrinterOids.h"
#include "SnmpClass.h"
#include "SupportModel.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QUdpSocket>

namespace {
// Capacity given to each encoded GET request; buildGetRequest reports the encoded length back
// through the same int.
const int kRequestBufferSize = 128;
// A larger datagram is read only up to this size.
const int kDatagramBufferSize = 1024;
const quint16 kSnmpPort = 161;
const int kIppSwitchPauseMs = 1000;
// The longest single wait, so a stop request ends a wait within about this time.
const int kStopCheckMs = 100;
} // namespace

SearchPrinterThread::SearchPrinterThread(QObject* parent) : QThread(parent)
{
    registerPrintInformationMetaType();
    // Registered under the reference spelling of the SigFindPrinter signature, so that connections
    // across threads can carry the record.
    qRegisterMetaType<PRINT_INFORMATION>("PRINT_INFORMATION&");
}

SearchPrinterThread::~SearchPrinterThread()
{
    // Raising the flag and waiting means run() has returned before the members it uses are
    // destroyed.
    stopSearch();
    wait();
}

// run() reads these members without a lock, so they are set while the thread is not running.
void SearchPrinterThread::setSearchTargets(bool bUSBSearch, const LocalInterfaceAddress* addresses, int count)
{
    m_bUSBSearch = bUSBSearch;
    // With a USB search or no interfaces, the count is 0 and the broadcast path sends nothing. The
    // earlier lists are left as they were.
    if (bUSBSearch || count <= 0) {
        m_nInterfaceCount = 0;
        return;
    }
    m_nInterfaceCount = count;
    m_bindAddresses.clear();
    m_broadcastAddresses.clear();
    m_broadcastTexts.clear();
    for (int i = 0; i < count; ++i) {
        // The bind address is appended before its broadcast is checked. On a failure, the bind
        // list keeps one extra entry, but the count taken from the broadcast list keeps indexes in
        // step.
        m_bindAddresses.append(addresses[i].address);
        bool ok = false;
        const QString broadcast = BroadcastAddress::compute(addresses[i].address, addresses[i].netmask, &ok);
        if (!ok)
            break;
        qDebug() << "BroadcastIP ---- " << broadcast;
        m_broadcastTexts.append(broadcast);
        m_broadcastAddresses.append(QHostAddress(broadcast));
        // Emitted once per interface with the list so far, so the last emission carries every
        // broadcast address.
        emit set_GetBroadCastStrList_SIGNAL(m_broadcastTexts);
    }
    m_nInterfaceCount = m_broadcastTexts.size();
}

void SearchPrinterThread::setSnmpSettings(const PRINTER_SNMP_INFO& settings)
{
    m_settings = settings;
    // Example: iTimeout 3 gives 3000 ms. iRetries counts extra passes, so 2 means three passes
    // over the interfaces.
    m_nTimeout = settings.iTimeout * 1000;
    m_nRetries = settings.iRetries;
}

void SearchPrinterThread::stopSearch()
{
    // Only the broadcast path checks the flag. run() clears it on start, so a stop requested
    // before the thread runs is lost.
    m_bStop = true;
}

void SearchPrinterThread::run()
{
    qDebug() << "search thread start";
    m_bStop = false;
    if (m_bUSBSearch)
        searchUsb();
    else
        searchBroadcast();
}

void SearchPrinterThread::searchUsb()
{
    PrinterHelper helper;
    qDebug() << "detect Printer IPP Device";
    if (helper.hasIppDevice()) {
        qDebug() << "start switch Ipp Port";
        helper.switchIppPort();
        qDebug() << "finish switch Ipp Port";
        // Gives the device time after the IPP port switch before USB printers are enumerated.
        msleep(kIppSwitchPauseMs);
    }
    QStringList listPrinterDevice;
    helper.enumUSBPrinters(listPrinterDevice);
    qDebug() << "listPrinterDevice.count() : " << listPrinterDevice.count();

    const SupportModel& models = SupportModel::instance();
    QList<PRINT_INFORMATION> found;
    for (const QString& path : qAsConst(listPrinterDevice)) {
        const bool supported = models.isSupported(1, path);
        qDebug() << path;
        if (!supported)
            continue;
        PRINT_INFORMATION info;
        info.strPrintModel = models.modelNameForDevicePath(path);
        info.strPrintConnect = QStringLiteral("USB");
        // Devices whose serial request returns -1 are dropped. Records with an empty serial are
        // kept here but not emitted below.
        if (helper.requestPrintSNNumberFromUSB(info, path) != -1)
            found.append(info);
    }
    for (PRINT_INFORMATION& info : found) {
        if (!info.strSNNumber.isEmpty())
            emit SigFindPrinter(info);
    }
    qDebug() << "SearchPrinterThread exit";
}

void SearchPrinterThread::searchBroadcast()
{
    if (m_nInterfaceCount > 0) {
        // Example: 3000 ms over 2 interfaces gives 1500 ms. Each waitForDatagram call restarts its
        // clock, so the slice is the silence allowed after the last datagram, not a total. A
        // timeout of 0 reads only datagrams already pending.
        const int waitSlice = m_nTimeout / m_nInterfaceCount;
        SnmpClass client(nullptr, true);
        client.initSnmp();
        for (int pass = 0; pass <= m_nRetries; ++pass) {
            for (int i = 0; i < m_nInterfaceCount; ++i) {
                // Checked before each interface, so adding no supported models ends the search
                // even in the middle of a pass.
                if (SupportModel::instance().modelCount() == 0) {
                    qDebug() << "please add PrinterList and go on";
                    return;
                }
                m_pUdpSearch = std::make_unique<QUdpSocket>();
                qDebug() << "strIP = " << m_bindAddresses[i];
                m_pUdpSearch->bind(QHostAddress(m_bindAddresses[i]), LocalPort, QAbstractSocket::DefaultForPlatform);
                m_pUdpSearch->setProxy(QNetworkProxy::NoProxy);
                sendRequests(client, m_broadcastAddresses[i]);
                while (!m_bStop && waitForDatagram(waitSlice))
                    recvBroadCastData(m_pUdpSearch.get(), &client);
                // Closing the socket frees LocalPort before the next interface binds it.
                m_pUdpSearch.reset();
            }
        }
    }
    qDebug() << "SearchPrinterThread exit";
}

bool SearchPrinterThread::waitForDatagram(int waitMs)
{
    // Waits in short steps so that a stop request ends a long wait early.
    QElapsedTimer clock;
    clock.start();
    while (!m_pUdpSearch->hasPendingDatagrams()) {
        const qint64 left = waitMs - clock.elapsed();
        if (left <= 0 || m_bStop)
            return false;
        // Example: 250 ms is waited as 100, 100 and 50 ms, with the stop flag seen between steps.
        m_pUdpSearch->waitForReadyRead(int(qMin<qint64>(left, kStopCheckMs)));
    }
    return true;
}

void SearchPrinterThread::sendRequests(SnmpClass& client, const QHostAddress& broadcast)
{
    struct Version
    {
        bool enabled;
        int code;
        QByteArray community;
    };
    // Codes 0 and 1 are the net-snmp values for SNMPv1 and SNMPv2c. When only SNMPv3 is enabled,
    // the v1 requests still go out with the v1 community.
    const Version versions[] = {
        {m_settings.Snmpv1_Enable || m_settings.Snmpv3_Enable, 0, m_settings.strSnmpv1CommunityName.toUtf8()},
        {m_settings.Snmpv2_Enable, 1, m_settings.strSnmpv2CommunityName.toUtf8()},
    };
    for (const Version& version : versions) {
        if (!version.enabled)
            continue;
        unsigned char serialRequest[kRequestBufferSize] = {};
        unsigned char modelRequest[kRequestBufferSize] = {};
        int serialLength = kRequestBufferSize;
        int modelLength = kRequestBufferSize;
        client.buildGetRequest(serialRequest, &serialLength, version.code, version.community.constData(),
                               PrinterOids::SerialNumber);
        client.buildGetRequest(modelRequest, &modelLength, version.code, version.community.constData(),
                               PrinterOids::ModelName);
        // Two datagrams per enabled version: the serial request, then the model request.
        m_pUdpSearch->writeDatagram(reinterpret_cast<const char*>(serialRequest), serialLength, broadcast, kSnmpPort);
        m_pUdpSearch->writeDatagram(reinterpret_cast<const char*>(modelRequest), modelLength, broadcast, kSnmpPort);
    }
}

void SearchPrinterThread::recvBroadCastData(QUdpSocket* socket, SnmpClass* client)
{
    qDebug() << "SearchPrinterThread::recvBroadCastData";
    char datagram[kDatagramBufferSize] = {};
    QHostAddress sender;
    quint16 senderPort = 0;
    const qint64 length = socket->readDatagram(datagram, kDatagramBufferSize, &sender, &senderPort);
    qDebug() << "m_pUdpSearch.ip = " << sender.toString();

    QString community;
    QString oidText;
    QString value;
    // A failed read gives a negative length, which is passed on as 0.
    if (client->parseResponse(reinterpret_cast<const unsigned char*>(datagram), int(qMax<qint64>(length, 0)),
                              &community, &oidText, &value) < 0) {
        qDebug() << "snmp data parse failed";
        return;
    }

    // An IPv4 sender on a dual-stack socket reads as ::ffff:a.b.c.d.
    const QString key = QHostAddress(sender.toIPv4Address()).toString();
    PRINT_INFORMATION record;
    // partialResults is kept across passes and interfaces, so a serial number from one pass and a
    // model name from the next still combine for the same sender.
    if (oidText == QLatin1String(PrinterOids::ExtraInfo)) {
        record = partialResults.value(key);
        record.strLocalIP = socket->localAddress().toString();
        record.strPrintConnect = key;
        record.strExtraInfo = value;
    } else if (oidText == QLatin1String(PrinterOids::ModelName)) {
        record = partialResults.value(key);
        // An unsupported model leaves the model field empty, so that sender is never emitted.
        if (SupportModel::instance().isSupported(0, value))
            record.strPrintModel = value;
    } else if (oidText == QLatin1String(PrinterOids::SerialNumber)) {
        record = partialResults.value(key);
        record.strLocalIP = socket->localAddress().toString();
        record.strPrintConnect = key;
        record.strSNNumber = value;
    } else {
        qDebug() << "snmp data is of other types";
    }
    partialResults.insert(key, record);
    // A complete record is emitted again by each later answer from the same sender, such as the
    // v2c copy of an answer already received over v1.
    if (!record.strSNNumber.isEmpty() && !record.strPrintModel.isEmpty()) {
        qDebug() << "tagInfotmp.strSNNumber = " << record.strSNNumber;
        qDebug() << "tagInfotmp.strPrintModel = " << record.strPrintModel;
        emit SigFindPrinter(record);
    }
    qDebug() << "SearchPrinterThread::recvBroadCastData"
             << " end";
}
