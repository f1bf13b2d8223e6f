#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// print.ini access: every reader and writer opens the file as UTF-8 INI,
// touches a few keys and lets the object go, which writes changes back.
namespace RegistryFile {
bool exists(const QString& iniPath);

std::unique_ptr<QSettings> open(const QString& iniPath);

// For the one writer that may create print.ini: the new file is made
// readable by its owner only before any key is written into it.
std::unique_ptr<QSettings> openCreating(const QString& iniPath);

// Integers that are absent or not numbers read as 0.
int readInt(const QSettings& settings, const QString& key, int defaultValue = 0);
} // namespace RegistryFile
