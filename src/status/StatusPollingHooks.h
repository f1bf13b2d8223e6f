/*
 * Adapts the registry's hook interface to the SNMP and USB status threads, passing serial numbers
 * on unchanged.
 */
#pragma once

#include "PrinterRegistryHooks.h"

class PrinterStatusThread;
class SnmpStatusThread;

// Hands the registry's requests on to the two status pollers.
class StatusPollingHooks : public PrinterRegistryHooks
{
public:
    StatusPollingHooks(SnmpStatusThread* snmpStatus, PrinterStatusThread* usbStatus);

    void startUsbStatusPolling(const QString& serialNumber) override;
    void stopUsbStatusPolling(const QString& serialNumber) override;
    void startSnmpSinglePrinterSearch(const QString& serialNumber) override;

private:
    // Either pointer may be null; every forwarding method checks its pointer before use.
    SnmpStatusThread* m_snmpStatus;
    PrinterStatusThread* m_usbStatus;
};
