#pragma once

#include <QString>

// The broadcast address of a local interface address and its netmask, both
// dotted decimal. Empty text (and *ok false) when a part is not a number.
namespace BroadcastAddress {
QString compute(const QString& address, const QString& netmask, bool* ok = nullptr);
}
