/*
 * Keeps the printer list in print.ini. Each printer is stored in its own numbered group from
 * PRINT_1 to PRINT_<count>, and the total is under PRINTNUM/count. Every change goes through
 * write, which hands a lambda to RegistryFile::update; each lambda re-reads the count from the
 * settings it is given and returns whether it changed anything. m_count caches the count between
 * calls and bounds every group search. Changes that affect USB polling or firmware upgrades are
 * reported through the hooks object after the write.
 */
#include "PrinterRegistry.h"

#include "PrinterRegistryHooks.h"
#include "RegistryFile.h"
#include "UpgradeState.h"
#include "VersionCompare.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QList>
#include <QPair>
#include <QVariant>

namespace {
// The number of groups in use; groups numbered above it are treated as absent.
const QString kCountKey = QStringLiteral("PRINTNUM/count");
const QString kUsb = QStringLiteral("USB");

PrinterRegistryHooks& noHooks()
{
    // A default-constructed hooks object, so m_hooks is never null and callers need not check it.
    static PrinterRegistryHooks hooks;
    return hooks;
}

using GroupCopy = QList<QPair<QString, QVariant>>;

// Status polling reports the same values pass after pass: print.ini is
// rewritten only when one of them really changed.
bool setIfChanged(QSettings& settings, const QString& key, const QVariant& value)
{
    const QVariant current = settings.value(key);
    // The comparison is on text, so a stored "2" and an int 2 count as equal and nothing is
    // written.
    if (current.isValid() && current.toString() == value.toString())
        return false;
    settings.setValue(key, value);
    return true;
}

GroupCopy copyGroup(QSettings& settings, const QString& group)
{
    GroupCopy copy;
    settings.beginGroup(group);
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys)
        copy.append({key, settings.value(key)});
    settings.endGroup();
    return copy;
}
} // namespace

// The count is read once at construction; after that, each write lambda refreshes it from the
// settings.
PrinterRegistry::PrinterRegistry(const QString& iniPath, PrinterRegistryHooks* hooks)
    : m_iniPath(iniPath), m_hooks(hooks ? hooks : &noHooks())
{
    reloadCount();
}

void PrinterRegistry::setHooks(PrinterRegistryHooks* hooks)
{
    m_hooks = hooks ? hooks : &noHooks();
}

void PrinterRegistry::setWriteRefusedHandler(std::function<void(const QString&)> handler)
{
    m_writeRefused = std::move(handler);
}

bool PrinterRegistry::write(const std::function<bool(QSettings&)>& change)
{
    QString refusal;
    // A non-empty refusal text is forwarded to the handler only when one is set and the write did
    // not happen.
    const bool written = RegistryFile::update(m_iniPath, change, 5000, &refusal);
    if (!written && !refusal.isEmpty() && m_writeRefused)
        m_writeRefused(refusal);
    return written;
}

void PrinterRegistry::setEmbeddedFirmware(bool embedded, const QString& packageVersion)
{
    m_embeddedFirmware = embedded;
    m_packageVersion = packageVersion;
}

int PrinterRegistry::reloadCount()
{
    m_count = 0;
    // A missing print.ini gives a count of 0.
    if (RegistryFile::exists(m_iniPath))
        m_count = RegistryFile::printerCount(*RegistryFile::open(m_iniPath));
    return m_count;
}

QString PrinterRegistry::groupName(int number)
{
    // For example, 3 gives "PRINT_3".
    return QStringLiteral("PRINT_%1").arg(number);
}

int PrinterRegistry::findGroup(const QSettings& settings, const QString& serialNumber) const
{
    // Serial numbers match case-insensitively and the lowest group wins. 0 means not found,
    // because groups start at 1.
    for (int m = 1; m <= m_count; ++m) {
        const QString stored = settings.value(groupName(m) + "/strPrintSN").toString();
        if (stored.compare(serialNumber, Qt::CaseInsensitive) == 0)
            return m;
    }
    return 0;
}

