/*
 * Builds the messages about the command-line arguments. doubtfulReason() runs its checks only once
 * missingReason() finds nothing, so at most one of the two is non-empty for any list.
 */
#include "CommandLine.h"

#include <QHostAddress>

QString CommandLine::usage()
{
    return QStringLiteral("usage: quillon <printer IP address | USB> <serial number> <USB device path>");
}

QString CommandLine::missingReason(const QStringList& arguments)
{
    if (arguments.size() < 3)
        return QStringLiteral("quillon: 3 arguments are needed, %1 given").arg(arguments.size());
    if (arguments.at(0).isEmpty())
        return QStringLiteral("quillon: the printer address is empty");
    if (arguments.at(1).isEmpty())
        return QStringLiteral("quillon: the serial number is empty");
    return QString();
}

QString CommandLine::doubtfulReason(const QStringList& arguments)
{
    if (!missingReason(arguments).isEmpty())
        return QString();
    const QString& host = arguments.at(0);
    // Only the USB form needs the third argument; "usb" matches in any letter case.
    if (host.compare(QLatin1String("usb"), Qt::CaseInsensitive) == 0) {
        if (arguments.at(2).isEmpty())
            return QStringLiteral("quillon: a USB job needs the printer's USB device path");
        return QString();
    }
    // QHostAddress parses IPv4 and IPv6 text; a host name gives a null address and is reported.
    if (QHostAddress(host).isNull())
        return QStringLiteral("quillon: the printer address is neither \"USB\" nor an IP address: %1").arg(host);
    return QString();
}
