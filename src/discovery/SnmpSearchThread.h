#pragma once

#include "PrintInformation.h"
#include "PrinterSnmpInfo.h"
#include "SnmpTypes.h"

#include <QList>
#include <QStringList>
#include <QThread>

// Asks every target address for the device description, serial number and
// model name, and reports each printer whose serial number and supported
// model both came back.
class SnmpSearchThread : public QThread
{
    Q_OBJECT
public:
    explicit SnmpSearchThread(QObject* parent = nullptr);

    void setTargetList(const QList<PRINTER_SNMP_INFO>& targets);
    QList<PRINTER_SNMP_INFO> targetList() const { return m_targets; }
    // One query pass over all targets, SNMPv3 or SNMPv1/SNMPv2c.
    void set_SendSNMPRequest_Function(bool bSnmpv3);

signals:
    void SigFindPrinter(PRINT_INFORMATION& info);
    void set_ClosePrintSearchDialog_SINGAL();

public slots:
    void set_GetSNMPReqData_SLOT(SNMP_HOST tagHostInfo);

protected:
    void run() override;

private:
    void recordAnswer(const QString& address, const QString& oidText, const QString& value);

    QStringList m_oidList;
    QList<PRINTER_SNMP_INFO> m_targets;
    QList<PRINT_INFORMATION> pendingPrinters;
};
