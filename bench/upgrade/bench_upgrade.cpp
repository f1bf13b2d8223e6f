// Upgrades 50 printers of printer-sim (127.164.x.y, 8 MiB image each, 2 s
// restart) with the scheduler, as the window does, and prints:
// - the wall time until every printer is back with its new version, against
//   the ideal ceil(50 / threadCount) x (one transfer + restart), where one
//   transfer is measured alone first;
// - the longest gap between two turns of the event loop during the batch
//   (target under 100 ms).
// Usage: bench_upgrade [threadCount]   (default: "MaxSenders" rules)
#include "BatchBench.h"
#include "PrinterRegistry.h"
#include "SenderTestBed.h"
#include "UpgradeScheduler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

using namespace SenderTest;

namespace {
constexpr int kPrinters = 50;
constexpr int kImageBytes = 8 * 1024 * 1024;
constexpr int kRestartSeconds = 2;

QString serialOf(int n)
{
    return QStringLiteral("BENCH%1").arg(n, 5, 10, QLatin1Char('0'));
}

QString addressOf(int n)
{
    return QStringLiteral("127.164.0.%1").arg(n);
}

// Printers back from their restart with their new version.
int printersBack(const QString& stateFile)
{
    int back = 0;
    const QJsonArray printers = QJsonDocument::fromJson(readFile(stateFile)).object().value("printers").toArray();
    for (const QJsonValue& printer : printers) {
        const QJsonObject p = printer.toObject();
        if (p.value("restarts").toInt() > 0 && !p.value("restarting").toBool() &&
            p.value("serial").toString().startsWith("BENCH"))
            ++back;
    }
    return back;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir stateDir;
    QProcess simulator;
    if (!BatchBench::startPrinters(simulator, stateDir.path(), addressOf(1), kPrinters + 1, "BENCH",
                                   QJsonObject{{"restartSeconds", kRestartSeconds}}))
        return 1;
    const QString stateFile = stateDir.filePath("state.json");

    AppFolder folder;
    const QByteArray host = hostWithPackage(imageOf(kImageBytes, 11));
    if (!folder.isValid() || !folder.setHost(host)) {
        std::fprintf(stderr, "no application folder\n");
        return 1;
    }
    for (int n = 1; n <= kPrinters + 1; ++n)
        folder.addPrinter(addressOf(n), serialOf(n));

    // One transfer alone, to the spare printer.
    QElapsedTimer clock;
    clock.start();
    if (folder.run({addressOf(kPrinters + 1), serialOf(kPrinters + 1), ""}, 120000) != 0) {
        std::fprintf(stderr, "single transfer failed\n");
        return 1;
    }
    const double transferSeconds = clock.elapsed() / 1000.0;

    PrinterRegistry registry(folder.iniPath());
    UpgradeScheduler scheduler;
    scheduler.setSenderDir(folder.path());
    scheduler.setThreadCount(argc > 1 ? QString(argv[1]).toInt() : UpgradeScheduler::threadCountFor(folder.iniPath()));
    // The result is stored on the event loop's thread, as in the window.
    qint64 longestStoreMs = 0;
    QObject::connect(&scheduler, &UpgradeScheduler::senderFinished, &app,
                     [&registry, &longestStoreMs](const QString& sn, const QString& key, int code) {
                         QElapsedTimer store;
                         store.start();
                         registry.set_UpgradeState_SLOT(sn, key, code);
                         longestStoreMs = qMax(longestStoreMs, store.elapsed());
                     });
    int failures = 0;
    QObject::connect(&scheduler, &UpgradeScheduler::senderFinished, &app,
                     [&failures](const QString&, const QString&, int code) { failures += code != 0; });

    BatchBench::StallWatch stalls;

    QMap<QString, QString> queue;
    for (int n = 1; n <= kPrinters; ++n)
        queue.insert(serialOf(n), addressOf(n));
    const int spareBack = printersBack(stateFile);
    clock.restart();
    stalls.start();
    scheduler.enqueue(queue);
    scheduler.start();
    const bool allBack = BatchBench::waitFor(
        [&] { return scheduler.isIdle() && printersBack(stateFile) - spareBack >= kPrinters; }, 1800000);
    const double wallSeconds = clock.elapsed() / 1000.0;
    stalls.stop();

    const int threads = scheduler.threadCount();
    const double ideal = std::ceil(double(kPrinters) / threads) * (transferSeconds + kRestartSeconds);
    std::printf("printers %d, image %d MiB, restart %d s, threadCount %d\n", kPrinters, kImageBytes >> 20,
                kRestartSeconds, threads);
    std::printf("one transfer alone   %.2f s\n", transferSeconds);
    std::printf("batch wall time      %.2f s (all back: %s, failed senders: %d)\n", wallSeconds, allBack ? "yes" : "no",
                failures);
    std::printf("ideal                %.2f s = ceil(%d / %d) x (%.2f + %d)\n", ideal, kPrinters, threads,
                transferSeconds, kRestartSeconds);
    std::printf("wall / ideal         %.2f\n", wallSeconds / ideal);
    std::printf("longest event-loop stall %lld ms (target < 100 ms): %s\n", stalls.longestMs(),
                stalls.longestMs() < 100 ? "met" : "NOT met");
    std::printf("longest result store in print.ini %lld ms\n", longestStoreMs);
    simulator.terminate();
    simulator.waitForFinished();
    return allBack && failures == 0 ? 0 : 1;
}
