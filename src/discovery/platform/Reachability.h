#pragma once

#include <QString>

// Reachability checks of the address search, one implementation per platform.
// Failures and results go to the process's standard error and output, as the
// address search expects, not to the diagnostic log.
namespace Reachability {
// Makes the system resolve the address's hardware address; the result is not used.
void primeNeighbour(const QString& address);
// One ICMP echo with the 12-byte payload "Data Buffer"; true when a reply
// came within timeoutMs.
bool echo(const QString& address, int timeoutMs);
} // namespace Reachability
