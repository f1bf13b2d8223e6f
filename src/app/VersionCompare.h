#pragma once

#include <QString>

// Firmware version order: parts split at dots, numeric parts as integers,
// missing parts as "0", text parts above numbers and compared ignoring case.
// Returns a negative number, 0 or a positive number.
int compareVersion(const QString& a, const QString& b);
