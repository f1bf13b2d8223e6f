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
