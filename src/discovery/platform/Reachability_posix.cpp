/*
 * Checks whether an IPv4 host answers an ICMP echo and nudges the system into resolving a host's
 * hardware address. echo prefers an unprivileged datagram ping socket and falls back to a raw
 * socket, builds one request with its own checksum, then polls until a matching reply arrives or
 * the time-out runs out. isOurReply filters what the socket hands back, and Socket closes the
 * descriptor on every return path.
 */
#include "Reachability.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
const char kPayload[12] = "Data Buffer";
const quint16 kDiscardPort = 9;

// Internet checksum: big-endian 16-bit words summed, an odd last byte padded with zero, carries
// folded back, then inverted; returned in network order so it can be copied straight into the
// packet.
quint16 checksum(const unsigned char* data, size_t length)
{
    quint32 sum = 0;
    for (size_t i = 0; i + 1 < length; i += 2)
        sum += quint32(data[i] << 8 | data[i + 1]);
    if (length & 1)
        sum += quint32(data[length - 1] << 8);
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return htons(quint16(~sum));
}

// Owns one descriptor and closes it when the scope ends; a negative descriptor from a failed
// socket() is never closed.
class Socket
{
public:
    explicit Socket(int fd) : m_fd(fd) {}
    ~Socket()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// An unprivileged ping socket where the system allows it, else a raw socket (root).
int openIcmpSocket(bool* raw)
{
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    *raw = false;
    if (fd < 0) {
        fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        *raw = true;
    }
    return fd;
}

// A raw socket sees every ICMP message of the host: only our reply counts.
bool isOurReply(const unsigned char* data, ssize_t length, bool raw, quint16 id, quint16 sequence,
                const sockaddr_in& from, const in_addr& target)
{
    // A raw socket delivers the IP header too: its length is the low nibble of the first byte in
    // 32-bit words, e.g. 0x45 gives 20 bytes; a header longer than the data makes length negative
    // and fails the size check below.
    if (raw) {
        if (length < ssize_t(sizeof(iphdr)))
            return false;
        const int headerLength = (data[0] & 0x0F) * 4;
        data += headerLength;
        length -= headerLength;
        if (from.sin_addr.s_addr != target.s_addr)
            return false;
    }
    if (length < ssize_t(sizeof(icmphdr)))
        return false;
    icmphdr header;
    memcpy(&header, data, sizeof(header));
    if (header.type != ICMP_ECHOREPLY || header.un.echo.sequence != htons(sequence))
        return false;
    // The identifier is compared only for a raw socket, because the system sets it itself on a
    // datagram ping socket.
    return !raw || header.un.echo.id == htons(id);
}
} // namespace

void Reachability::primeNeighbour(const QString& address)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(kDiscardPort);
    if (inet_pton(AF_INET, address.toLatin1().constData(), &target.sin_addr) != 1)
        return;
    Socket udp(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (udp.fd() < 0)
        return;
    // A zero-length datagram to the discard port, sent without blocking, is enough to make the
    // system resolve the neighbour before the send.
    sendto(udp.fd(), "", 0, MSG_DONTWAIT, reinterpret_cast<const sockaddr*>(&target), sizeof(target));
}

bool Reachability::echo(const QString& address, int timeoutMs)
{
    // Shared by every call, so concurrent or repeated pings carry different sequence numbers; it
    // wraps at 65535.
    static std::atomic<quint16> nextSequence{1};
    sockaddr_in target{};
    target.sin_family = AF_INET;
    if (inet_pton(AF_INET, address.toLatin1().constData(), &target.sin_addr) != 1) {
        fprintf(stderr, "Invalid IP address.\n");
        return false;
    }
    bool raw = false;
    Socket icmp(openIcmpSocket(&raw));
    if (icmp.fd() < 0) {
        fprintf(stderr, "IcmpCreatefile failed.\n");
        return false;
    }

    // The process id cut to 16 bits identifies our requests on a raw socket.
    const quint16 id = quint16(getpid());
    const quint16 sequence = nextSequence++;
    unsigned char request[sizeof(icmphdr) + sizeof(kPayload)] = {};
    icmphdr header{};
    header.type = ICMP_ECHO;
    header.un.echo.id = htons(id);
    header.un.echo.sequence = htons(sequence);
    memcpy(request, &header, sizeof(header));
    memcpy(request + sizeof(header), kPayload, sizeof(kPayload));
    // The header was zeroed, so the checksum field is still 0 while the sum is taken, as the
    // checksum requires.
    const quint16 sum = checksum(request, sizeof(request));
    memcpy(request + offsetof(icmphdr, checksum), &sum, sizeof(sum));

    bool answered = false;
    if (sendto(icmp.fd(), request, sizeof(request), 0, reinterpret_cast<const sockaddr*>(&target), sizeof(target)) ==
        ssize_t(sizeof(request))) {
        QElapsedTimer clock;
        clock.start();
        unsigned char reply[1500];
        while (!answered && clock.elapsed() < timeoutMs) {
            pollfd fd{icmp.fd(), POLLIN, 0};
            // Waits only for the time left; the loop condition keeps it positive. Replies that are
            // not ours go round the loop again until time runs out.
            const int ready = poll(&fd, 1, int(timeoutMs - clock.elapsed()));
            if (ready < 0 && errno == EINTR)
                continue;
            // Time-out or a poll error other than an interrupt ends the wait as unanswered.
            if (ready <= 0)
                break;
            sockaddr_in from{};
            socklen_t fromLength = sizeof(from);
            const ssize_t length =
                recvfrom(icmp.fd(), reply, sizeof(reply), 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (length > 0 && isOurReply(reply, length, raw, id, sequence, from, target.sin_addr)) {
                answered = true;
                char text[INET_ADDRSTRLEN] = {};
                inet_ntop(AF_INET, &from.sin_addr, text, sizeof(text));
                printf("Ping Success: %s\n", text);
            }
        }
    }
    if (!answered)
        fprintf(stderr, "Ping Failed.\n");
    return answered;
}
