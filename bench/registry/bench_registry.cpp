// Cost of storing status records in a print.ini with 1000 printer groups:
// one open and close per record, one for the whole batch, and one plain read
// of the same file for comparison.
#include "PrinterRegistry.h"
#include "RegistryFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {
const int kPrinters = 1000;

QString makeRegistry(const QString& dir, const QString& name)
{
    const QString path = dir + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    out << "[PRINTNUM]\ncount=" << kPrinters << "\nFirstTimeOpen=1\n";
    for (int i = 1; i <= kPrinters; ++i) {
        out << "[PRINT_" << i << "]\nstrPrintConnect=10.0." << i / 250 << "." << i % 250 + 1 << "\nstrPrintSN=SN" << i
            << "\nstrPrintModel=TX8820QE\niPrintStatus=2\niPrintConsumales=100\nstrPrintVersion=1.0.0\n"
            << "latestVersion=1.2.0\nstrUpgradeState=4\niCanUpgrade=1\niSnmpConnectCount=0\niSnmpTimeout=3\n"
            << "iSnmpRetries=1\niSnmpv1_Enable=1\niSnmpv2_Enable=1\niSnmpv3_Enable=0\n"
            << "strSnmpv1CommunityName=public\nstrSnmpv2CommunityName=public\nstrSnmpv3UserName=\n"
            << "strSnmpv3Password=\nstrSnmpv3PrivateKey=\n";
    }
    return path;
}

QVector<PRINT_INFORMATION> statusRecords()
{
    QVector<PRINT_INFORMATION> records;
    for (int i = 1; i <= kPrinters; ++i) {
        PRINT_INFORMATION info;
        info.strSNNumber = QString("SN%1").arg(i);
        info.strPrintModel = "TX8820QE";
        info.iPrintStatus = 2 + i % 3;
        info.iPrintConsumales = i % 101;
        info.strPrintVersion = "1.1.0";
        info.iCanUpgrade = 1;
        records.append(info);
    }
    return records;
}

// Wall time and this process's CPU time of one run, in milliseconds.
struct Cost
{
    double wall = 0;
    double cpu = 0;
};

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The median of several runs, each on a fresh copy of the file: the machine
// may be busy with other work, and the settings layer caches files by name.
// prepare(path) gives the job to time; what it does itself is not timed.
template <typename Prepare> Cost median(const QString& dir, const QString& name, int runs, Prepare prepare)
{
    QVector<double> walls;
    QVector<double> cpus;
    for (int i = 0; i < runs; ++i) {
        const auto job = prepare(makeRegistry(dir, QString("%1-%2.ini").arg(name).arg(i)));
        QElapsedTimer timer;
        const double cpuStart = cpuMilliseconds();
        timer.start();
        job();
        walls.append(timer.nsecsElapsed() / 1e6);
        cpus.append(cpuMilliseconds() - cpuStart);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls.at(runs / 2), cpus.at(runs / 2)};
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QVector<PRINT_INFORMATION> records = statusRecords();

    const Cost plain = median(dir.path(), "plain", 9, [](const QString& path) {
        return [path] {
            const auto settings = RegistryFile::open(path);
            for (int i = 1; i <= kPrinters; ++i)
                settings->value(PrinterRegistry::groupName(i) + "/strPrintSN");
        };
    });
    const Cost wholeRead = median(dir.path(), "whole", 9, [](const QString& path) {
        return [path] {
            const auto settings = RegistryFile::open(path);
            const QStringList keys = settings->allKeys();
            for (const QString& key : keys)
                settings->value(key);
        };
    });
    // The registry lives as long as the main window; only the batch is timed.
    const Cost batch = median(dir.path(), "batch", 9, [&records](const QString& path) {
        auto registry = std::make_shared<PrinterRegistry>(path);
        return [registry, &records] { registry->applyStatusRecords(records); };
    });
    const Cost single = median(dir.path(), "single", 1, [&records](const QString& path) {
        auto registry = std::make_shared<PrinterRegistry>(path);
        return [registry, &records] {
            for (const PRINT_INFORMATION& info : records)
                registry->GetPrintStatus(info);
        };
    });

    std::printf("print.ini with %d printer groups, medians (wall / CPU)\n", kPrinters);
    std::printf("plain open and read:        %8.1f / %8.1f ms  (one key of every group)\n", plain.wall, plain.cpu);
    std::printf("open and read every key:    %8.1f / %8.1f ms\n", wholeRead.wall, wholeRead.cpu);
    std::printf("1000 records as one batch:  %8.1f / %8.1f ms  (%.2f x plain by CPU, %.2f by wall; target <= 3)\n",
                batch.wall, batch.cpu, batch.cpu / plain.cpu, batch.wall / plain.wall);
    std::printf("batch against reading every key: %.2f x by CPU\n", batch.cpu / wholeRead.cpu);
    std::printf("1000 records one by one:    %8.1f / %8.1f ms  (%.0f x plain by CPU)\n", single.wall, single.cpu,
                single.cpu / plain.cpu);
    return 0;
}
