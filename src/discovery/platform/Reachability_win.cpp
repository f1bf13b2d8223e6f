/*
 * Windows implementation of the reachability checks, using the IP helper API's ARP request and
 * ICMP echo instead of sockets.
 */
#include "Reachability.h"

#include <winsock2.h>

#include <icmpapi.h>
#include <iphlpapi.h>
#include <ws2tcpip.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

void Reachability::primeNeighbour(const QString& address)
{
    const IPAddr destination = inet_addr(address.toLatin1().constData());
    ULONG hardware[2];
    // The hardware address buffer is filled with 0xFF before the ARP request; the six-byte answer
    // is discarded.
    memset(hardware, 0xFF, sizeof(hardware));
    ULONG length = 6;
    SendARP(destination, 0, hardware, &length);
}

bool Reachability::echo(const QString& address, int timeoutMs)
{
    const unsigned long destination = inet_addr(address.toLatin1().constData());
    if (destination == INADDR_NONE) {
        fprintf(stderr, "Invalid IP address.\n");
        return false;
    }
    HANDLE icmp = IcmpCreateFile();
    if (icmp == INVALID_HANDLE_VALUE) {
        fprintf(stderr, "IcmpCreatefile failed.\n");
        return false;
    }
    char payload[12] = "Data Buffer";
    // Room for one reply, its payload and an ICMP error, as IcmpSendEcho needs.
    const DWORD replySize = DWORD(sizeof(ICMP_ECHO_REPLY) + sizeof(payload) + 8);
    void* reply = malloc(replySize);
    if (!reply) {
        fprintf(stderr, "Unable to allocate memory.\n");
        IcmpCloseHandle(icmp);
        return false;
    }
    const DWORD replies =
        IcmpSendEcho(icmp, destination, payload, sizeof(payload), nullptr, reply, replySize, DWORD(timeoutMs));
    bool answered = false;
    // IcmpSendEcho returns the number of replies; 0 means none came within timeoutMs.
    if (replies == 0) {
        fprintf(stderr, "Ping Failed.\n");
    } else {
        const ICMP_ECHO_REPLY* echoReply = static_cast<const ICMP_ECHO_REPLY*>(reply);
        in_addr from;
        from.S_un.S_addr = echoReply->Address;
        printf("Ping Success: %s\n", inet_ntoa(from));
        answered = true;
    }
    free(reply);
    IcmpCloseHandle(icmp);
    return answered;
}
