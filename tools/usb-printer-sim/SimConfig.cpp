/*
 * Reads the simulator's JSON configuration into DeviceSpec values. Every entry of a top-level
 * array, or of a "devices" array, becomes one device. Missing fields are filled from defaults that
 * depend on the entry's position, and each interface list is numbered around any explicit numbers.
 */
#include "SimConfig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {
// JSON numbers are taken as they are and strings are read as hex, so "1a2b" and 6699 give the same
// id. An unparseable string keeps fallback, and values above 0xffff lose their high bits.
quint16 hexId(const QJsonValue& value, quint16 fallback)
{
    if (value.isDouble())
        return static_cast<quint16>(value.toInt());
    bool ok = false;
    const uint id = value.toString().toUInt(&ok, 16);
    return ok ? static_cast<quint16>(id) : fallback;
}

// "timeout" is a second name for Hang. An unknown or missing mode accepts everything.
BulkMode bulkMode(const QString& text)
{
    if (text == QLatin1String("short"))
        return BulkMode::Short;
    if (text == QLatin1String("stall"))
        return BulkMode::Stall;
    if (text == QLatin1String("hang") || text == QLatin1String("timeout"))
        return BulkMode::Hang;
    return BulkMode::Accept;
}

// Returns the smallest non-negative number not in used: {0, 3} gives 1.
int nextFree(const QSet<int>& used)
{
    int n = 0;
    while (used.contains(n))
        ++n;
    return n;
}

// Works in two passes. Explicit numbers, and 3 for a fax without one, are reserved first; the rest
// then take free numbers in order. With [printer, fax, {number: 0}] the reserved set is {3, 0}, so
// the printer gets 1. A kind sets default protocols, and an explicit list replaces them. Duplicate
// numbers are kept as given.
QVector<InterfaceSpec> interfaces(const QJsonArray& list)
{
    QVector<InterfaceSpec> result;
    QSet<int> used;
    // Explicit numbers first so that the free ones are handed out around them.
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        if (o.contains("number"))
            used.insert(o.value("number").toInt());
        else if (o.value("kind").toString() == QLatin1String("fax"))
            used.insert(3);
    }
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QString kind = o.value("kind").toString(QStringLiteral("printer"));
        InterfaceSpec spec;
        if (kind == QLatin1String("ipp"))
            spec.protocols = {4, 2};
        else if (kind == QLatin1String("port"))
            spec.protocols = {3};
        if (o.contains("protocols")) {
            spec.protocols.clear();
            for (const QJsonValue& p : o.value("protocols").toArray())
                spec.protocols.append(p.toInt());
        }
        if (o.contains("number")) {
            spec.number = o.value("number").toInt();
        } else if (kind == QLatin1String("fax")) {
            spec.number = 3;
        } else {
            spec.number = nextFree(used);
            used.insert(spec.number);
        }
        spec.bulkOut = o.value("bulkOut").toBool(true);
        spec.shortProtocolRead = o.value("shortProtocolRead").toBool(false);
        result.append(spec);
    }
    // An empty or missing list still yields one default interface: number 0 with protocol 2.
    if (result.isEmpty())
        result.append(InterfaceSpec());
    return result;
}
} // namespace

// error must be non-null. Devices are appended, so a second load adds to the first.
bool SimConfig::load(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (doc.isNull()) {
        *error = QStringLiteral("%1: %2").arg(path, parseError.errorString());
        return false;
    }
    // Any other document shape gives an empty list and the "no devices" error.
    const QJsonArray list = doc.isArray() ? doc.array() : doc.object().value("devices").toArray();
    int index = 0;
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        DeviceSpec d;
        // index counts every entry, including non-objects, which become all-default devices. The
        // seventh entry defaults to name p7, port 1-7 and serial SN0007.
        ++index;
        d.name = o.value("name").toString(QStringLiteral("p%1").arg(index));
        d.port = o.value("port").toString(QStringLiteral("1-%1").arg(index));
        d.vid = hexId(o.value("vid"), d.vid);
        d.pid = hexId(o.value("pid"), d.pid);
        d.bcdDevice = hexId(o.value("bcdDevice"), d.bcdDevice);
        d.serial = o.value("serial").toString(QStringLiteral("SN%1").arg(index, 4, 10, QLatin1Char('0')));
        d.version = o.value("version").toString(QStringLiteral("1.0.0"));
        const QJsonObject status = o.value("status").toObject();
        for (auto it = status.begin(); it != status.end(); ++it) {
            // Status keys are byte offsets, and out-of-range ones are skipped. A non-numeric key
            // reads as 0 and sets byte 0.
            const int offset = it.key().toInt();
            if (offset >= 0 && offset < d.status.size())
                d.status[offset] = static_cast<char>(it.value().toInt());
        }
        d.identity = o.value("identity").toString(d.identity);
        d.replyLength = qBound(0, o.value("replyLength").toInt(256), 256);
        d.statusLength = qBound(0, o.value("statusLength").toInt(256), 256);
        d.kernelDriver = o.value("kernelDriver").toBool(true);
        d.interfaces = interfaces(o.value("interfaces").toArray());
        const QJsonObject bulk = o.value("bulk").toObject();
        d.bulkMode = bulkMode(bulk.value("mode").toString());
        d.faultAfterBytes = static_cast<qint64>(bulk.value("after").toDouble(0));
        d.shortBytes = bulk.value("shortBytes").toInt(0);
        d.hangPartialBytes = bulk.value("partialBytes").toInt(0);
        d.bulkDelayMs = bulk.value("delayMs").toInt(0);
        d.unplugAfterMs = o.value("unplugAfterMs").toInt(-1);
        const QJsonObject after = o.value("afterImage").toObject();
        d.newVersion = after.value("version").toString();
        d.restartMs = after.value("restartMs").toInt(d.restartMs);
        m_devices.append(d);
    }
    if (m_devices.isEmpty()) {
        *error = QStringLiteral("%1: no devices").arg(path);
        return false;
    }
    return true;
}
