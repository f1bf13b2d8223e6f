#pragma once

#include <QString>

// The device path of the attached USB printer that reports a serial number:
// asks every printer interface in turn; empty when none matches exactly.
namespace UsbDevicePathFinder {
QString find(const QString& serialNumber);
} // namespace UsbDevicePathFinder
