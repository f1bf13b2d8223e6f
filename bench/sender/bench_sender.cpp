// Sends a 256 MiB image with quillon and with socat to printer-sim printers on
// loopback, and computes the file's MD5 with openssl, in one run of five
// rounds (BENCH_ROUNDS sets another number), judged on the medians. Prints wall
// and CPU time of each, quillon's peak memory, and the targets: quillon's wall
// time at most 1.05 x (socat + digest), its CPU at most socat's + the
// digest's, its peak memory under 64 MiB. The senders read the same file and
// are timed end to end: from the start of the sender until it has ended and
// the printer has recorded the image. quillon's time includes checking the
// file's MD5 (and the private copy it takes of a file it cannot hold against
// changes).
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QVector>

#include <algorithm>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr qint64 kImageSize = 256LL * 1024 * 1024;
constexpr int kDefaultRounds = 5;

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double childPeakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes here
}

struct Run
{
    double seconds = 0;
    double cpu = 0;
    int exitCode = -1;
    QByteArray imageLine; // the printer's record of the image
};

// Runs a program that does not talk to a printer.
Run timedLocal(const QString& program, const QStringList& arguments)
{
    Run run;
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer clock;
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    clock.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.cpu = childCpuSeconds() - cpuBefore;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// Runs the sender and reads the simulator's lines until the sender has ended
// and the printer at address has recorded an image.
Run timed(const QString& program, const QStringList& arguments, QProcess& simulator, const QString& address)
{
    Run run;
    const QByteArray prefix = "printer-sim: image " + address.toLatin1() + ' ';
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer clock;
    QEventLoop loop;
    QProcess process;
    qint64 endNs = 0;
    bool ended = false;
    const auto finishWhenBoth = [&] {
        endNs = qMax(endNs, clock.nsecsElapsed());
        if (ended && !run.imageLine.isEmpty())
            loop.quit();
    };
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop, [&] {
        ended = true;
        finishWhenBoth();
    });
    QObject::connect(&simulator, &QProcess::readyReadStandardOutput, &loop, [&] {
        while (simulator.canReadLine() && run.imageLine.isEmpty()) {
            const QByteArray line = simulator.readLine();
            if (line.startsWith(prefix)) {
                run.imageLine = line.trimmed();
                finishWhenBoth();
            }
        }
    });
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer::singleShot(300000, &loop, &QEventLoop::quit);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    clock.start();
    process.start(program, arguments);
    loop.exec();
    process.waitForFinished(-1);
    run.seconds = endNs / 1e9;
    run.cpu = childCpuSeconds() - cpuBefore;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

// Wall and CPU time are the medians of their own, each run's record kept.
Run median(QVector<Run> runs)
{
    Run middle = runs.first();
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    middle.seconds = runs[runs.size() / 2].seconds;
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.cpu < b.cpu; });
    middle.cpu = runs[runs.size() / 2].cpu;
    return middle;
}

