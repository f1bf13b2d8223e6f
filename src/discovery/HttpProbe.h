#pragma once

#include <QByteArray>
#include <QString>

// The plain HTTP GET to port 80 that follows a device-description answer;
// its outcome is only logged. Bounded in time and in what it reads: it gives
// up once timeoutMs have passed since the request, however the device
// dribbles its answer, keeps at most MaxBodyBytes of the body and logs at most
// MaxLoggedCharacters of that.
namespace HttpProbe {
constexpr int DefaultTimeoutMs = 5000;
constexpr int MaxBodyBytes = 4096;
constexpr int MaxLoggedCharacters = 200;

struct Outcome
{
    int statusCode = 0;     // 0 without an HTTP answer
    QByteArray body;        // at most MaxBodyBytes
    bool truncated = false; // the device had more to send
    bool timedOut = false;  // the deadline ended it
    QString error;          // empty when the answer came in whole or was cut at the cap
};

Outcome probe(const QString& address, int timeoutMs = DefaultTimeoutMs, quint16 port = 80);
} // namespace HttpProbe
