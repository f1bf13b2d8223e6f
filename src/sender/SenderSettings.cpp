/*
 * Reads the no-progress limit in seconds from print.ini and returns it in milliseconds.
 */
#include "SenderSettings.h"

#include "RegistryFile.h"

#include <QSettings>
#include <QtGlobal>

namespace {
constexpr int kDefaultSeconds = 60;
constexpr int kLargestSeconds = 3600;
} // namespace

int SenderSettings::noProgressLimitMs(const QString& iniPath)
{
    int seconds = kDefaultSeconds;
    if (RegistryFile::exists(iniPath)) {
        const auto settings = RegistryFile::open(iniPath);
        const int configured = RegistryFile::readInt(*settings, QStringLiteral("PRINTNUM/SenderNoProgressSeconds"));
        // A value of zero or less keeps 60 s; larger values stop at 3600, so 7200 gives 3600000
        // ms.
        if (configured > 0)
            seconds = qMin(configured, kLargestSeconds);
    }
    return seconds * 1000;
}
