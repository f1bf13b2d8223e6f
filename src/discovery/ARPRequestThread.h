#pragma once

#include "PrinterSnmpInfo.h"

#include <QThread>

// Reachability check of one address before an SNMPv3 search: neighbour
// request, then one ICMP echo. The thread that finishes the search's last
// check emits arpRequestFinish, once.
class ARPRequestThread : public QThread
{
    Q_OBJECT
public:
    explicit ARPRequestThread(QObject* parent = nullptr);
    void setTarget(const PRINTER_SNMP_INFO& target, int total);

signals:
    void arpRequestFinish();

protected:
    void run() override;

private:
    PRINTER_SNMP_INFO m_target;
    int m_nTotal = 0;
};
