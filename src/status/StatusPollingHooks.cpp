/*
 * Passes each registry request on to the USB or SNMP poller it concerns; when that poller is null,
 * the request does nothing.
 */
#include "StatusPollingHooks.h"

#include "PrinterStatusThread.h"
#include "SnmpStatusThread.h"

StatusPollingHooks::StatusPollingHooks(SnmpStatusThread* snmpStatus, PrinterStatusThread* usbStatus)
    : m_snmpStatus(snmpStatus), m_usbStatus(usbStatus)
{
}

void StatusPollingHooks::startUsbStatusPolling(const QString& serialNumber)
{
    if (m_usbStatus)
        m_usbStatus->addUSBPrinter(serialNumber);
}

void StatusPollingHooks::stopUsbStatusPolling(const QString& serialNumber)
{
    if (m_usbStatus)
        m_usbStatus->removeUSBPrinter(serialNumber);
}

void StatusPollingHooks::startSnmpSinglePrinterSearch(const QString& serialNumber)
{
    // The single-printer search is forwarded only while the SNMP thread runs; otherwise the
    // request is dropped, not kept for later.
    if (m_snmpStatus && m_snmpStatus->isRunning())
        m_snmpStatus->set_StartSnmpSinglePrinterSearch_Function(serialNumber);
}
