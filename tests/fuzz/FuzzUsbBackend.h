#pragma once

#include "UsbBackend.h"

#include <QByteArray>

// The USB platform of the USB fuzz target: one printer interface whose every
// vendor request answers with the bytes the fuzzer chose. It stands in for
// the platform's backend (UsbBackend::platform() is defined with it).
class FuzzUsbBackend : public UsbBackend
{
public:
    static FuzzUsbBackend& instance();

    void setReply(const QByteArray& reply) { m_reply = reply; }
    static QString devicePath();

    bool listInterfaces(InterfaceClass kind, QStringList* paths, unsigned long* error) override;
    std::unique_ptr<UsbDeviceHandle> open(const QString& path, unsigned long* error) override;

private:
    QByteArray m_reply;
};
