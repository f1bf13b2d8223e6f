/*
 * Implements TcpLink with Winsock. takeOver duplicates the connected socket into this same
 * process, so the copy stays open once the original is closed, and makes it non-blocking. Failures
 * store WSAGetLastError in g_lastError, and lastError reports only that number. The unacknowledged
 * count is BytesInFlight from SIO_TCP_INFO, version 0.
 */
#include "TcpLink.h"

#include <mstcpip.h>
#include <windows.h>
#include <winsock2.h>
#include <ws2tcpip.h>

#include <QByteArray>

namespace {
int g_lastError = 0;

qint64 failed()
{
    g_lastError = WSAGetLastError();
    return -1;
}

bool wouldBlock()
{
    // Reads the thread's last Winsock error, so it must run right after the failing send or recv
    // and before any other Winsock call.
    return WSAGetLastError() == WSAEWOULDBLOCK;
}
} // namespace

qintptr TcpLink::takeOver(qintptr socketDescriptor)
{
    WSAPROTOCOL_INFOW info{};
    if (WSADuplicateSocketW(SOCKET(socketDescriptor), GetCurrentProcessId(), &info) != 0)
        return failed();
    const SOCKET link = WSASocketW(FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, FROM_PROTOCOL_INFO, &info, 0, 0);
    if (link == INVALID_SOCKET)
        return failed();
    u_long nonBlocking = 1;
    if (ioctlsocket(link, FIONBIO, &nonBlocking) != 0) {
        failed();
        closesocket(link);
        return -1;
    }
    return qintptr(link);
}

void TcpLink::release(qintptr link, bool reset)
{
    if (link < 0)
        return;
    if (reset) {
        const linger abortive{1, 0};
        setsockopt(SOCKET(link), SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&abortive), sizeof abortive);
    }
    closesocket(SOCKET(link));
}

bool TcpLink::setUserTimeout(qintptr link, int milliseconds)
{
    const DWORD value = DWORD(qMax(0, milliseconds));
    // TCP_MAXRTMS limits, in milliseconds, how long the system keeps retransmitting unacknowledged
    // data before it gives up on the connection.
    if (setsockopt(SOCKET(link), IPPROTO_TCP, TCP_MAXRTMS, reinterpret_cast<const char*>(&value), sizeof value) == 0)
        return true;
    failed();
    return false;
}

bool TcpLink::shutDownSending(qintptr link)
{
    if (shutdown(SOCKET(link), SD_SEND) == 0)
        return true;
    failed();
    return false;
}

qint64 TcpLink::unacknowledged(qintptr link)
{
    DWORD version = 0;
    TCP_INFO_v0 info{};
    DWORD returned = 0;
    if (WSAIoctl(SOCKET(link), SIO_TCP_INFO, &version, sizeof version, &info, sizeof info, &returned, nullptr,
                 nullptr) != 0)
        return failed();
    return qint64(info.BytesInFlight);
}

qint64 TcpLink::sendMemory(qintptr link, const char* data, qint64 count)
{
    // send takes an int length, so a larger count is cut: a request for 3 GiB hands over at most
    // 1,073,741,824 bytes, and the caller sends the rest on a later call.
    const int sent = send(SOCKET(link), data, int(qMin<qint64>(count, 1 << 30)), 0);
    if (sent >= 0)
        return sent;
    return wouldBlock() ? 0 : failed();
}

TcpLink::PeerState TcpLink::drainIncoming(qintptr link)
{
    char buffer[4096];
    for (;;) {
        // No flag is needed for an immediate return, because takeOver made the socket
        // non-blocking.
        const int got = recv(SOCKET(link), buffer, sizeof buffer, 0);
        if (got > 0)
            continue;
        if (got == 0)
            return PeerState::Closed;
        if (wouldBlock())
            return PeerState::Open;
        failed();
        return PeerState::Failed;
    }
}

QString TcpLink::lastError()
{
    return QStringLiteral("system error %1").arg(g_lastError);
}
