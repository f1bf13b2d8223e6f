#pragma once

#include "SimConfig.h"

#include <QByteArray>

// The device and configuration descriptors that sysfs shows for a device.
class DescriptorBuilder
{
public:
    static QByteArray printer(const DeviceSpec& spec);
    static QByteArray hub(int devnum);
    // Bulk-out endpoint address of an interface, 0 when it has none.
    static int bulkOutEndpoint(const InterfaceSpec& spec) { return spec.bulkOut ? 0x01 + spec.number : 0; }
};
