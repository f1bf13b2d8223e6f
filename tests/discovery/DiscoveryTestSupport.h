#pragma once

#include "SupportedModelFixture.h"

// What the discovery tests share: the printers' SNMP credentials, the search
// settings built from them and the one supported model of the simulators.

#include "PrinterSnmpInfo.h"
#include "SupportModel.h"

#include <QByteArray>

namespace DiscoveryTest {
// What a printer accepts; the client's defaults unless a test sets others.
struct Credentials
{
    QByteArray community1 = "public";
    QByteArray community2 = "v2cviewer";
    QByteArray user = "Snmpv3_user";
    QByteArray authPass = "chwch4_fdkr_vvi_5294";
    QByteArray privPass = "kyoqa4_bjqa_cnr_7803";
};

// Time-out 1 s, one try per request.
inline PRINTER_SNMP_INFO searchSettings(bool v1, bool v2, bool v3, const Credentials& credentials = Credentials())
{
    PRINTER_SNMP_INFO info;
    info.iRetries = 1;
    info.iTimeout = 1;
    info.Snmpv1_Enable = v1;
    info.Snmpv2_Enable = v2;
    info.Snmpv3_Enable = v3;
    info.strSnmpv1CommunityName = credentials.community1;
    info.strSnmpv2CommunityName = credentials.community2;
    info.strSnmpv3UserName = credentials.user;
    info.strSnmpv3Password = credentials.authPass;
    info.strSnmpv3PrivateKey = credentials.privPass;
    return info;
}

} // namespace DiscoveryTest
