/*
 * Defines the shared search state that the header declares, with its starting values.
 */
#include "AddressSearchState.h"

QSemaphore searchSemaphore(AddressSearchLimits::SnmpWorkers);
QMutex searchMutex;
int pingDoneCount = 0;
QList<PRINTER_SNMP_INFO> reachableTargets;
std::atomic<bool> statusPollRunning{false};
