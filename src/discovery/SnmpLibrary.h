#pragma once

#include <QMutex>

// The process-wide side of net-snmp: started once, with MIB loading off, and
// one lock around what the library does not make thread-safe (opening and
// closing sessions, deriving SNMPv3 keys).
namespace SnmpLibrary {
void ensureInitialised();
QMutex& sessionMutex();
} // namespace SnmpLibrary
