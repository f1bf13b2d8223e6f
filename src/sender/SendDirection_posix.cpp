/*
 * Half-closes the socket with SHUT_WR; true when shutdown() succeeds.
 */
#include "SendDirection.h"

#include <sys/socket.h>

bool SendDirection::shutDown(qintptr socketDescriptor)
{
    return ::shutdown(int(socketDescriptor), SHUT_WR) == 0;
}
