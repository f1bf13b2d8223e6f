#pragma once

#include <QString>
#include <QStringList>

// What quillon says on standard error about its arguments.
namespace CommandLine {
QString usage();
// Why the arguments (without the program name) cannot make a job: missing
// ones, an empty printer address or serial number. Empty when they can.
QString missingReason(const QStringList& arguments);
// Arguments that make a job bound to fail later (an address that is neither
// "USB" nor an IP address, a USB job without a device path). Empty when none.
QString doubtfulReason(const QStringList& arguments);
} // namespace CommandLine
