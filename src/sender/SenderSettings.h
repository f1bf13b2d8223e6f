#pragma once

#include <QString>

// quillon's own settings in print.ini.
namespace SenderSettings {
// "PRINTNUM/SenderNoProgressSeconds": a TCP send ends with -2 when the printer
// acknowledges nothing new for this long. Absent, not a number or not
// positive: 60 s; at most one hour.
int noProgressLimitMs(const QString& iniPath);
} // namespace SenderSettings
