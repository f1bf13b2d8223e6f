#pragma once

#include "SearchPrinterThread.h"

#include <QVector>

// The host's IPv4 interface addresses with their netmasks, as the broadcast
// search needs them: loopback 127.0.0.1 and two virtual adapters of a desktop
// virtualisation product left out.
namespace LocalInterfaces {
QVector<LocalInterfaceAddress> enumerate();
}
