#pragma once

#include <QString>

// What the registry asks of the parts around it when a printer changes.
// The defaults do nothing, so the registry works before those parts exist.
class PrinterRegistryHooks
{
public:
    virtual ~PrinterRegistryHooks() = default;

    virtual void startUsbStatusPolling(const QString& serialNumber) { Q_UNUSED(serialNumber) }
    virtual void stopUsbStatusPolling(const QString& serialNumber) { Q_UNUSED(serialNumber) }
    // Asks SNMP status polling, when it runs, for one printer right away.
    virtual void startSnmpSinglePrinterSearch(const QString& serialNumber) { Q_UNUSED(serialNumber) }
    // A sender finished: the upgrade dialog starts waiting for the printers.
    virtual void firmwareSent() {}
};
