#pragma once

#include "PrinterTablePresenter.h"

#include <QString>
#include <QVector>

// Reads the printer groups of print.ini for the table and writes back the
// states a refresh re-derived.
class PrinterTableSource
{
public:
    // The registry's limit; a damaged "count" never walks further.
    static constexpr int kMaxPrinters = 1000;

    explicit PrinterTableSource(const QString& iniPath) : m_iniPath(iniPath) {}

    // Groups 1 .. count in one open of the file; empty when it is missing.
    QVector<PrinterGroup> readGroups(int count) const;

    // One locked read-modify-write for all changes; a group whose serial
    // number no longer matches (renumbered meanwhile) is left alone. Returns
    // whether the file was written; nothing is written without changes.
    bool storeStates(const QVector<UpgradeStateChange>& changes) const;

    // One printer's group found by exact serial number: its stored state and
    // status, and the notes of its newest firmware.
    struct PrinterDetails
    {
        bool found = false;
        int state = 0;
        int printerStatus = 0;
        QString latestVersion;
        QString releaseTime;
        QString changeLog;
    };
    PrinterDetails printerDetails(const QString& serialNumber, int count) const;

    // "ProgressBarPercent" = 0 in every printer group, in one write.
    bool resetProgress(int count) const;

private:
    QString m_iniPath;
};
