#pragma once

#include <QString>
#include <QtGlobal>

// Writes "ProgressBarPercent" into every print.ini group of one printer.
class ProgressReporter
{
public:
    explicit ProgressReporter(const QString& appDir);

    // Every group whose connection and serial number equal host and
    // serialNumber, letter case ignored. Nothing happens without print.ini.
    void reportProgress(const QString& host, const QString& serialNumber, int percent) const;

    // done / total as a percentage, single precision, halves rounded up.
    static int percentOf(qint64 done, qint64 total);

private:
    QString m_iniPath;
};
