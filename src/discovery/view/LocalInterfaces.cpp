/*
 * Collects the host's usable IPv4 addresses with their netmasks for the broadcast search.
 */
#include "LocalInterfaces.h"

#include <QNetworkInterface>

QVector<LocalInterfaceAddress> LocalInterfaces::enumerate()
{
    static const QStringList kVirtualAdapters{QStringLiteral("00:50:56:C0:00:01"), QStringLiteral("00:50:56:C0:00:08")};
    const QList<QHostAddress> hostAddresses = QNetworkInterface::allAddresses();
    QVector<LocalInterfaceAddress> result;
    for (const QNetworkInterface& netInterface : QNetworkInterface::allInterfaces()) {
        // Hardware addresses are compared without case, since interfaces may report them in lower
        // case.
        if (kVirtualAdapters.contains(netInterface.hardwareAddress(), Qt::CaseInsensitive))
            continue;
        for (const QNetworkAddressEntry& entry : netInterface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.protocol() != QAbstractSocket::IPv4Protocol || ip == QHostAddress(QHostAddress::LocalHost))
                continue;
            const QString netmask = entry.netmask().toString();
            // Entries without a netmask or whose address is not among all the host's addresses are
            // dropped.
            if (netmask.isEmpty() || !hostAddresses.contains(ip))
                continue;
            result.append({ip.toString(), netmask});
        }
    }
    return result;
}
