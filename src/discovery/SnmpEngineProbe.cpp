/*
 * Hand-builds and reads the small part of BER that SNMPv3 engine discovery needs. buildRequest
 * nests tlv and encodeInteger pieces into an unauthenticated, reportable GET, and parseReport
 * walks a reply with BerReader down to the user-security parameters. discover ties both to one UDP
 * socket: it sends one request per distinct IPv4 address with consecutive message IDs and records
 * each in a pending map. It reads answers between bursts of sends and then in short waits, until
 * every address has answered, the deadline passes or shouldStop returns true. A report counts only
 * when it parses, comes from the probed port and its message ID belongs to the address that sent
 * it.
 */
#include "SnmpEngineProbe.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QHostAddress>
#include <QRandomGenerator>
#include <QSet>
#include <QUdpSocket>

namespace {
const char kSequence = 0x30;
const char kInteger = 0x02;
const char kOctetString = 0x04;
const unsigned char kGetPdu = 0xA0;
const unsigned char kReportPdu = 0xA8;
const int kUserSecurityModel = 3;
const int kVersion3 = 3;
const int kMaxMessageSize = 65507;
const char kReportableFlag = 0x04;
const char kPrivacyFlag = 0x02;
// RFC 3411 engine IDs are 5 to 32 bytes; a shorter one is accepted as some
// agents send it, an empty or longer one is not.
const int kMaxEngineIdLength = 32;
// Waits are sliced so that a stop is seen soon.
const int kTurnMs = 100;
// Answers are read between bursts of requests so that the socket's receive
// buffer never has to hold every answer of a large fleet at once.
const int kSendBurst = 64;

// BER definite length: below 128 it is one byte; otherwise 0x80 ORed with the count of big-endian
// length bytes that follow, e.g. 300 becomes 0x82 0x01 0x2C.
QByteArray encodeLength(int length)
{
    QByteArray out;
    if (length < 0x80) {
        out.append(char(length));
        return out;
    }
    QByteArray digits;
    for (int rest = length; rest > 0; rest >>= 8)
        digits.prepend(char(rest & 0xFF));
    out.append(char(0x80 | digits.size()));
    out.append(digits);
    return out;
}

// Nested calls build sequences from the inside out, each outer length covering the already encoded
// inner elements.
QByteArray tlv(char tag, const QByteArray& value)
{
    return QByteArray(1, tag) + encodeLength(value.size()) + value;
}

// All four big-endian bytes are written and redundant leading bytes are then dropped: 3 gives 00
// 00 00 03 and then 03; 128 keeps 00 80, because 80 alone would read as negative; -1 ends as FF.
QByteArray encodeInteger(qint32 value)
{
    QByteArray digits;
    quint32 bits = quint32(value);
    for (int i = 0; i < 4; ++i) {
        digits.prepend(char(bits & 0xFF));
        bits >>= 8;
    }
    // Shortest two's-complement form.
    while (digits.size() > 1 &&
           ((digits.at(0) == char(0) && !(digits[1] & 0x80)) || (digits[0] == char(0xFF) && (digits[1] & 0x80))))
        digits.remove(0, 1);
    return tlv(kInteger, digits);
}

// A bounds-checked reader of definite-length BER with one-byte tags.
class BerReader
{
public:
    // m_data is a reference, so the array passed in must outlive the reader; every reader here
    // reads a local or the argument.
    explicit BerReader(const QByteArray& data) : m_data(data) {}

    bool atEnd() const { return m_pos >= m_data.size(); }

    // The next element's tag and contents; false when it does not fit.
    bool next(unsigned char* tag, QByteArray* contents)
    {
        // A tag byte and at least one length byte must remain.
        if (m_data.size() - m_pos < 2)
            return false;
        *tag = static_cast<unsigned char>(m_data[m_pos]);
        int pos = m_pos + 1;
        int length = static_cast<unsigned char>(m_data[pos++]);
        // Long form: the low seven bits count the length bytes. Zero (indefinite length) and more
        // than three bytes are refused, so the length stays at or below 0xFFFFFF and fits an int.
        if (length & 0x80) {
            const int digits = length & 0x7F;
            if (digits == 0 || digits > 3 || m_data.size() - pos < digits)
                return false;
            length = 0;
            for (int i = 0; i < digits; ++i)
                length = (length << 8) | static_cast<unsigned char>(m_data[pos++]);
        }
        // Contents must lie wholly inside the data, and the position moves past the element only
        // on success, so a failed read leaves the reader where it was.
        if (length > m_data.size() - pos)
            return false;
        *contents = m_data.mid(pos, length);
        m_pos = pos + length;
        return true;
    }

