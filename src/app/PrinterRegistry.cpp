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
const QString kCountKey = QStringLiteral("PRINTNUM/count");
const QString kUsb = QStringLiteral("USB");

PrinterRegistryHooks& noHooks()
{
    static PrinterRegistryHooks hooks;
    return hooks;
}

using GroupCopy = QList<QPair<QString, QVariant>>;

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

PrinterRegistry::PrinterRegistry(const QString& iniPath, PrinterRegistryHooks* hooks)
    : m_iniPath(iniPath), m_hooks(hooks ? hooks : &noHooks())
{
    reloadCount();
}

void PrinterRegistry::setHooks(PrinterRegistryHooks* hooks)
{
    m_hooks = hooks ? hooks : &noHooks();
}

void PrinterRegistry::setEmbeddedFirmware(bool embedded, const QString& packageVersion)
{
    m_embeddedFirmware = embedded;
    m_packageVersion = packageVersion;
}

int PrinterRegistry::reloadCount()
{
    m_count = 0;
    if (RegistryFile::exists(m_iniPath))
        m_count = qMax(0, RegistryFile::readInt(*RegistryFile::open(m_iniPath), kCountKey));
    return m_count;
}

QString PrinterRegistry::groupName(int number)
{
    return QStringLiteral("PRINT_%1").arg(number);
}

int PrinterRegistry::findGroup(const QString& serialNumber) const
{
    if (!RegistryFile::exists(m_iniPath))
        return 0;
    return findGroup(*RegistryFile::open(m_iniPath), serialNumber);
}

int PrinterRegistry::findGroup(const QSettings& settings, const QString& serialNumber) const
{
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
    if (!RegistryFile::exists(m_iniPath))
        return 0;
    const auto settings = RegistryFile::open(m_iniPath);
    const bool toUsb = connection == kUsb;
    int group = findGroup(*settings, serialNumber);
    const bool appended = group == 0;

    if (!appended) {
        settings->beginGroup(groupName(group));
        const bool wasUsb = settings->value("strPrintConnect").toString() == kUsb;
        if (wasUsb && !toUsb)
            m_hooks->stopUsbStatusPolling(serialNumber);
        else if (!wasUsb && toUsb)
            m_hooks->startUsbStatusPolling(serialNumber);
        settings->setValue("strPrintVersion", "0.0.0.0");
    } else {
        group = ++m_count;
        settings->setValue(kCountKey, m_count);
        // A stale group past the old count must not lend its keys to the new printer.
        settings->remove(groupName(group));
        settings->beginGroup(groupName(group));
        settings->setValue("strPrintVersion", QCoreApplication::translate("PrinterRegistry", "Loading now..."));
    }
    settings->setValue("strPrintConnect", connection);
    settings->setValue("strPrintSN", serialNumber);
    settings->setValue("strPrintModel", modelName);
    settings->setValue("iPrintStatus", 2);
    settings->setValue("iPrintConsumales", 100);
    settings->setValue("strUpgradeState", UpgradeState::NotDetected);
    settings->setValue("latestVersion", m_embeddedFirmware ? m_packageVersion : QStringLiteral("4"));
    if (!toUsb)
        writeSnmpSettings(*settings, snmpSettings);
    settings->endGroup();

    if (appended && toUsb)
        m_hooks->startUsbStatusPolling(serialNumber);
    return group;
}

void PrinterRegistry::writeSnmpSettings(QSettings& settings, const PRINT_INFORMATION& snmp) const
{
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
    if (!RegistryFile::exists(m_iniPath))
        return m_count;
    const auto settings = RegistryFile::open(m_iniPath);

    const QStringList presentGroups = settings->childGroups();
    QList<GroupCopy> kept;
    for (int m = 1; m <= m_count; ++m) {
        const QString group = groupName(m);
        if (!presentGroups.contains(group))
            continue; // a gap in a hand-edited file: nothing to keep
        const QString serialNumber = settings->value(group + "/strPrintSN").toString();
        if (!serialNumbers.contains(serialNumber)) {
            kept.append(copyGroup(*settings, group));
        } else if (settings->value(group + "/strPrintConnect").toString() == kUsb) {
            m_hooks->stopUsbStatusPolling(serialNumber);
        }
    }
    for (int m = 1; m <= m_count; ++m)
        settings->remove(groupName(m));
    for (int i = 0; i < kept.size(); ++i) {
        settings->beginGroup(groupName(i + 1));
        for (const auto& entry : qAsConst(kept[i]))
            settings->setValue(entry.first, entry.second);
        settings->endGroup();
    }
    m_count = kept.size();
    settings->setValue(kCountKey, m_count);
    return m_count;
}

