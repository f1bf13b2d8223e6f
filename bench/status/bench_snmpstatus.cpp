// SNMP status passes over 1000 registered network printers, all simulated by
// one printer-sim, stored into print.ini the way the main window does it: one
// burst at a time on the GUI thread. Three fleets in one run:
//  - 1000 answering printers (980 over SNMPv1, 20 over SNMPv3);
//  - 990 answering over SNMPv1 and 10 silent SNMPv1 printers;
//  - 960 over SNMPv1 and 20 over SNMPv3 answering, 20 silent SNMPv3 printers.
// Prints each pass's wall time and CPU time, the time spent storing its
// results, and the longest stall of the GUI thread's event loop. Needs root.
#include "PrinterRegistry.h"
#include "SnmpStatusThread.h"
#include "SupportModel.h"
#include "SupportedModelFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>

#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {
// One generated block of printer-sim per kind of printer; a fleet takes the
// first printers of some blocks.
const char* const kSimConfig = R"({"generate": [
  {"firstAddress": "127.79.0.1", "count": 980, "serialPrefix": "FLEET", "serialStart": 1, "serialDigits": 5},
  {"firstAddress": "127.79.10.1", "count": 20, "serialPrefix": "VTHREE", "serialStart": 1, "serialDigits": 5},
  {"firstAddress": "127.79.20.1", "count": 20, "serialPrefix": "MUTE", "serialStart": 1, "serialDigits": 5,
   "printer": {"faults": ["silent"]}},
  {"firstAddress": "127.79.30.1", "count": 20, "serialPrefix": "MUTEV3", "serialStart": 1, "serialDigits": 5,
   "printer": {"faults": ["silent"]}}
]})";

struct Block
{
    int third;      // third address part of the block's first printer
    QString prefix; // serial number prefix
    bool v3;        // asked over SNMPv3, else SNMPv1
    int count;      // printers of the block in this fleet
};

struct Fleet
{
    const char* name;
    QVector<Block> blocks;
};

// The addresses printer-sim gives generated printers: host parts 0 and 255 skipped.
QString address(int index, int third)
{
    return QString("127.79.%1.%2").arg(third + index / 254).arg(index % 254 + 1);
}

int writeRegistry(const QString& path, const Fleet& fleet)
{
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    int group = 0;
    for (const Block& block : fleet.blocks) {
        for (int i = 0; i < block.count; ++i) {
            settings.beginGroup(PrinterRegistry::groupName(++group));
            settings.setValue("strPrintConnect", address(i, block.third));
            settings.setValue("strPrintSN", QString("%1%2").arg(block.prefix).arg(i + 1, 5, 10, QChar('0')));
            settings.setValue("strPrintModel", "TX8820QE");
            settings.setValue("iPrintStatus", 2);
            settings.setValue("iPrintConsumales", 100);
            settings.setValue("strPrintVersion", "0.0.0.0");
            settings.setValue("latestVersion", "4");
            settings.setValue("strUpgradeState", 4);
            settings.setValue("iSnmpConnectCount", 0);
            settings.setValue("iSnmpTimeout", 3);
            settings.setValue("iSnmpRetries", 1);
            settings.setValue("iSnmpv1_Enable", block.v3 ? 0 : 1);
            settings.setValue("iSnmpv2_Enable", 0);
            settings.setValue("iSnmpv3_Enable", block.v3 ? 1 : 0);
            settings.setValue("strSnmpv1CommunityName", "public");
            settings.setValue("strSnmpv2CommunityName", "v2cviewer");
            settings.setValue("strSnmpv3UserName", "Snmpv3_user");
            settings.setValue("strSnmpv3Password", "chwch4_fdkr_vvi_5294");
            settings.setValue("strSnmpv3PrivateKey", "kyoqa4_bjqa_cnr_7803");
            settings.endGroup();
        }
    }
    settings.setValue("PRINTNUM/count", group);
    return group;
}

double threadCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
struct Result
{
    double passSeconds = 0;
    double passCpuSeconds = 0;
    int records = 0;
    int completeRecords = 0;
    int bursts = 0;
    double storeMs = 0;
    double longestStallMs = 0;
};

// One pass of a fresh worker over the registry at iniPath, its bursts stored
// on this (the GUI) thread.
Result runPass(QCoreApplication& app, const QString& iniPath)
{
    PrinterRegistry registry(iniPath);
    SnmpStatusThread worker(iniPath);
    worker.setBurstDelivery(true);
    // The stop flag is shared by every client: the previous fleet's worker raised it.
    worker.set_StartSnmpStatusSearch_Function();

    Result result;
    QElapsedTimer clock;
    std::atomic<qint64> passEndNs{0};
    std::atomic<double> passCpu{0};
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
            result.storeMs += store.nsecsElapsed() / 1e6;
            result.records += batch.size();
            for (const PRINT_INFORMATION& record : batch)
                result.completeRecords += record.strPrintVersion.isEmpty() ? 0 : 1;
            ++result.bursts;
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
    QEventLoop loop;
    QObject::connect(
        &worker, &SnmpStatusThread::passFinished, &loop, [&] { QTimer::singleShot(500, &loop, &QEventLoop::quit); },
        Qt::QueuedConnection);

    clock.start();
    pulse.start();
    worker.start();
    loop.exec();
    worker.set_StopSnmpStatusSearch_Function();
    pulse.stop();

    result.passSeconds = passEndNs / 1e9;
    result.passCpuSeconds = passCpu;
    result.longestStallMs = longestStallNs / 1e6;
    return result;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (geteuid() != 0) {
        std::fprintf(stderr, "needs root: the simulated printers listen on port 161\n");
        return 2;
    }
    // BENCH_LOG=1 keeps the program's log lines (on standard error).
    if (!qEnvironmentVariableIsSet("BENCH_LOG"))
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
    const QVector<Fleet> fleets{
        {"1000 answering (980 v1, 20 v3)", {{0, "FLEET", false, 980}, {10, "VTHREE", true, 20}}},
        {"990 answering v1, 10 silent v1",
         {{0, "FLEET", false, 980}, {10, "VTHREE", false, 10}, {20, "MUTE", false, 10}}},
        {"960 answering v1, 20 answering v3, 20 silent v3",
         {{0, "FLEET", false, 960}, {10, "VTHREE", true, 20}, {30, "MUTEV3", true, 20}}},
    };
    for (const Fleet& fleet : fleets) {
        const QString iniPath = dir.filePath("print.ini");
        const int registered = writeRegistry(iniPath, fleet);
        const Result result = runPass(app, iniPath);
        std::printf("\n%s: %d registered; print.ini %lld bytes\n", fleet.name, registered,
                    static_cast<long long>(QFile(iniPath).size()));
        std::printf("pass wall time:                 %8.3f s  (target < 4 s)\n", result.passSeconds);
        std::printf("pass CPU time (worker thread):  %8.3f s\n", result.passCpuSeconds);
        std::printf("records stored: %d in %d burst(s), %d complete\n", result.records, result.bursts,
                    result.completeRecords);
        std::printf("storing the pass into print.ini: %7.1f ms\n", result.storeMs);
        std::printf("longest GUI event-loop stall:   %7.1f ms  (target < 100 ms)\n", result.longestStallMs);
    }
    simulator.terminate();
    simulator.waitForFinished(5000);
    return 0;
}
