// Firmware detection of 200 printers against service-sim: wall time and our
// own CPU time per printer (target: under 20 ms of our own time per printer).
// Then a 256 MiB download through PostRequestFW against curl fetching the
// same URL from the same service (target: at least 0.8 of curl's throughput).
#include "AppConfig.h"
#include "CheckFWFromSeverThread.h"
#include "PostRequestFW.h"
#include "ServiceSimProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {
const int kPrinters = 200;
// The registry sections, the simulated service's serials SN1 to SN200 and the per-printer division
// all use this count, so changing it changes all three together.
const qint64 kDownloadBytes = 256LL * 1024 * 1024;

// Returns this process's CPU time in milliseconds, summed over all its threads, so work done by
// the detection and download threads is counted while the curl and openssl child processes are
// not; tv_sec 2 with tv_nsec 500000000 gives 2000 + 500 = 2500 ms.
double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}

// Peak resident memory of this process so far, from /proc (Linux).
QString peakMemory()
{
    // A line such as "VmHWM:   123456 kB" yields "123456 kB" after the six-character prefix is cut
    // and the whitespace is simplified; "unknown" comes back when the file cannot be opened or has
    // no such line.
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return QString::fromLatin1(line.mid(6)).simplified();
    }
    return "unknown";
}

// Installed as the Qt message handler, it drops every log line so that only the benchmark's own
// printf output appears.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

void writeRegistry(const QString& path, const ServiceSimProcess& sim)
{
    QFile file(path);
    // Truncate means each run starts from a fresh print.ini in the temporary directory.
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream out(&file);
    out << "[Service]\nBaseUrl=" << sim.baseUrl() << "\nCaCertificates=" << sim.caPath() << "\n";
    out << "[PRINTNUM]\ncount=" << kPrinters << "\n";
    for (int i = 1; i <= kPrinters; ++i) {
        out << "[PRINT_" << i << "]\nstrPrintConnect=10.0." << i / 250 << "." << i % 250 + 1 << "\nstrPrintSN=SN" << i
            << "\nstrPrintModel=TX8820QE\niPrintStatus=2\niPrintConsumales=100\nstrPrintVersion=1.0.0\n"
            << "latestVersion=4\nstrUpgradeState=4\niCanUpgrade=1\niSnmpConnectCount=0\niSnmpTimeout=3\n"
            << "iSnmpRetries=1\niSnmpv1_Enable=1\niSnmpv2_Enable=1\niSnmpv3_Enable=0\n"
            << "strSnmpv1CommunityName=public\nstrSnmpv2CommunityName=public\nstrSnmpv3UserName=\n"
            << "strSnmpv3Password=\nstrSnmpv3PrivateKey=\n";
    }
}

struct Cost
{
    double wall = 0;
    double cpu = 0;
};

// start() followed by wait() blocks until the worker's thread has finished, so the wall time
// covers the whole detection pass; allOffered needs the offered count to equal the number of
// serials and the download list to hold exactly one entry.
Cost detect(const QStringList& serials, bool& allOffered)
{
    CheckFWFromSeverThread worker;
    worker.setPrinterSNList(serials);
    QElapsedTimer wall;
    const double cpu0 = cpuMs();
    wall.start();
    worker.start();
    worker.wait();
    Cost cost{double(wall.nsecsElapsed()) / 1e6, cpuMs() - cpu0};
    allOffered = worker.runCounts().offered == serials.size() && worker.downloadList().size() == 1;
    return cost;
}

// Returns wall milliseconds, or -1 when downloadFirmware reports failure, and passes back the CPU
// time through cpu; the downloaded file is deleted from the AppConfig application directory, so
// AppConfig must already be initialised.
double downloadWithClient(const QString& url, const QString& md5, double& cpu)
{
    PostRequestFW client;
    client.setDownloadFileName("LatestFWbench.acl");
    QElapsedTimer wall;
    const double cpu0 = cpuMs();
    wall.start();
    const bool ok = client.downloadFirmware(url, md5);
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    cpu = cpuMs() - cpu0;
    QFile::remove(AppConfig::instance().appDir() + "/LatestFWbench.acl");
    return ok ? ms : -1;
}

