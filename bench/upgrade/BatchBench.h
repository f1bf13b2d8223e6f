#pragma once

// What the two batch benchmarks share: printer-sim with a generated fleet,
// and waiting on the event loop.
#include "SenderTestBed.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace BatchBench {
// Runs the event loop until `done` or the limit; false on the limit.
inline bool waitFor(const std::function<bool()>& done, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > limitMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// The longest gap between two turns of the event loop while it runs: a
// timer 5 ms apart, each turn later than that is a stall.
class StallWatch
{
public:
    StallWatch()
    {
        m_heartbeat.setInterval(kPeriodMs);
        QObject::connect(&m_heartbeat, &QTimer::timeout,
                         [this] { m_longestMs = qMax(m_longestMs, m_sinceTurn.restart() - kPeriodMs); });
    }
    void start()
    {
        m_sinceTurn.start();
        m_heartbeat.start();
    }
    void stop() { m_heartbeat.stop(); }
    qint64 longestMs() const { return m_longestMs; }

private:
    static constexpr int kPeriodMs = 5;
    QTimer m_heartbeat;
    QElapsedTimer m_sinceTurn;
    qint64 m_longestMs = 0;
};

// Starts printer-sim with `count` printers from `firstAddress` on, serial
// numbers <prefix><5 digits>; false when it does not come up.
inline bool startPrinters(QProcess& simulator, const QString& stateDir, const QString& firstAddress, int count,
                          const QString& serialPrefix, const QJsonObject& printer)
{
    const QString config = stateDir + QStringLiteral("/printers.json");
    SenderTest::writeFile(config, QJsonDocument(QJsonObject{{"generate", QJsonObject{{"firstAddress", firstAddress},
                                                                                     {"count", count},
                                                                                     {"serialPrefix", serialPrefix},
                                                                                     {"serialDigits", 5},
                                                                                     {"printer", printer}}}})
                                      .toJson());
    simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    simulator.start(PRINTER_SIM, {"--config", config, "--state-dir", stateDir});
    if (!simulator.waitForStarted() || !simulator.waitForReadyRead(20000) ||
        !simulator.readLine().startsWith("printer-sim: ready")) {
        std::fprintf(stderr, "printer-sim did not start\n");
        return false;
    }
    return true;
}
} // namespace BatchBench
