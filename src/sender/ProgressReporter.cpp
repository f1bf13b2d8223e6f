/*
 * Stores a job's progress percentage in every print.ini group whose connection and serial number
 * match, through RegistryFile::update. percentOf() turns byte counts into that percentage.
 */
#include "ProgressReporter.h"

#include "RegistryFile.h"

#include <QDebug>
#include <QDir>

#include <cmath>

ProgressReporter::ProgressReporter(const QString& appDir)
    : m_iniPath(QDir::fromNativeSeparators(appDir) + QStringLiteral("/print.ini"))
{
}

void ProgressReporter::reportProgress(const QString& host, const QString& serialNumber, int percent) const
{
    // Opened per call: tivora and other senders change the file in between.
    const bool written = RegistryFile::update(m_iniPath, [&](QSettings& settings) {
        bool changed = false;
        const int count = RegistryFile::printerCount(settings);
        // Groups run from PRINT_1 to PRINT_<count>; a printer listed in several groups gets the
        // value in each.
        for (int m = 1; m <= count; ++m) {
            settings.beginGroup(QStringLiteral("PRINT_%1").arg(m));
            const QString connection = settings.value(QStringLiteral("strPrintConnect")).toString();
            const QString serial = settings.value(QStringLiteral("strPrintSN")).toString();
            if (connection.compare(host, Qt::CaseInsensitive) == 0 &&
                serial.compare(serialNumber, Qt::CaseInsensitive) == 0) {
                settings.setValue(QStringLiteral("ProgressBarPercent"), percent);
                changed = true;
            }
            settings.endGroup();
        }
        return changed;
    });
    // Without print.ini nothing is logged, so a run without the file stays quiet.
    if (!written && RegistryFile::exists(m_iniPath))
        qDebug() << "ProgressBarPercent not written:" << percent;
}

int ProgressReporter::percentOf(qint64 done, qint64 total)
{
    // An unknown or empty total counts as finished, which also avoids dividing by zero.
    if (total <= 0)
        return 100;
    // For example, 1 of 8 gives 12.5, plus 0.5 floors to 13; 1 of 3 gives 33.33 and then 33.
    const float percent = float(done) / float(total) * 100.0f;
    return int(std::floor(percent + 0.5f));
}
