#pragma once

#include <QString>

// The five SNMP texts the search view starts with. print.ini's group
// "SnmpDefaults" can replace the built-in values.
struct SnmpDefaults
{
    QString snmpv1Community = QStringLiteral("public");
    QString snmpv2Community = QStringLiteral("v2cviewer");
    QString snmpv3UserName = QStringLiteral("Snmpv3_user");
    QString snmpv3Password = QStringLiteral("chwch4_fdkr_vvi_5294");
    QString snmpv3PrivateKey = QStringLiteral("kyoqa4_bjqa_cnr_7803");

    // Keys "Snmpv1Community", "Snmpv2Community", "Snmpv3UserName",
    // "Snmpv3Password", "Snmpv3PrivateKey"; absent keys keep the built-in value.
    static SnmpDefaults fromIni(const QString& iniPath);
};
