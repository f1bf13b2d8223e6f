/*
 * Winsock half-close with SD_SEND; true when shutdown() returns zero.
 */
#include "SendDirection.h"

#include <winsock2.h>

bool SendDirection::shutDown(qintptr socketDescriptor)
{
    return ::shutdown(SOCKET(socketDescriptor), SD_SEND) == 0;
}
