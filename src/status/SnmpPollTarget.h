#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// One registered network printer as SNMP status polling asks it.
struct SnmpPollTarget
{
    qint32 connectCount = 0;
    qint32 timeout = 0;
    qint32 retries = 0;
    QString address;
    QString serialNumber;
    bool v1Enabled = false;
    bool v2Enabled = false;
    bool v3Enabled = false;
    QString v1Community;
    QString v2Community;
    QString v3UserName;
    QString v3Password;
    QString v3PrivateKey;
    // Upgrade readiness as stored, so that a count-only record keeps it.
    qint32 storedCanUpgrade = 0;

    // The network printers of print.ini; with a non-empty upgrade list only
    // those whose serial number it holds (exact). None when print.ini is missing.
    static std::optional<QVector<SnmpPollTarget>> readAll(const QString& iniPath, bool upgradeMode,
                                                          const QStringList& upgradeSerials);
};
