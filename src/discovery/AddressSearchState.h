#pragma once

#include "PrinterSnmpInfo.h"

#include <QList>
#include <QMutex>
#include <QSemaphore>

#include <atomic>

// Process-wide state of the address search.
extern QSemaphore searchSemaphore; // 8 permits: 1 to send, all 8 to receive
extern QMutex searchMutex;         // pingDoneCount, reachableTargets, finished workers
extern int pingDoneCount;
extern QList<PRINTER_SNMP_INFO> reachableTargets;
// Raised by SNMP status polling while it polls; the search waits for it once.
extern std::atomic<bool> statusPollRunning;

namespace AddressSearchLimits {
constexpr int SnmpWorkers = 8;
// Echoes of one search in flight at once; each waits at most a second.
constexpr int ConcurrentEchoes = 256;
constexpr int EchoTimeoutMs = 1000;
} // namespace AddressSearchLimits
