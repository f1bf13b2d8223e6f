// One SNMP status pass over 1000 registered network printers, all simulated
// by one printer-sim (990 answering, 10 silent), stored into print.ini the way
// the main window does it: one burst at a time on the GUI thread.
// Prints the pass's wall time and CPU time, the time spent storing its
// results, and the longest stall of the GUI thread's event loop. Needs root.
#include "PrinterRegistry.h"
#include "SnmpStatusThread.h"
#include "SupportModel.h"
#include "SupportedModelFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {
const int kAnswering = 990;
const int kSilent = 10;

const char* const kSimConfig = R"({"generate": [
  {"firstAddress": "127.79.0.1", "count": 990, "serialPrefix": "FLEET", "serialStart": 1, "serialDigits": 5},
  {"firstAddress": "127.79.10.1", "count": 10, "serialPrefix": "MUTE", "serialStart": 1, "serialDigits": 5,
   "printer": {"faults": ["silent"]}}
]})";

// The addresses printer-sim gives generated printers: host parts 0 and 255 skipped.
QString address(int index, int third)
{
    return QString("127.79.%1.%2").arg(third + index / 254).arg(index % 254 + 1);
}

void writeRegistry(const QString& path)
{
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    settings.setValue("PRINTNUM/count", kAnswering + kSilent);
    for (int i = 0; i < kAnswering + kSilent; ++i) {
        const bool silent = i >= kAnswering;
        settings.beginGroup(PrinterRegistry::groupName(i + 1));
        settings.setValue("strPrintConnect", silent ? address(i - kAnswering, 10) : address(i, 0));
        settings.setValue("strPrintSN", silent ? QString("MUTE%1").arg(i - kAnswering + 1, 5, 10, QChar('0'))
                                               : QString("FLEET%1").arg(i + 1, 5, 10, QChar('0')));
        settings.setValue("strPrintModel", "TX8820QE");
        settings.setValue("iPrintStatus", 2);
        settings.setValue("iPrintConsumales", 100);
        settings.setValue("strPrintVersion", "0.0.0.0");
        settings.setValue("latestVersion", "4");
        settings.setValue("strUpgradeState", 4);
        settings.setValue("iSnmpConnectCount", 0);
        settings.setValue("iSnmpTimeout", 3);
        settings.setValue("iSnmpRetries", 1);
        settings.setValue("iSnmpv1_Enable", 1);
        settings.setValue("iSnmpv2_Enable", 0);
        settings.setValue("iSnmpv3_Enable", 0);
        settings.setValue("strSnmpv1CommunityName", "public");
        settings.setValue("strSnmpv2CommunityName", "v2cviewer");
        settings.endGroup();
    }
}

double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (geteuid() != 0) {
        std::fprintf(stderr, "needs root: the simulated printers listen on port 161\n");
        return 2;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    addSimulatedPrinterModel();

    QTemporaryDir dir;
    QFile config(dir.filePath("fleet.json"));
    config.open(QIODevice::WriteOnly);
    config.write(kSimConfig);
    config.close();
    QProcess simulator;
    simulator.start(PRINTER_SIM, {"--config", config.fileName(), "--state-dir", dir.filePath("sim")});
    QByteArray output;
    while (!output.contains("printer-sim: ready") && simulator.waitForReadyRead(20000))
        output += simulator.readAllStandardOutput();
    if (!output.contains("printer-sim: ready")) {
        std::fprintf(stderr, "printer-sim did not start\n");
        return 2;
    }
    const QString iniPath = dir.filePath("print.ini");
    writeRegistry(iniPath);

    PrinterRegistry registry(iniPath);
    SnmpStatusThread worker(iniPath);
    worker.setBurstDelivery(true);

    QElapsedTimer clock;
    std::atomic<qint64> passEndNs{0};
    std::atomic<double> passCpu{0};
    int records = 0;
    int bursts = 0;
    double storeMs = 0;
    qint64 longestStallNs = 0;
    qint64 lastTickNs = 0;

    QObject::connect(
        &worker, &SnmpStatusThread::passFinished, &worker,
        [&](int) {
            passEndNs = clock.nsecsElapsed();
            passCpu = threadCpuSeconds();
        },
        Qt::DirectConnection);
    QObject::connect(
        &worker, &SnmpStatusThread::set_SigGetPrintStatusBatch_SIGNAL, &app,
        [&](QVector<PRINT_INFORMATION> batch) {
            QElapsedTimer store;
            store.start();
            registry.applyStatusRecords(batch);
            storeMs += store.nsecsElapsed() / 1e6;
            records += batch.size();
            ++bursts;
        },
        Qt::QueuedConnection);
    // The GUI thread's pulse: the longest gap between two ticks is its longest stall.
    QTimer pulse;
    pulse.setInterval(1);
    QObject::connect(&pulse, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStallNs = qMax(longestStallNs, now - lastTickNs);
        lastTickNs = now;
    });
    QObject::connect(
        &worker, &SnmpStatusThread::passFinished, &app, [&] { QTimer::singleShot(500, &app, &QCoreApplication::quit); },
        Qt::QueuedConnection);

    clock.start();
    pulse.start();
    worker.start();
    app.exec();

    std::printf("printers: %d registered, %d answering, %d silent; print.ini %lld bytes\n", kAnswering + kSilent,
                kAnswering, kSilent, static_cast<long long>(QFile(iniPath).size()));
    std::printf("pass wall time:                 %8.3f s  (target < 4 s)\n", passEndNs / 1e9);
    std::printf("pass CPU time (worker thread):  %8.3f s\n", double(passCpu));
    std::printf("records stored: %d in %d burst(s)\n", records, bursts);
    std::printf("storing the pass into print.ini: %7.1f ms\n", storeMs);
    std::printf("longest GUI event-loop stall:   %7.1f ms  (target < 100 ms)\n", longestStallNs / 1e6);
    worker.set_StopSnmpStatusSearch_Function();
    simulator.terminate();
    simulator.waitForFinished(5000);
    return 0;
}
