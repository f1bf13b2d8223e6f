#pragma once

#include <QString>

// The plain HTTP GET to port 80 that follows a device-description answer;
// its outcome is only logged. Bounded: it gives up after timeoutMs.
namespace HttpProbe {
constexpr int DefaultTimeoutMs = 5000;
void probe(const QString& address, int timeoutMs = DefaultTimeoutMs);
} // namespace HttpProbe
