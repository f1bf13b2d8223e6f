#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Learns the SNMPv3 engine IDs of many agents at once: one discovery request
// per address, all sent from one UDP socket, answers collected until every
// address has answered or the time allowed has passed. An agent that does
// not answer costs no more than that one wait, whatever the number of
// silent agents, and the SNMP library is handed the engine ID afterwards
// instead of probing each agent by itself, one after another.
class SnmpEngineProbe
{
public:
    struct Report
    {
        qint32 messageId = 0;
        QByteArray engineId;
        qint32 engineBoots = 0;
        qint32 engineTime = 0;
    };

    // The unauthenticated, reportable GET with an empty engine ID and user
    // that makes an agent answer with a report naming its engine ID.
    static QByteArray buildRequest(qint32 messageId);
    // The engine ID part of an agent's report; nothing when the datagram is
    // not a well-formed SNMPv3 user-security report.
    static std::optional<Report> parseReport(const QByteArray& datagram);

    // Engine IDs by address, for the addresses that answered within
    // timeoutMs. shouldStop is asked between short waits; true ends early.
    static QHash<QString, QByteArray> discover(const QStringList& addresses, int timeoutMs,
                                               const std::function<bool()>& shouldStop = {}, quint16 port = 161);
};