    bool expect(unsigned char wanted, QByteArray* contents)
    {
        unsigned char tag = 0;
        return next(&tag, contents) && tag == wanted;
    }

    // Takes one to four content bytes, or five when the first is a zero pad; e.g. 00 FF FF FF FF
    // builds 0xFFFFFFFF and is stored as qint32 -1.
    bool integer(qint32* value)
    {
        QByteArray contents;
        if (!expect(kInteger, &contents) || contents.isEmpty() || contents.size() > 5)
            return false;
        // Unsigned 32-bit values (engine time, boots) may carry a leading zero.
        if (contents.size() == 5 && contents.at(0) != char(0))
            return false;
        // Two's complement, built unsigned: shifting a negative value is undefined.
        quint64 bits = (contents[0] & 0x80) ? ~quint64(0) : 0;
        for (char byte : contents)
            bits = (bits << 8) | static_cast<unsigned char>(byte);
        *value = static_cast<qint32>(static_cast<quint32>(bits));
        return true;
    }

private:
    const QByteArray& m_data;
    int m_pos = 0;
};
} // namespace

// Version 3, then header data (message ID, maximum size 65507, flags with only reportable set,
// user-security model), then USM parameters with an empty engine ID, boots and time 0, empty user
// and empty auth and privacy fields, then a plain scoped PDU with empty context fields around a
// GET that repeats the message ID, has error status and index 0 and an empty binding list.
QByteArray SnmpEngineProbe::buildRequest(qint32 messageId)
{
    const QByteArray globalData =
        tlv(kSequence, encodeInteger(messageId) + encodeInteger(kMaxMessageSize) +
                           tlv(kOctetString, QByteArray(1, kReportableFlag)) + encodeInteger(kUserSecurityModel));
    const QByteArray empty = tlv(kOctetString, QByteArray());
    const QByteArray securityParameters =
        tlv(kOctetString, tlv(kSequence, empty + encodeInteger(0) + encodeInteger(0) + empty + empty + empty));
    const QByteArray pdu =
        tlv(char(kGetPdu), encodeInteger(messageId) + encodeInteger(0) + encodeInteger(0) + tlv(kSequence, {}));
    const QByteArray scopedPdu = tlv(kSequence, empty + empty + pdu);
    return tlv(kSequence, encodeInteger(kVersion3) + globalData + securityParameters + scopedPdu);
}

// Fields are read in message order and any mismatch returns nothing. The scoped PDU's tag is read
// without a fixed expectation because an encrypted one is an octet string rather than a sequence.
std::optional<SnmpEngineProbe::Report> SnmpEngineProbe::parseReport(const QByteArray& datagram)
{
    BerReader outer(datagram);
    QByteArray message;
    if (!outer.expect(kSequence, &message))
        return std::nullopt;
    BerReader fields(message);
    qint32 version = 0;
    QByteArray globalData;
    QByteArray securityParameters;
    QByteArray scopedPdu;
    unsigned char scopedTag = 0;
    if (!fields.integer(&version) || version != kVersion3 || !fields.expect(kSequence, &globalData) ||
        !fields.expect(kOctetString, &securityParameters) || !fields.next(&scopedTag, &scopedPdu))
        return std::nullopt;

    Report report;
    BerReader global(globalData);
    qint32 maxSize = 0;
    qint32 securityModel = 0;
    QByteArray flags;
    if (!global.integer(&report.messageId) || !global.integer(&maxSize) || !global.expect(kOctetString, &flags) ||
        flags.size() != 1 || !global.integer(&securityModel) || securityModel != kUserSecurityModel)
        return std::nullopt;

    BerReader securityOuter(securityParameters);
    QByteArray usm;
    if (!securityOuter.expect(kSequence, &usm))
        return std::nullopt;
    BerReader security(usm);
    // The engine ID must be 1 to 32 bytes; boots and time must follow it as integers.
    if (!security.expect(kOctetString, &report.engineId) || report.engineId.isEmpty() ||
        report.engineId.size() > kMaxEngineIdLength || !security.integer(&report.engineBoots) ||
        !security.integer(&report.engineTime))
        return std::nullopt;

    // A plain scoped PDU must be a report; an encrypted one cannot be looked into.
    if (!(flags[0] & kPrivacyFlag)) {
        // With privacy off, the third element of the scoped sequence must carry the report tag;
        // the context fields are read only to get past them.
        if (scopedTag != static_cast<unsigned char>(kSequence))
            return std::nullopt;
        BerReader scoped(scopedPdu);
        QByteArray contextEngineId;
        QByteArray contextName;
        unsigned char pduTag = 0;
        QByteArray pdu;
        if (!scoped.expect(kOctetString, &contextEngineId) || !scoped.expect(kOctetString, &contextName) ||
            !scoped.next(&pduTag, &pdu) || pduTag != kReportPdu)
            return std::nullopt;
    }
    return report;
}

