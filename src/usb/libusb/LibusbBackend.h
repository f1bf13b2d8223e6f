#pragma once

#include "UsbBackend.h"

// Printer-class interfaces through libusb. A device path reads
// "usb:<bus>-<ports>:<config>.<interface>#vid_xxxx&pid_yyyy[&mi_nn][&pi_00]#if<interface>":
// "&mi_nn" marks an interface of a composite device (nn its number), "&pi_00"
// an IEEE 1284.4 port interface.
class LibusbBackend : public UsbBackend
{
public:
    bool listInterfaces(InterfaceClass kind, QStringList* paths, unsigned long* error) override;
    std::unique_ptr<UsbDeviceHandle> open(const QString& path, unsigned long* error) override;
};