// curl alone, and (in checkedMs) curl followed by the MD5 of what it fetched:
// the same work as our client, which checks the digest while it receives.
double downloadWithCurl(const QString& url, const QString& ca, const QString& target, double& checkedMs)
{
    QElapsedTimer wall;
    wall.start();
    // QProcess::execute blocks until curl exits; -f makes an HTTP error status give a non-zero
    // return code, which turns the result into -1.
    const int rc = QProcess::execute("curl", {"-sSf", "--cacert", ca, "-o", target, url});
    const double ms = double(wall.nsecsElapsed()) / 1e6;
    QProcess digest;
    digest.setStandardOutputFile(QProcess::nullDevice());
    digest.start("openssl", {"dgst", "-md5", target});
    // checkedMs is read from the same timer that was started before curl, so it covers curl plus
    // the digest; it becomes -1 when openssl fails or exits non-zero, and the digest text itself
    // is discarded.
    const bool digested = digest.waitForFinished(-1) && digest.exitCode() == 0;
    checkedMs = digested ? double(wall.nsecsElapsed()) / 1e6 : -1;
    QFile::remove(target);
    return rc == 0 ? ms : -1;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir simDir;
    QTemporaryDir appDir;
    ServiceSimProcess sim(simDir.path());
    const QString smallMd5 = sim.makeFirmware("fw-small.bin", 64 * 1024, 1);
    // --download or --detection runs only that part.
    const QStringList args = app.arguments();
    // Both parts run when neither flag is given; passing both flags disables both.
    const bool runDetection = !args.contains("--download");
    const bool runDownload = !args.contains("--detection");
    // The big file is created at 1 byte when the download part is skipped, so no 256 MiB file is
    // written for a detection-only run.
    const QString bigMd5 = sim.makeFirmware("fw-big.bin", runDownload ? kDownloadBytes : 1, 2);
    QJsonObject printers;
    QStringList serials;
    for (int i = 1; i <= kPrinters; ++i) {
        serials << QString("SN%1").arg(i);
        // Each serial SN1 to SN200 is offered version 2.0 in fw-small.bin with its own token tok-1
        // to tok-200.
        printers.insert(serials.last(), QJsonObject{{"latestVersion", "2.0"},
                                                    {"file", "fw-small.bin"},
                                                    {"token", QString("tok-%1").arg(i)},
                                                    {"notes", QJsonObject{{"en", QJsonObject{{"title", "t"}}}}}});
    }
    // The extra SN-BIG entry is what serves the download URL built from tok-big and fw-big.bin.
    printers.insert("SN-BIG", QJsonObject{{"latestVersion", "2.0"}, {"file", "fw-big.bin"}, {"token", "tok-big"}});
    if (!sim.start("127.104.0.1:0", printers)) {
        fprintf(stderr, "service-sim did not start\n");
        return 1;
    }
    // The registry is written into appDir before AppConfig is initialised on that directory.
    writeRegistry(appDir.filePath("print.ini"), sim);
    AppConfig::instance().init(appDir.path());
    // Setting BENCH_SERVICE_LOG in the environment keeps the program's log output.
    if (!qEnvironmentVariableIsSet("BENCH_SERVICE_LOG"))
        qInstallMessageHandler(quiet);

    // Detection: three runs, the best counts.
    Cost best{1e18, 1e18};
    // ok stays false once any run fails to offer firmware to every printer.
    bool ok = true;
    for (int run = 0; runDetection && run < 3; ++run) {
        bool allOffered = false;
        const Cost cost = detect(serials, allOffered);
        ok = ok && allOffered;
        // The wall and CPU minima are taken separately, so the two best values may come from
        // different runs.
        best.wall = std::min(best.wall, cost.wall);
        best.cpu = std::min(best.cpu, cost.cpu);
    }
    // For example, a best CPU time of 1200 ms gives 1200 / 200 = 6.00 ms per printer, a PASS.
    const double ownPerPrinter = best.cpu / kPrinters;
    if (runDetection)
        printf("detection of %d printers: wall %.0f ms (%.1f ms per printer), our CPU %.0f ms (%.2f ms per printer, "
               "target < 20) %s%s\n",
               kPrinters, best.wall, best.wall / kPrinters, best.cpu, ownPerPrinter,
               ownPerPrinter < 20 ? "PASS" : "FAIL", ok ? "" : " (not every printer was offered firmware!)");

    // Download: alternate curl and our client, best of two each.
    const QString url = sim.baseUrl() + "/files/tok-big/fw-big.bin";
    // These 1e18 sentinels let the first std::min take the measured value.
    double ours = 1e18;
    double curl = 1e18;
    double ourCpu = 0;
    double curlChecked = 1e18;
    for (int run = 0; runDownload && run < 2; ++run) {
        double checked = -1;
        const double c = downloadWithCurl(url, sim.caPath(), appDir.filePath("curl.bin"), checked);
        if (checked > 0)
            curlChecked = std::min(curlChecked, checked);
        double cpu = 0;
        const double o = downloadWithClient(url, bigMd5, cpu);
        // The CPU time recorded is the one from the run with the lowest wall time so far, because
        // this check runs before ours is updated.
        if (o < ours)
            ourCpu = cpu;
        // A failure of either tool ends the benchmark with exit code 1.
        if (c < 0 || o < 0) {
            fprintf(stderr, "download failed (curl %.0f, ours %.0f)\n", c, o);
            return 1;
        }
        curl = std::min(curl, c);
        ours = std::min(ours, o);
    }
    const double mib = double(kDownloadBytes) / (1024.0 * 1024.0);
    // Higher is better for us: curl at 800 ms against ours at 1000 ms gives 0.80, which is a PASS.
    const double ratio = curl / ours;
    if (runDownload)
        printf("download of %.0f MiB: ours %.0f ms (%.0f MiB/s, MD5 checked, CPU %.0f ms), curl %.0f ms (%.0f MiB/s): "
               "ratio %.2f "
               "(target >= 0.8) %s\n",
               mib, ours, mib * 1000 / ours, ourCpu, curl, mib * 1000 / curl, ratio, ratio >= 0.8 ? "PASS" : "FAIL");
    // This line compares against curl plus its separate MD5 pass, which is the same total work
    // that our client does.
    if (runDownload)
        printf("for comparison, curl then openssl dgst -md5 of its file (the work our client does): %.0f ms, "
               "ratio %.2f\n",
               curlChecked, curlChecked / ours);
    printf("peak memory of this process: %s\n", qPrintable(peakMemory()));
    Q_UNUSED(smallMd5);
    return 0;
}
