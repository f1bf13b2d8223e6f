#pragma once

#include <QString>
#include <QtGlobal>

// The data phase of a connected TCP socket, on a descriptor of our own: what
// a portable socket class does not tell, such as how many of the bytes handed
// over the peer has acknowledged. One file per platform.
namespace TcpLink {
// A descriptor of our own for the connection behind socketDescriptor, in
// non-blocking mode; -1 on failure. The original may then be closed.
qintptr takeOver(qintptr socketDescriptor);
// Closes the descriptor; with reset the peer sees the connection reset, not a
// clean end of the stream.
void release(qintptr link, bool reset);

// Gives up on the connection when sent bytes stay unacknowledged this long.
bool setUserTimeout(qintptr link, int milliseconds);
// Ends the sending direction; the peer reads the end of the stream after the
// bytes already queued.
bool shutDownSending(qintptr link);
// Bytes handed to the system that the peer has not acknowledged yet; -1 when
// the system does not say.
qint64 unacknowledged(qintptr link);

// Sends up to count bytes: the number taken, 0 when the system's buffer is
// full, -1 on an error.
qint64 sendMemory(qintptr link, const char* data, qint64 count);

enum class PeerState
{
    Open,
    Closed, // the peer ended its sending direction
    Failed  // reset or another error
};
// Reads and drops what the peer sent; tells whether it has closed.
PeerState drainIncoming(qintptr link);

// The text of the last error of one of these calls.
QString lastError();
} // namespace TcpLink
