/*
 * Reads print.ini's numbered printer groups into SNMP poll targets, one for each group whose
 * connection field is neither empty nor "USB"; the connection text becomes the SNMP address. Each
 * group is entered with beginGroup and left with endGroup, so its keys are read relative to that
 * group.
 */
#include "SnmpPollTarget.h"

#include "PrinterRegistry.h"
#include "RegistryFile.h"

#include <QDebug>

std::optional<QVector<SnmpPollTarget>> SnmpPollTarget::readAll(const QString& iniPath, bool upgradeMode,
                                                               const QStringList& upgradeSerials)
{
    if (!RegistryFile::exists(iniPath)) {
        qDebug() << "QFile:: not exists";
        return std::nullopt;
    }
    const auto settings = RegistryFile::open(iniPath);
    const int count = RegistryFile::printerCount(*settings);
    QVector<SnmpPollTarget> targets;
    for (int n = 1; n <= count; ++n) {
        settings->beginGroup(PrinterRegistry::groupName(n));
        const QString connection = settings->value("strPrintConnect").toString();
        const QString serialNumber = settings->value("strPrintSN").toString();
        // In upgrade mode an empty upgrade list skips no one, and outside upgrade mode the list is
        // ignored. Example: with list {A} in upgrade mode, serial B is skipped.
        const bool skipped = upgradeMode && !upgradeSerials.isEmpty() && !upgradeSerials.contains(serialNumber);
        if (!skipped && !connection.isEmpty() && connection != "USB") {
            SnmpPollTarget target;
            // Integers are read through RegistryFile::readInt. Text fields are plain strings,
            // empty when the key is missing.
            target.connectCount = RegistryFile::readInt(*settings, "iSnmpConnectCount");
            target.timeout = RegistryFile::readInt(*settings, "iSnmpTimeout");
            target.retries = RegistryFile::readInt(*settings, "iSnmpRetries");
            target.address = connection;
            target.serialNumber = serialNumber;
            // A version counts as enabled for any non-zero stored value.
            target.v1Enabled = RegistryFile::readInt(*settings, "iSnmpv1_Enable") != 0;
            target.v2Enabled = RegistryFile::readInt(*settings, "iSnmpv2_Enable") != 0;
            target.v3Enabled = RegistryFile::readInt(*settings, "iSnmpv3_Enable") != 0;
            target.v1Community = settings->value("strSnmpv1CommunityName").toString();
            target.v2Community = settings->value("strSnmpv2CommunityName").toString();
            target.v3UserName = settings->value("strSnmpv3UserName").toString();
            target.v3Password = settings->value("strSnmpv3Password").toString();
            target.v3PrivateKey = settings->value("strSnmpv3PrivateKey").toString();
            target.storedCanUpgrade = RegistryFile::readInt(*settings, "iCanUpgrade");
            targets.append(target);
        }
        // endGroup runs for skipped groups too, so the next group name is not nested under this
        // one.
        settings->endGroup();
    }
    return targets;
}
