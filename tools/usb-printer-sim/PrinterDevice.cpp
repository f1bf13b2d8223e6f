/*
 * Keeps one emulated printer's state as usbfs requests change it: the alternate setting, holder
 * and printer-driver binding of each interface, plus counters and bulk sessions. Each caller
 * passes an opaque owner pointer, and the bulk data of each owner builds a Session (SHA-256,
 * bytes, URB count, result). endSession turns that session into a finished record. toJson reports
 * all of it, and restart returns the interfaces to their starting state.
 */
#include "PrinterDevice.h"

#include <QJsonArray>

#include <cerrno>

namespace {
// True when any alternate setting speaks protocol 1, 2 or 3. Only such interfaces get the kernel
// printer driver, so an IPP-only {4} stays free while {4, 2} is bound.
bool printerDriverTakes(const InterfaceSpec& itf)
{
    for (int protocol : itf.protocols) {
        if (protocol >= 1 && protocol <= 3)
            return true;
    }
    return false;
}
} // namespace

PrinterDevice::PrinterDevice(const DeviceSpec& spec) : m_spec(spec), m_version(spec.version)
{
    for (const InterfaceSpec& itf : m_spec.interfaces) {
        m_altSetting.insert(itf.number, 0);
        m_driverBound.insert(itf.number, m_spec.kernelDriver && printerDriverTakes(itf));
    }
}

PrinterDevice::~PrinterDevice()
{
    for (Session& s : m_sessions)
        g_checksum_free(s.sha);
}

const InterfaceSpec* PrinterDevice::interfaceSpec(int number) const
{
    for (const InterfaceSpec& itf : m_spec.interfaces) {
        if (itf.number == number)
            return &itf;
    }
    return nullptr;
}

// Bulk-out endpoint n+1 belongs to interface n and must have the direction bit clear: 0x01 maps to
// interface 0 and 0x81 to none. An interface without bulkOut never matches.
const InterfaceSpec* PrinterDevice::interfaceForEndpoint(int endpoint) const
{
    for (const InterfaceSpec& itf : m_spec.interfaces) {
        if (itf.bulkOut && (endpoint & 0x7f) == itf.number + 1 && !(endpoint & 0x80))
            return &itf;
    }
    return nullptr;
}

// Builds the 256-byte identity reply, with the version from offset 0 and the serial from offset
// 84. Normally the version is cut to 83 bytes, so a zero always ends it. With "unterminated" it is
// padded or cut to exactly 84 with '_', so "1.0.0" runs on with 79 underscores straight into the
// serial. "zeros" gives all zeros.
QByteArray PrinterDevice::identityReply() const
{
    QByteArray reply(256, '\0');
    if (m_spec.identity == QLatin1String("zeros"))
        return reply;
    QByteArray version = m_version.toUtf8();
    if (m_spec.identity == QLatin1String("unterminated"))
        version = version.leftJustified(84, '_', true);
    else
        version = version.left(83);
    reply.replace(0, version.size(), version);
    const QByteArray serial = m_spec.serial.toUtf8().left(87);
    reply.replace(84, serial.size(), serial);
    return reply;
}

bool PrinterDevice::controlIn(int requestType, int request, int value, int index, int length, QByteArray* reply)
{
    Q_UNUSED(value)
    const int number = index & 0xff;
    const InterfaceSpec* itf = interfaceSpec(number);
    // Vendor IN request to an interface (0xc1): request 1 reads the identity, and request 0 reads
    // the status cut to statusLength. Both are then cut to the smaller of wLength and replyLength,
    // so wLength 256 with replyLength 100 yields 100 bytes.
    if (requestType == 0xc1 && itf && (request == 0 || request == 1)) {
        if (request == 1) {
            ++m_identityRequests;
            *reply = identityReply();
        } else {
            ++m_statusRequests;
            *reply = m_spec.status.left(m_spec.statusLength);
        }
        *reply = reply->left(qMin(length, m_spec.replyLength));
        return true;
    }
    // Standard GET_INTERFACE answers one byte with the current alternate setting. It answers no
    // data when shortProtocolRead is set or wLength is zero. Any other request returns false and
    // the caller stalls.
    if (requestType == 0x81 && request == 0x0a && itf) {
        ++m_protocolReads;
        reply->clear();
        if (!itf->shortProtocolRead && length > 0)
            reply->append(static_cast<char>(m_altSetting.value(number)));
        return true;
    }
    return false;
}

// An unknown interface gives ENOENT. A repeated claim by the same owner succeeds again, while
// another holder or a bound driver gives EBUSY.
int PrinterDevice::claim(int number, const void* owner)
{
    if (!interfaceSpec(number))
        return ENOENT;
    const void* holder = m_claimedBy.value(number, nullptr);
    if (holder == owner)
        return 0;
    if (holder || driverBound(number))
        return EBUSY;
    m_claimedBy.insert(number, owner);
    return 0;
}

// Only the holder can release. An unclaimed interface compares as held by null, so a non-null
// owner gets EINVAL.
int PrinterDevice::release(int number, const void* owner)
{
    if (m_claimedBy.value(number, nullptr) != owner)
        return EINVAL;
    m_claimedBy.remove(number);
    return 0;
}