int PrinterRegistry::receiveAddData(const QString& connection, const QString& serialNumber, const QString& modelName,
                                    const PRINT_INFORMATION& snmpSettings)
{
    const bool toUsb = connection == kUsb;
    int group = 0;
    bool appended = false;
    bool wasUsb = false;
    const bool written = write([&](QSettings& settings) {
        m_count = RegistryFile::printerCount(settings);
        group = findGroup(settings, serialNumber);
        appended = group == 0;
        if (appended) {
            // A new printer takes the next number. For example, with 4 printers stored, a new
            // serial becomes PRINT_5 and the count becomes 5.
            group = m_count + 1;
            settings.setValue(kCountKey, group);
            // A stale group past the old count must not lend its keys to the new printer.
            settings.remove(groupName(group));
        }
        settings.beginGroup(groupName(group));
        // The old connection is read before it is overwritten, so the polling decision below can
        // compare old and new.
        wasUsb = !appended && settings.value("strPrintConnect").toString() == kUsb;
        settings.setValue("strPrintConnect", connection);
        settings.setValue("strPrintSN", serialNumber);
        settings.setValue("strPrintModel", modelName);
        settings.setValue("iPrintStatus", 2);
        settings.setValue("iPrintConsumales", 100);
        // A new printer shows a translated loading text until status polling reports a real
        // version, while a known printer is reset to 0.0.0.0.
        settings.setValue("strPrintVersion", appended ? QCoreApplication::translate("PrinterRegistry", "Loading now...")
                                                      : QStringLiteral("0.0.0.0"));
        settings.setValue("strUpgradeState", UpgradeState::NotDetected);
        // With embedded firmware, the package version becomes the latest version; otherwise the
        // literal "4" is stored.
        settings.setValue("latestVersion", m_embeddedFirmware ? m_packageVersion : QStringLiteral("4"));
        // SNMP settings are written only for network connections, so a printer that moves to USB
        // keeps its stored SNMP keys.
        if (!toUsb)
            writeSnmpSettings(settings, snmpSettings);
        settings.endGroup();
        return true;
    });
    if (!written)
        return 0;
    if (appended)
        m_count = group;

    // Polling starts for a new USB printer or a known one that moved to USB, and stops for one
    // that moved away from USB. A USB printer re-added over USB changes nothing.
    if (toUsb && (appended || !wasUsb))
        m_hooks->startUsbStatusPolling(serialNumber);
    else if (!toUsb && wasUsb)
        m_hooks->stopUsbStatusPolling(serialNumber);
    return group;
}

void PrinterRegistry::writeSnmpSettings(QSettings& settings, const PRINT_INFORMATION& snmp) const
{
    // The connection-failure counter starts again at zero whenever the settings are rewritten.
    settings.setValue("iSnmpConnectCount", 0);
    settings.setValue("iSnmpTimeout", snmp.iSnmpTimeout);
    settings.setValue("iSnmpRetries", snmp.iSnmpRetries);
    settings.setValue("iSnmpv1_Enable", snmp.iSnmpv1_Enable);
    settings.setValue("iSnmpv2_Enable", snmp.iSnmpv2_Enable);
    settings.setValue("iSnmpv3_Enable", snmp.iSnmpv3_Enable);
    settings.setValue("strSnmpv1CommunityName", snmp.strSnmpv1CommunityName);
    settings.setValue("strSnmpv2CommunityName", snmp.strSnmpv2CommunityName);
    settings.setValue("strSnmpv3UserName", snmp.strSnmpv3UserName);
    settings.setValue("strSnmpv3Password", snmp.strSnmpv3Password);
    settings.setValue("strSnmpv3PrivateKey", snmp.strSnmpv3PrivateKey);
}

int PrinterRegistry::removePrinters(const QStringList& serialNumbers)
{
    QStringList stopPolling;
    int kept = 0;
    const bool written = write([&](QSettings& settings) {
        m_count = RegistryFile::printerCount(settings);
        const QStringList presentGroups = settings.childGroups();
        QList<GroupCopy> keptGroups;
        // Surviving groups are copied out first, because renumbering overwrites groups still to be
        // read. Removal matches serials exactly, not case-insensitively.
        for (int m = 1; m <= m_count; ++m) {
            const QString group = groupName(m);
            if (!presentGroups.contains(group))
                continue; // a gap in a hand-edited file: nothing to keep
            const QString serialNumber = settings.value(group + "/strPrintSN").toString();
            if (!serialNumbers.contains(serialNumber))
                keptGroups.append(copyGroup(settings, group));
            else if (settings.value(group + "/strPrintConnect").toString() == kUsb)
                stopPolling.append(serialNumber);
        }
        // Every old group is cleared before the survivors are written back from PRINT_1. For
        // example, with three printers and the second removed, the third becomes PRINT_2 and the
        // count becomes 2.
        for (int m = 1; m <= m_count; ++m)
            settings.remove(groupName(m));
        for (int i = 0; i < keptGroups.size(); ++i) {
            settings.beginGroup(groupName(i + 1));
            for (const auto& entry : qAsConst(keptGroups[i]))
                settings.setValue(entry.first, entry.second);
            settings.endGroup();
        }
        kept = keptGroups.size();
        settings.setValue(kCountKey, kept);
        return true;
    });
    if (!written)
        return m_count;
    m_count = kept;
    for (const QString& serialNumber : qAsConst(stopPolling))
        m_hooks->stopUsbStatusPolling(serialNumber);
    return m_count;
}

void PrinterRegistry::GetPrintStatus(const PRINT_INFORMATION& info)
{
    applyStatusRecords({info});
}

void PrinterRegistry::applyStatusRecords(const QVector<PRINT_INFORMATION>& records)
{
    if (records.isEmpty())
        return;
    write([&](QSettings& settings) {
        // One pass over the groups instead of one search per record.
        QHash<QString, int> groupBySerial;
        // The loop runs downward so that later inserts overwrite earlier ones. With the same
        // serial in groups 2 and 5, group 2 wins, matching findGroup.
        for (int m = m_count; m >= 1; --m)
            groupBySerial.insert(settings.value(groupName(m) + "/strPrintSN").toString().toCaseFolded(), m);

        bool changed = false;
        for (const PRINT_INFORMATION& info : records) {
            // Records whose serial is not stored are skipped.
            const int group = groupBySerial.value(info.strSNNumber.toCaseFolded(), 0);
            if (group > 0) {
                changed |= writeStatus(settings, group, info);
            }
        }
        return changed;
    });
}

