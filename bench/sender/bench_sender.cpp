// Sends a 256 MiB image with quillon and with socat to printer-sim printers on
// loopback and prints throughput, their ratio and quillon's CPU seconds.
// quillon's time includes reading the file and checking its MD5, and both
// include the printer's 500 ms wait before it closes the connection.
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cstdio>
#include <sys/resource.h>

namespace {
constexpr qint64 kImageSize = 256LL * 1024 * 1024;

double childCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Run
{
    double seconds = 0;
    double cpu = 0;
    int exitCode = -1;
};

Run timed(const QString& program, const QStringList& arguments)
{
    Run run;
    const double cpuBefore = childCpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(program, arguments);
    process.waitForFinished(-1);
    run.seconds = clock.nsecsElapsed() / 1e9;
    run.cpu = childCpuSeconds() - cpuBefore;
    run.exitCode = process.exitCode();
    return run;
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

    const Run quillon = timed(appDir + "/quillon", {"127.58.0.1", "SN-B1", ""});
    const Run socat = timed("socat", {"-u", "FILE:" + appDir + "/fw.bin", "TCP:127.58.0.2:9100"});
    simulator.waitForReadyRead(2000);
    printf("%s", simulator.readAll().constData());
    simulator.terminate();
    simulator.waitForFinished();

    const double mib = kImageSize / 1048576.0;
    printf("quillon: exit %d, %.2f s, %.1f MiB/s, CPU %.2f s\n", quillon.exitCode, quillon.seconds,
           mib / quillon.seconds, quillon.cpu);
    printf("socat:   exit %d, %.2f s, %.1f MiB/s, CPU %.2f s\n", socat.exitCode, socat.seconds, mib / socat.seconds,
           socat.cpu);
    printf("throughput ratio quillon/socat: %.2f (target >= 0.8)\n", socat.seconds / quillon.seconds);
    return quillon.exitCode == 0 && socat.exitCode == 0 ? 0 : 1;
}
