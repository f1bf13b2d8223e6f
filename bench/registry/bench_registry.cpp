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

#include <cstdio>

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

double milliseconds(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QVector<PRINT_INFORMATION> records = statusRecords();

    // Each measurement gets a file of its own: the settings layer caches parsed files by name.
    const QString plainPath = makeRegistry(dir.path(), "plain.ini");
    QElapsedTimer timer;
    timer.start();
    {
        const auto settings = RegistryFile::open(plainPath);
        for (int i = 1; i <= kPrinters; ++i)
            settings->value(PrinterRegistry::groupName(i) + "/strPrintSN");
    }
    const double plain = milliseconds(timer);

    const QString batchPath = makeRegistry(dir.path(), "batch.ini");
    PrinterRegistry batchRegistry(batchPath);
    timer.restart();
    batchRegistry.applyStatusRecords(records);
    const double batch = milliseconds(timer);

    const QString singlePath = makeRegistry(dir.path(), "single.ini");
    PrinterRegistry singleRegistry(singlePath);
    timer.restart();
    for (const PRINT_INFORMATION& info : records)
        singleRegistry.GetPrintStatus(info);
    const double single = milliseconds(timer);

    std::printf("print.ini with %d printer groups (%lld bytes)\n", kPrinters,
                static_cast<long long>(QFile(plainPath).size()));
    std::printf("plain open and read:          %9.1f ms\n", plain);
    std::printf("1000 records as one batch:    %9.1f ms  (%.2f x plain; target <= 3)\n", batch, batch / plain);
    std::printf("1000 records one by one:      %9.1f ms  (%.1f x plain)\n", single, single / plain);
    return batch <= 3 * plain ? 0 : 1;
}