void PrinterRegistry::GetPrintStatus(const PRINT_INFORMATION& info)
{
    applyStatusRecords({info});
}

void PrinterRegistry::applyStatusRecords(const QVector<PRINT_INFORMATION>& records)
{
    if (records.isEmpty() || !RegistryFile::exists(m_iniPath))
        return;
    const auto settings = RegistryFile::open(m_iniPath);

    // One pass over the groups instead of one search per record.
    QHash<QString, int> groupBySerial;
    for (int m = m_count; m >= 1; --m)
        groupBySerial.insert(settings->value(groupName(m) + "/strPrintSN").toString().toCaseFolded(), m);

    for (const PRINT_INFORMATION& info : records) {
        const int group = groupBySerial.value(info.strSNNumber.toCaseFolded(), 0);
        if (group > 0)
            writeStatus(*settings, group, info);
    }
}

void PrinterRegistry::writeStatus(QSettings& settings, int group, const PRINT_INFORMATION& info) const
{
    settings.beginGroup(groupName(group));
    if (!info.strPrintModel.isNull())
        settings.setValue("strPrintModel", info.strPrintModel);
    if (info.iPrintStatus >= 0)
        settings.setValue("iPrintStatus", info.iPrintStatus);
    if (!info.strPrintVersion.isEmpty())
        settings.setValue("strPrintVersion", info.strPrintVersion);
    if (info.iPrintConsumales >= 0 && info.iPrintConsumales <= 100)
        settings.setValue("iPrintConsumales", info.iPrintConsumales);
    settings.setValue("iSnmpConnectCount", info.iSnmpConnectCount);
    settings.setValue("iCanUpgrade", info.iCanUpgrade);
    settings.endGroup();
}

std::optional<bool> PrinterRegistry::GetPrintStatusForUpgrade(const PRINT_INFORMATION& info)
{
    if (!RegistryFile::exists(m_iniPath))
        return std::nullopt;
    const auto settings = RegistryFile::open(m_iniPath);
    const int group = findGroup(*settings, info.strSNNumber);
    if (group == 0)
        return std::nullopt;
    qDebug() << "GetPrintStatusForUpgrade sn:" << info.strSNNumber;

    settings->beginGroup(groupName(group));
    const bool sameVersion = compareVersion(settings->value("latestVersion").toString(), info.strPrintVersion) == 0;
    if (info.iCanUpgrade == 4)
        return std::nullopt;
    if (sameVersion)
        settings->setValue("strPrintVersion", info.strPrintVersion);
    settings->endGroup();
    return sameVersion;
}

void PrinterRegistry::AddUpgradeState(const QString& serialNumber, const QString& state)
{
    if (!RegistryFile::exists(m_iniPath))
        return;
    const auto settings = RegistryFile::open(m_iniPath);
    const int group = findGroup(*settings, serialNumber);
    if (group > 0)
        settings->setValue(groupName(group) + "/strUpgradeState", state);
}

void PrinterRegistry::set_UpgradeState_SLOT(const QString& serialNumber, const QString& key, int value)
{
    if (!RegistryFile::exists(m_iniPath))
        return;
    const auto settings = RegistryFile::open(m_iniPath);
    const int group = findGroup(*settings, serialNumber);
    if (group == 0)
        return;
    settings->beginGroup(groupName(group));

    if (key.compare("iSnmpConnectCount", Qt::CaseInsensitive) == 0) {
        settings->setValue("iSnmpConnectCount", value);
        if (value > 10) {
            settings->setValue("iPrintStatus", 1);
            settings->setValue("iSnmpConnectCount", 0);
        }
    } else if (key.compare("strUpgradeState", Qt::CaseInsensitive) == 0) {
        m_hooks->startSnmpSinglePrinterSearch(serialNumber);
        // The value is the sender's exit code.
        if (value == 0) {
            settings->setValue("strUpgradeState", UpgradeState::FirmwareSent);
            settings->endGroup();
            settings->sync();
            m_hooks->firmwareSent();
            return;
        }
        if (value == 3 || value < 0)
            settings->setValue("strUpgradeState", UpgradeState::UpgradeFailed);
    }
    settings->endGroup();
}
