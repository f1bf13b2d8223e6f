/*
 * Declares the printer record passed between discovery, polling and PrinterRegistry, together with
 * its metatype registration.
 */
#pragma once

#include <QMetaType>
#include <QString>

// One printer as discovery and status polling report it. Travels by value
// through queued signals.
struct PRINT_INFORMATION
{
    QString strLocalIP;
    QString strPrintConnect;
    QString strExtraInfo;
    QString strPrintModel;
    // A value of -1 means "not reported": PrinterRegistry::writeStatus skips a negative status and
    // consumables outside 0 to 100.
    qint32 iPrintStatus = -1;
    qint32 iCanUpgrade = 0;
    qint32 iPrintConsumales = -1;
    QString strSNNumber;
    QString strPrintVersion;
    qint32 iSnmpConnectCount = 0;
    qint32 iSnmpTimeout = 0;
    qint32 iSnmpRetries = 0;
    qint32 iSnmpv1_Enable = 0;
    qint32 iSnmpv2_Enable = 0;
    qint32 iSnmpv3_Enable = 0;
    QString strSnmpv1CommunityName;
    QString strSnmpv2CommunityName;
    QString strSnmpv3UserName;
    QString strSnmpv3Password;
    QString strSnmpv3PrivateKey;
};

Q_DECLARE_METATYPE(PRINT_INFORMATION)

void registerPrintInformationMetaType();
