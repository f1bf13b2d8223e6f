#pragma once

#include "PrintInformation.h"
#include "PrinterSnmpInfo.h"

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <memory>

class QUdpSocket;
class SnmpClass;

// One local IPv4 interface address and its netmask, dotted decimal.
struct LocalInterfaceAddress
{
    QString address;
    QString netmask;
};

// Finds printers without being told their addresses: USB printers of the
// supported models, or network printers answering SNMP GETs sent to every
// local subnet's broadcast address.
class SearchPrinterThread : public QThread
{
    Q_OBJECT
public:
    static constexpr quint16 LocalPort = 63769;

    explicit SearchPrinterThread(QObject* parent = nullptr);
    ~SearchPrinterThread() override;

    void setSearchTargets(bool bUSBSearch, const LocalInterfaceAddress* addresses, int count);
    void setSnmpSettings(const PRINTER_SNMP_INFO& settings);
    void stopSearch();

    int interfaceCount() const { return m_nInterfaceCount; }
    QStringList bindAddresses() const { return m_bindAddresses; }
    QStringList broadcastTexts() const { return m_broadcastTexts; }
    QList<QHostAddress> broadcastAddresses() const { return m_broadcastAddresses; }
    int timeoutMs() const { return m_nTimeout; }
    int retryCount() const { return m_nRetries; }
    // Read only while no search runs.
    QMap<QString, PRINT_INFORMATION> partialResultsSnapshot() const { return partialResults; }

signals:
    void SigFindPrinter(PRINT_INFORMATION& info);
    void set_GetBroadCastStrList_SIGNAL(QStringList strList);

protected:
    void run() override;

private:
    void searchUsb();
    void searchBroadcast();
    void sendRequests(SnmpClass& client, const QHostAddress& broadcast);
    void recvBroadCastData(QUdpSocket* socket, SnmpClass* client);
    bool waitForDatagram(int waitMs);

    int m_nTimeout = 0;
    int m_nRetries = 0;
    std::atomic<bool> m_bStop{false};
    bool m_bUSBSearch = false;
    int m_nInterfaceCount = 0;
    QStringList m_bindAddresses;
    QList<QHostAddress> m_broadcastAddresses;
    QStringList m_broadcastTexts;
    PRINTER_SNMP_INFO m_settings;
    QMap<QString, PRINT_INFORMATION> partialResults;
    std::unique_ptr<QUdpSocket> m_pUdpSearch;
};
