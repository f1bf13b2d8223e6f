/*
 * Starts net-snmp once per process. The first call, under the shared session mutex, clears MIBS,
 * turns off config reading and persistent load and save, turns on quick printing, starts sockets
 * and calls init_snmp. Later calls only take the lock and return.
 */
#include "SnmpLibrary.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <QByteArray>
#include <QMutexLocker>

#include <cstdlib>

namespace {
const char kAppName[] = "karvex_snmp";
}

QMutex& SnmpLibrary::sessionMutex()
{
    static QMutex mutex;
    return mutex;
}

void SnmpLibrary::ensureInitialised()
{
    // Read and set only while the session mutex is held.
    static bool started = false;
    QMutexLocker lock(&sessionMutex());
    if (started)
        return;
    // Without this, init_snmp reports every MIB module it cannot find.
    qputenv("MIBS", QByteArray());
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_QUICK_PRINT, 1);
    SOCK_STARTUP;
    init_snmp(kAppName);
    started = true;
}