bool PrinterRegistry::writeStatus(QSettings& settings, int group, const PRINT_INFORMATION& info) const
{
    settings.beginGroup(groupName(group));
    bool changed = false;
    // Only reported values are written. Model is skipped when null, status when negative, version
    // when empty, and consumables outside 0 to 100. The connect count and iCanUpgrade are always
    // written.
    if (!info.strPrintModel.isNull())
        changed |= setIfChanged(settings, "strPrintModel", info.strPrintModel);
    if (info.iPrintStatus >= 0)
        changed |= setIfChanged(settings, "iPrintStatus", info.iPrintStatus);
    if (!info.strPrintVersion.isEmpty())
        changed |= setIfChanged(settings, "strPrintVersion", info.strPrintVersion);
    if (info.iPrintConsumales >= 0 && info.iPrintConsumales <= 100)
        changed |= setIfChanged(settings, "iPrintConsumales", info.iPrintConsumales);
    changed |= setIfChanged(settings, "iSnmpConnectCount", info.iSnmpConnectCount);
    changed |= setIfChanged(settings, "iCanUpgrade", info.iCanUpgrade);
    settings.endGroup();
    return changed;
}

std::optional<bool> PrinterRegistry::GetPrintStatusForUpgrade(const PRINT_INFORMATION& info)
{
    const QHash<QString, bool> results = applyUpgradeStatusRecords({info});
    // The result is nullopt when the serial is unknown or the record has iCanUpgrade 4. Otherwise
    // it is true when the stored latest version equals the reported one.
    const auto found = results.constFind(info.strSNNumber);
    return found == results.constEnd() ? std::nullopt : std::optional<bool>(found.value());
}

QHash<QString, bool> PrinterRegistry::applyUpgradeStatusRecords(const QVector<PRINT_INFORMATION>& records)
{
    QHash<QString, bool> results;
    write([&](QSettings& settings) {
        bool changed = false;
        for (const PRINT_INFORMATION& info : records) {
            const int group = findGroup(settings, info.strSNNumber);
            if (group == 0)
                continue;
            qDebug() << "GetPrintStatusForUpgrade sn:" << info.strSNNumber;
            const QString key = groupName(group) + "/";
            // A record with iCanUpgrade 4 leaves no result and writes nothing.
            if (info.iCanUpgrade == 4)
                continue;
            const bool sameVersion =
                compareVersion(settings.value(key + "latestVersion").toString(), info.strPrintVersion) == 0;
            results.insert(info.strSNNumber, sameVersion);
            if (sameVersion) {
                // The printer's version is updated only when it matches the latest version.
                settings.setValue(key + "strPrintVersion", info.strPrintVersion);
                changed = true;
            }
        }
        return changed;
    });
    return results;
}

void PrinterRegistry::AddUpgradeState(const QString& serialNumber, const QString& state)
{
    write([&](QSettings& settings) {
        const int group = findGroup(settings, serialNumber);
        if (group > 0)
            settings.setValue(groupName(group) + "/strUpgradeState", state);
        return group > 0;
    });
}

void PrinterRegistry::set_UpgradeState_SLOT(const QString& serialNumber, const QString& key, int value)
{
    // Keys are matched case-insensitively; any key other than these two is ignored without
    // writing.
    const bool isCount = key.compare("iSnmpConnectCount", Qt::CaseInsensitive) == 0;
    const bool isState = key.compare("strUpgradeState", Qt::CaseInsensitive) == 0;
    if (!isCount && !isState)
        return;
    bool found = false;
    write([&](QSettings& settings) {
        const int group = findGroup(settings, serialNumber);
        found = group > 0;
        if (!found)
            return false;
        settings.beginGroup(groupName(group));
        bool changed = true;
        if (isCount) {
            settings.setValue("iSnmpConnectCount", value);
            // More than 10 failures sets the status to 1 and resets the counter. For example, a
            // value of 11 stores status 1 and count 0.
            if (value > 10) {
                settings.setValue("iPrintStatus", 1);
                settings.setValue("iSnmpConnectCount", 0);
            }
        } else if (value == 0) {
            // The value is the sender's exit code.
            settings.setValue("strUpgradeState", UpgradeState::FirmwareSent);
        } else {
            // Any other result, a short write included: the printer lacks its whole image.
            settings.setValue("strUpgradeState", UpgradeState::UpgradeFailed);
        }
        settings.endGroup();
        return changed;
    });
    if (!found || !isState)
        return;
    // The hooks run only for an upgrade-state result on a known printer. A new single-printer
    // search always starts, and firmwareSent is called only after an exit code of 0.
    m_hooks->startSnmpSinglePrinterSearch(serialNumber);
    if (value == 0)
        m_hooks->firmwareSent();
}
