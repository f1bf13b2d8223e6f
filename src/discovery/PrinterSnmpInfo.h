#pragma once

#include <QMetaType>
#include <QString>

// The search settings, passed by value from the search view to its workers.
struct PRINTER_SNMP_INFO
{
    int iRetries = 0;
    int iTimeout = 0; // seconds
    QString strIPSpecified;
    bool Snmpv1_Enable = false;
    bool Snmpv2_Enable = false;
    bool Snmpv3_Enable = false;
    QString strSnmpv1CommunityName;
    QString strSnmpv2CommunityName;
    QString strSnmpv3UserName;
    QString strSnmpv3Password;   // authentication pass phrase
    QString strSnmpv3PrivateKey; // privacy pass phrase
};
Q_DECLARE_METATYPE(PRINTER_SNMP_INFO)