// alt indexes the protocols list: with {4, 2}, alt 1 is valid and alt 2 is EINVAL. altSwitches
// counts only real changes.
int PrinterDevice::setAltSetting(int number, int alt)
{
    const InterfaceSpec* itf = interfaceSpec(number);
    if (!itf || alt < 0 || alt >= itf->protocols.size())
        return EINVAL;
    if (m_altSetting.value(number) != alt)
        ++m_altSwitches;
    m_altSetting.insert(number, alt);
    return 0;
}

int PrinterDevice::disconnectDriver(int number)
{
    if (!driverBound(number))
        return ENODATA;
    m_driverBound.insert(number, false);
    return 0;
}

// Succeeds for any known interface, but rebinds only where the driver would take it and no owner
// holds a claim.
int PrinterDevice::connectDriver(int number)
{
    const InterfaceSpec* itf = interfaceSpec(number);
    if (!itf)
        return EINVAL;
    if (m_spec.kernelDriver && printerDriverTakes(*itf) && !m_claimedBy.contains(number))
        m_driverBound.insert(number, true);
    return 0;
}

PrinterDevice::Session& PrinterDevice::session(const void* owner)
{
    Session& s = m_sessions[owner];
    if (!s.sha)
        s.sha = g_checksum_new(G_CHECKSUM_SHA256);
    return s;
}

// The fault mode applies once the bytes already taken reach faultAfterBytes, so the URB that
// crosses the threshold passes whole. With after 1000, a first 4096-byte URB is fully accepted and
// the next one faults. Only accepted bytes enter the hash and the count.
PrinterDevice::BulkDecision PrinterDevice::bulkOut(const void* owner, const guint8* data, int length)
{
    Session& s = session(owner);
    ++s.urbs;
    BulkDecision d;
    d.delayMs = m_spec.bulkDelayMs;
    d.accepted = length;
    if (s.bytes >= m_spec.faultAfterBytes) {
        switch (m_spec.bulkMode) {
        case BulkMode::Accept:
            break;
        case BulkMode::Short:
            d.accepted = qMin(length, m_spec.shortBytes);
            s.result = QStringLiteral("short");
            break;
        case BulkMode::Stall:
            d.kind = BulkDecision::Stall;
            d.accepted = 0;
            s.result = QStringLiteral("stall");
            break;
        case BulkMode::Hang:
            d.kind = BulkDecision::Hang;
            d.accepted = qMin(length, m_spec.hangPartialBytes);
            s.result = QStringLiteral("pending");
            break;
        }
    }
    g_checksum_update(s.sha, data, d.accepted);
    s.bytes += d.accepted;
    return d;
}

void PrinterDevice::noteDiscarded(const void* owner)
{
    if (m_sessions.contains(owner))
        m_sessions[owner].result = QStringLiteral("timeout");
}

// When vanished is set, every claim of the owner is dropped first. An owner with no session leaves
// no record and returns false, and a pending result becomes "vanished". Only a session that took
// data and kept the result "complete" counts as a whole image.
bool PrinterDevice::endSession(const void* owner, bool vanished)
{
    for (auto it = m_claimedBy.begin(); vanished && it != m_claimedBy.end();) {
        if (it.value() == owner)
            it = m_claimedBy.erase(it);
        else
            ++it;
    }
    auto it = m_sessions.find(owner);
    if (it == m_sessions.end())
        return false;
    Session s = it.value();
    m_sessions.erase(it);
    if (vanished && s.result == QLatin1String("pending"))
        s.result = QStringLiteral("vanished");
    QJsonObject record;
    record.insert("bytes", static_cast<double>(s.bytes));
    record.insert("sha256", QString::fromLatin1(g_checksum_get_string(s.sha)));
    record.insert("urbs", s.urbs);
    record.insert("result", s.result);
    g_checksum_free(s.sha);
    m_finished.append(record);
    return s.bytes > 0 && s.result == QLatin1String("complete");
}

// Alternate settings, driver binding and claims return to their starting state. Sessions, finished
// records, counters and presence are kept.
void PrinterDevice::restart()
{
    ++m_restarts;
    if (!m_spec.newVersion.isEmpty())
        m_version = m_spec.newVersion;
    for (const InterfaceSpec& itf : m_spec.interfaces) {
        m_altSetting.insert(itf.number, 0);
        m_driverBound.insert(itf.number, m_spec.kernelDriver && printerDriverTakes(itf));
    }
    m_claimedBy.clear();
}

QJsonObject PrinterDevice::toJson() const
{
    QJsonObject o;
    o.insert("name", m_spec.name);
    o.insert("serial", m_spec.serial);
    o.insert("version", m_version);
    o.insert("present", m_present);
    o.insert("identityRequests", m_identityRequests);
    o.insert("statusRequests", m_statusRequests);
    o.insert("protocolReads", m_protocolReads);
    o.insert("altSwitches", m_altSwitches);
    o.insert("restarts", m_restarts);
    QJsonArray interfaces;
    for (const InterfaceSpec& itf : m_spec.interfaces) {
        QJsonObject i;
        const int alt = m_altSetting.value(itf.number);
        i.insert("number", itf.number);
        i.insert("altSetting", alt);
        i.insert("protocol", itf.protocols.value(alt));
        i.insert("driverBound", driverBound(itf.number));
        i.insert("claimed", m_claimedBy.contains(itf.number));
        interfaces.append(i);
    }
    o.insert("interfaces", interfaces);
    QJsonArray sessions;
    for (const QJsonObject& s : m_finished)
        sessions.append(s);
    o.insert("sessions", sessions);
    o.insert("openSessions", m_sessions.size());
    return o;
}
