/*
 * Implements TcpLink with POSIX sockets on Linux. takeOver duplicates the connected descriptor and
 * makes the copy non-blocking, so sendMemory and drainIncoming return at once and the caller waits
 * on socket notifiers instead. Each failing call stores errno through failed(), and lastError
 * turns it into text. The unacknowledged count is the kernel's send-queue figure from SIOCOUTQ.
 */
#include "TcpLink.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int g_lastError = 0;

qint64 failed()
{
    g_lastError = errno;
    return -1;
}
} // namespace

qintptr TcpLink::takeOver(qintptr socketDescriptor)
{
    // A printer that resets the connection must end the job with an error,
    // not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // The copy is a separate descriptor marked close-on-exec, so closing the original leaves this
    // connection open.
    const int link = ::fcntl(int(socketDescriptor), F_DUPFD_CLOEXEC, 0);
    if (link < 0)
        return failed();
    const int flags = ::fcntl(link, F_GETFL);
    if (flags < 0 || ::fcntl(link, F_SETFL, flags | O_NONBLOCK) < 0) {
        // errno is saved here, before close can change it.
        failed();
        ::close(link);
        return -1;
    }
    return link;
}

void TcpLink::release(qintptr link, bool reset)
{
    if (link < 0)
        return;
    if (reset) {
        // A linger time of zero makes close reset the connection instead of sending the end of the
        // stream.
        const linger abortive{1, 0};
        ::setsockopt(int(link), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
    }
    ::close(int(link));
}

bool TcpLink::setUserTimeout(qintptr link, int milliseconds)
{
    // A negative limit becomes 0, which on Linux leaves the system default in force.
    const unsigned int value = unsigned(qMax(0, milliseconds));
    if (::setsockopt(int(link), IPPROTO_TCP, TCP_USER_TIMEOUT, &value, sizeof value) == 0)
        return true;
    failed();
    return false;
}

bool TcpLink::shutDownSending(qintptr link)
{
    if (::shutdown(int(link), SHUT_WR) == 0)
        return true;
    failed();
    return false;
}

qint64 TcpLink::unacknowledged(qintptr link)
{
    int queued = 0;
    if (::ioctl(int(link), SIOCOUTQ, &queued) != 0)
        return failed();
    return queued;
}

qint64 TcpLink::sendMemory(qintptr link, const char* data, qint64 count)
{
    const ssize_t sent = ::send(int(link), data, size_t(count), MSG_NOSIGNAL);
    if (sent >= 0)
        return sent;
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : failed();
}

TcpLink::PeerState TcpLink::drainIncoming(qintptr link)
{
    char buffer[4096];
    for (;;) {
        // Loops until the receive queue is empty, so one read notification drains everything; a
        // return of 0 means the printer ended its sending direction.
        const ssize_t got = ::recv(int(link), buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0)
            continue;
        if (got == 0)
            return PeerState::Closed;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return PeerState::Open;
        failed();
        return PeerState::Failed;
    }
}

QString TcpLink::lastError()
{
    return QString::fromLocal8Bit(std::strerror(g_lastError));
}
