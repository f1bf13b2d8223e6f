/*
 * Reads the five SNMP default texts from the ini file's SnmpDefaults group, starting from the
 * built-in values.
 */
#include "SnmpDefaults.h"

#include "RegistryFile.h"

SnmpDefaults SnmpDefaults::fromIni(const QString& iniPath)
{
    SnmpDefaults defaults;
    if (iniPath.isEmpty() || !RegistryFile::exists(iniPath))
        return defaults;
    const auto settings = RegistryFile::open(iniPath);
    settings->beginGroup(QStringLiteral("SnmpDefaults"));
    const auto read = [&settings](const char* key, QString& value) {
        // The current value serves as the fallback, so an absent key leaves the built-in value in
        // place.
        value = settings->value(QLatin1String(key), value).toString();
    };
    read("Snmpv1Community", defaults.snmpv1Community);
    read("Snmpv2Community", defaults.snmpv2Community);
    read("Snmpv3UserName", defaults.snmpv3UserName);
    read("Snmpv3Password", defaults.snmpv3Password);
    read("Snmpv3PrivateKey", defaults.snmpv3PrivateKey);
    settings->endGroup();
    return defaults;
}
