#pragma once

#include <QString>

// The file name of one of our programs on this platform ("tivora" here,
// "tivora.exe" on Windows), and its path in a given folder.
namespace ExecutableName {
QString forProgram(const QString& baseName);
QString pathIn(const QString& dir, const QString& baseName);
} // namespace ExecutableName