bool isComplete(const Run& run, const QByteArray& sha256)
{
    return run.imageLine.contains(" complete length=" + QByteArray::number(kImageSize) + " sha256=" + sha256 + ' ');
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString appDir = dir.path();
    if (!QFile::copy(TIVORA_APP_DIR "/quillon", appDir + "/quillon")) {
        fprintf(stderr, "cannot copy quillon\n");
        return 1;
    }
    QFile host(appDir + "/tivora");
    host.open(QIODevice::WriteOnly);
    host.write("no package here\n");
    host.close();

    QByteArray image(int(kImageSize), '\0');
    for (qint64 i = 0; i < kImageSize; ++i)
        image[int(i)] = char((i * 7 + i / 4093) & 0xff);
    QFile file(appDir + "/fw.bin");
    file.open(QIODevice::WriteOnly);
    file.write(image);
    file.flush();
    // On disk before the first run: no run competes with its write-back.
    fsync(file.handle());
    file.close();
    {
        QSettings ini(appDir + "/print.ini", QSettings::IniFormat);
        ini.setIniCodec(QTextCodec::codecForName("UTF-8"));
        ini.setValue("PRINTNUM/count", 1);
        ini.setValue("PRINT_1/strPrintConnect", "127.58.0.1");
        ini.setValue("PRINT_1/strPrintSN", "SN-B1");
        ini.setValue("PRINT_1/LatestFWName", "fw.bin");
        ini.setValue("PRINT_1/LatestFWMD5", QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
    }
    const QByteArray sha256 = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
    image.clear();

    QFile config(appDir + "/printers.json");
    config.open(QIODevice::WriteOnly);
    config.write(R"({"defaults": {"restartSeconds": 0}, "printers": [
        {"address": "127.58.0.1", "serial": "SN-B1"}, {"address": "127.58.0.2", "serial": "SN-B2"}]})");
    config.close();
    QProcess simulator;
    simulator.start(PRINTER_SIM, {"--config", appDir + "/printers.json"});
    if (!simulator.waitForReadyRead(20000) || !simulator.readLine().startsWith("printer-sim: ready")) {
        fprintf(stderr, "printer-sim did not start\n");
        return 1;
    }

    // Rounds of quillon, digest and socat in turn, judged on the medians: one
    // send to a simulator on a 2-core machine varies by a tenth or more.
    // quillon runs first: no other child has ended yet, so the children's
    // peak memory after it is quillon's own.
    const int rounds =
        qMax(1, qEnvironmentVariableIntValue("BENCH_ROUNDS") > 0 ? qEnvironmentVariableIntValue("BENCH_ROUNDS")
                                                                 : kDefaultRounds);
    QVector<Run> quillonRuns, digestRuns, socatRuns;
    double quillonPeakMiB = 0;
    for (int round = 0; round < rounds; ++round) {
        quillonRuns << timed(appDir + "/quillon", {"127.58.0.1", "SN-B1", ""}, simulator, "127.58.0.1");
        if (round == 0)
            quillonPeakMiB = childPeakMiB();
        digestRuns << timedLocal("openssl", {"dgst", "-md5", appDir + "/fw.bin"});
        socatRuns << timed("socat", {"-u", "FILE:" + appDir + "/fw.bin", "TCP:127.58.0.2:9100"}, simulator,
                           "127.58.0.2");
        printf("round %d: quillon %.2f s (CPU %.2f s), digest %.2f s (CPU %.2f s), socat %.2f s (CPU %.2f s)\n",
               round + 1, quillonRuns.last().seconds, quillonRuns.last().cpu, digestRuns.last().seconds,
               digestRuns.last().cpu, socatRuns.last().seconds, socatRuns.last().cpu);
    }
    printf("%s\n%s\n", quillonRuns.last().imageLine.constData(), socatRuns.last().imageLine.constData());
    simulator.terminate();
    simulator.waitForFinished();

    const Run quillon = median(quillonRuns);
    const Run digest = median(digestRuns);
    const Run socat = median(socatRuns);
    const double mib = kImageSize / 1048576.0;
    printf("medians of %d rounds:\n", rounds);
    printf("quillon: %.2f s, %.1f MiB/s, CPU %.2f s, peak memory %.1f MiB\n", quillon.seconds, mib / quillon.seconds,
           quillon.cpu, quillonPeakMiB);
    printf("socat:   %.2f s, %.1f MiB/s, CPU %.2f s\n", socat.seconds, mib / socat.seconds, socat.cpu);
    printf("digest:  %.2f s, CPU %.2f s (openssl dgst -md5)\n", digest.seconds, digest.cpu);

    const double wallLimit = 1.05 * (socat.seconds + digest.seconds);
    const double cpuLimit = socat.cpu + digest.cpu;
    const bool wallMet = quillon.seconds <= wallLimit;
    const bool cpuMet = quillon.cpu <= cpuLimit;
    const bool memoryMet = quillonPeakMiB < 64.0;
    printf("wall:   %.2f s, target <= 1.05 x (socat + digest) = %.2f s: %s (ratio %.3f)\n", quillon.seconds, wallLimit,
           wallMet ? "met" : "MISSED", quillon.seconds / (socat.seconds + digest.seconds));
    printf("CPU:    %.2f s, target <= socat + digest = %.2f s: %s\n", quillon.cpu, cpuLimit, cpuMet ? "met" : "MISSED");
    printf("memory: %.1f MiB peak, target < 64 MiB: %s\n", quillonPeakMiB, memoryMet ? "met" : "MISSED");
    bool delivered = true;
    bool exitedWell = true;
    for (int round = 0; round < rounds; ++round) {
        delivered = delivered && isComplete(quillonRuns[round], sha256) && isComplete(socatRuns[round], sha256);
        exitedWell = exitedWell && quillonRuns[round].exitCode == 0 && socatRuns[round].exitCode == 0 &&
                     digestRuns[round].exitCode == 0;
    }
    if (!delivered)
        printf("an image was not recorded complete and intact\n");
    if (!exitedWell)
        printf("a program did not end with exit code 0\n");
    if (!exitedWell || !delivered)
        return 1;
    return wallMet && cpuMet && memoryMet ? 0 : 2;
}
