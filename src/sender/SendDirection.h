#pragma once

#include <QtGlobal>

// Ends the sending direction of a connected TCP socket: the peer reads the
// end of the stream after the bytes already queued, and the socket stays open
// for what the peer sends or for its close.
namespace SendDirection {
// False when the system refuses (the connection then ends as before).
bool shutDown(qintptr socketDescriptor);
} // namespace SendDirection
