/*
 * Reads and updates the numbered printer groups of the ini file through RegistryFile and
 * QSettings. Group numbers run from 1 up to a caller-given count, capped at kMaxPrinters. Each
 * group's keys are read between paired beginGroup and endGroup calls. Writes are made inside
 * RegistryFile::update callbacks, addressing keys with a group-name prefix.
 */
#include "PrinterTableSource.h"

#include "PrinterRegistry.h"
#include "RegistryFile.h"

#include <QSet>
#include <QSettings>

QVector<PrinterGroup> PrinterTableSource::readGroups(int count) const
{
    QVector<PrinterGroup> groups;
    if (!RegistryFile::exists(m_iniPath))
        return groups;
    const auto settings = RegistryFile::open(m_iniPath);
    // qBound turns a negative count into 0 and caps a large one at 1000.
    const int last = qBound(0, count, kMaxPrinters);
    const QStringList present = settings->childGroups();
    // A set makes each presence check a hash lookup instead of a scan of the group list.
    const QSet<QString> presentGroups(present.begin(), present.end());
    groups.reserve(last);
    for (int m = 1; m <= last; ++m) {
        // A gap in a hand-edited file or a damaged count: no empty rows.
        if (!presentGroups.contains(PrinterRegistry::groupName(m)))
            continue;
        settings->beginGroup(PrinterRegistry::groupName(m));
        PrinterGroup group;
        group.number = m;
        group.serialNumber = settings->value("strPrintSN").toString();
        group.model = settings->value("strPrintModel").toString();
        group.connection = settings->value("strPrintConnect").toString();
        group.currentVersion = settings->value("strPrintVersion").toString();
        group.latestVersion = settings->value("latestVersion").toString();
        group.state = RegistryFile::readInt(*settings, "strUpgradeState");
        group.canUpgrade = RegistryFile::readInt(*settings, "iCanUpgrade");
        settings->endGroup();
        groups.append(group);
    }
    return groups;
}

bool PrinterTableSource::storeStates(const QVector<UpgradeStateChange>& changes) const
{
    if (changes.isEmpty())
        return false;
    bool changed = false;
    // changed is captured by reference, so after update returns the outer function can tell a save
    // that altered values from one with nothing to alter.
    const bool written = RegistryFile::update(m_iniPath, [&](QSettings& settings) {
        for (const UpgradeStateChange& change : changes) {
            const QString prefix = PrinterRegistry::groupName(change.number) + "/";
            if (settings.value(prefix + "strPrintSN").toString() != change.serialNumber)
                continue;
            // A missing state key reads as -1, so it differs from the new code and gets written.
            if (RegistryFile::readInt(settings, prefix + "strUpgradeState", -1) == change.state)
                continue;
            settings.setValue(prefix + "strUpgradeState", change.state);
            changed = true;
        }
        return changed;
    });
    // True only when update reports success and at least one value was actually set.
    return written && changed;
}

PrinterTableSource::PrinterDetails PrinterTableSource::printerDetails(const QString& serialNumber, int count) const
{
    PrinterDetails notes;
    if (!RegistryFile::exists(m_iniPath))
        return notes;
    const auto settings = RegistryFile::open(m_iniPath);
    const int last = qBound(0, count, kMaxPrinters);
    // The first group whose serial number matches exactly wins, and the loop stops there. If none
    // matches, found stays false and the other fields keep their defaults.
    for (int m = 1; m <= last; ++m) {
        settings->beginGroup(PrinterRegistry::groupName(m));
        if (settings->value("strPrintSN").toString() == serialNumber) {
            notes.found = true;
            notes.state = RegistryFile::readInt(*settings, "strUpgradeState");
            notes.printerStatus = RegistryFile::readInt(*settings, "iPrintStatus");
            notes.latestVersion = settings->value("latestVersion").toString();
            notes.releaseTime = settings->value("FWTime").toString();
            notes.changeLog = settings->value("FWLog").toString();
            // endGroup must come before break so the group stack stays balanced on the early exit.
            settings->endGroup();
            break;
        }
        settings->endGroup();
    }
    return notes;
}

bool PrinterTableSource::resetProgress(int count) const
{
    const int last = qBound(0, count, kMaxPrinters);
    // A zero or negative count writes nothing and returns false.
    if (last == 0)
        return false;
    // Every group from 1 to last is written, present or not, in a single update.
    return RegistryFile::update(m_iniPath, [&](QSettings& settings) {
        for (int m = 1; m <= last; ++m)
            settings.setValue(PrinterRegistry::groupName(m) + "/ProgressBarPercent", 0);
        return true;
    });
}