QHash<QString, QByteArray> SnmpEngineProbe::discover(const QStringList& addresses, int timeoutMs,
                                                     const std::function<bool()>& shouldStop, quint16 port)
{
    // Holds entries only for addresses that answered in time; an empty address list returns it at
    // once.
    QHash<QString, QByteArray> engines;
    if (addresses.isEmpty())
        return engines;
    // An empty shouldStop function means the search never stops early.
    const auto stopRequested = [&shouldStop] { return shouldStop && shouldStop(); };

    QUdpSocket socket;
    // One socket on any IPv4 address and an ephemeral port serves every request; if it cannot
    // bind, no engine is found.
    if (!socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0)) {
        qDebug() << "SNMPv3 engine discovery: no socket:" << socket.errorString();
        return engines;
    }

    // Message IDs tell the answers apart; the base is random so that a late
    // answer to an earlier round is not taken for this one's.
    const qint32 base = qint32(QRandomGenerator::global()->bounded(1, 0x3FFFFFFF - addresses.size()));
    // pending maps each unanswered message ID to its address. The random base stays below
    // 0x3FFFFFFF minus the address count, so one ID per address never overflows qint32. asked
    // keeps a repeated address from being probed twice.
    QHash<qint32, QString> pending;
    QSet<QString> asked;

    const QDeadlineTimer deadline(timeoutMs);
    // Waits up to waitMs only when nothing is queued, then drains every queued datagram; waitMs 0
    // only drains.
    const auto readAnswers = [&](int waitMs) {
        if (!socket.hasPendingDatagrams() && waitMs > 0)
            socket.waitForReadyRead(waitMs);
        while (socket.hasPendingDatagrams()) {
            QHostAddress sender;
            quint16 senderPort = 0;
            // Sized to the next datagram; a negative reported size becomes an empty buffer.
            QByteArray datagram(int(qMax<qint64>(socket.pendingDatagramSize(), 0)), Qt::Uninitialized);
            const qint64 size = socket.readDatagram(datagram.data(), datagram.size(), &sender, &senderPort);
            if (size < 0)
                break;
            datagram.resize(int(size));
            const std::optional<Report> report = parseReport(datagram);
            if (!report || senderPort != port)
                continue;
            const auto it = pending.find(report->messageId);
            // Only the asked agent may answer for its address.
            if (it == pending.end() || QHostAddress(it.value()) != QHostAddress(sender.toIPv4Address()))
                continue;
            // Erasing the entry makes any repeated answer for the same ID find nothing, so the
            // first valid answer wins.
            engines.insert(it.value(), report->engineId);
            pending.erase(it);
        }
    };

    qint32 messageId = base;
    int sentInBurst = 0;
    for (const QString& address : addresses) {
        if (stopRequested() || deadline.hasExpired())
            break;
        const QHostAddress target(address);
        // Non-IPv4 and repeated addresses are skipped without consuming a message ID.
        if (target.protocol() != QAbstractSocket::IPv4Protocol || asked.contains(address))
            continue;
        asked.insert(address);
        const QByteArray request = buildRequest(messageId);
        if (socket.writeDatagram(request, target, port) < 0) {
            // A full send buffer empties quickly; one more try after a short wait.
            socket.waitForBytesWritten(kTurnMs);
            if (socket.writeDatagram(request, target, port) < 0) {
                qDebug() << "SNMPv3 engine discovery: cannot send to" << address << socket.errorString();
                continue;
            }
        }
        // The ID advances only after a send succeeds, so sent requests carry consecutive IDs.
        pending.insert(messageId++, address);
        // After every 64 sends the queue is drained without waiting.
        if (++sentInBurst == kSendBurst) {
            sentInBurst = 0;
            readAnswers(0);
        }
    }

    // Each wait is at most 100 ms, no longer than the time left and at least 1 ms, so stop and
    // deadline are checked every turn.
    while (!pending.isEmpty() && !stopRequested() && !deadline.hasExpired())
        readAnswers(int(qMin<qint64>(kTurnMs, qMax<qint64>(deadline.remainingTime(), 1))));
    // A last drain without waiting picks up answers that arrived as the loop ended.
    readAnswers(0);
    qDebug() << "SNMPv3 engine discovery:" << engines.size() << "of" << asked.size() << "answered in"
             << timeoutMs - qMax<qint64>(deadline.remainingTime(), 0) << "ms";
    return engines;
}
