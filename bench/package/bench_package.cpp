// A host carrying a 256 MiB package: time of the search from the end, peak
// memory of tivora's start-up reading against a host without a package, and
// decryption throughput against the openssl command on the same payload.
//
//   bench_package [work folder] [payload MiB]
#include "ModelRecordSink.h"
#include "PackageCipher.h"
#include "PackageWriter.h"
#include "StartupPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {
// Counts the records handed to addModel and returns 0 for each. The child can thus report how many
// records the start-up reading produced without keeping them.
class CountingSink : public ModelRecordSink
{
public:
    int addModel(PackageModelRecord) override
    {
        ++count;
        return 0;
    }
    int count = 0;
};

// Reads VmHWM, the process's peak resident size in kB, from /proc/self/status. For "VmHWM:   51200
// kB" the cut after "VmHWM:", trim and split gives 51200. It returns -1 when the file cannot be
// opened or has no such line.
qint64 peakResidentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Child mode: one start-up reading, then the peak resident size.
int startupChild(const QString& host)
{
    CountingSink sink;
    StartupPackage package;
    const StartupPackage::Outcome outcome = package.read(host, &sink);
    // Prints four space-separated fields: peak KiB, outcome as int, record count and payload
    // bytes. childPeak parses only the first one.
    std::printf("%lld %d %d %lld\n", peakResidentKiB(), int(outcome), sink.count,
                static_cast<long long>(package.payload().size()));
    return 0;
}

// Reruns this executable with --startup, so each reading starts in a fresh process. There, VmHWM
// is not raised by the parent's payload buffers. The whole output line goes back through details.
qint64 childPeak(const QString& host, QString* details)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--startup", host});
    child.waitForFinished(-1);
    const QString out = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    *details = out;
    return out.split(' ').value(0).toLongLong();
}

bool writeFile(const QString& path, const QByteArray& a, const QByteArray& b = QByteArray())
{
    QFile file(path);
    // The open and both writes must all succeed. With the default empty b, the plain host is the
    // program alone, and the packaged host is the program followed by the package bytes.
    return file.open(QIODevice::WriteOnly) && file.write(a) == a.size() && file.write(b) == b.size();
}

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

double opensslSeconds(const QString& payloadPath)
{
    // The timer covers the whole openssl process, including its start-up. A nonzero exit returns
    // -1.
    QElapsedTimer timer;
    timer.start();
    QProcess openssl;
    openssl.start("openssl", {"enc", "-d", "-des-ecb", "-nopad", "-K", "44726176656c0000", "-provider", "legacy",
                              "-provider", "default", "-in", payloadPath, "-out", "/dev/null"});
    openssl.waitForFinished(-1);
    if (openssl.exitCode() != 0)
        return -1;
    return seconds(timer);
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // Child mode is checked first, so a child creates no work folder and no payload.
    if (args.size() == 3 && args.at(1) == "--startup")
        return startupChild(args.at(2));

    // An optional first argument names the folder for the temporary work folder. An optional
    // second argument sets the payload size in MiB, 256 by default.
    QTemporaryDir temporary(args.size() > 1 ? args.at(1) + "/bench-XXXXXX" : QDir::tempPath() + "/bench-XXXXXX");
    const int mib = args.size() > 2 ? args.at(2).toInt() : 256;
    const QString work = temporary.path();
    QTextStream out(stdout);

    // The host program: this benchmark's own executable.
    QFile self(QCoreApplication::applicationFilePath());
    self.open(QIODevice::ReadOnly);
    const QByteArray program = self.readAll();

    // With 256 MiB the image is 268435453 bytes. fillRange covers size/4 = 67108863 words, which
    // is 268435452 bytes, so the last byte stays zero.
    QByteArray image(mib * 1024 * 1024 - 3, '\0');
    // The fixed seed gives the same image on every run.
    QRandomGenerator generator(42);
    generator.fillRange(reinterpret_cast<quint32*>(image.data()), image.size() / 4);
    QByteArray payload;
    PackageCipher::encryptPayload(image, "Dravel", &payload);
    // clear and squeeze release the plaintext image before any memory or time is measured.
    image.clear();
    image.squeeze();

    QList<PackageModelRecord> records;
    for (int i = 0; i < 3; ++i) {
        PackageModelRecord record;
        record.setNameBytes("BENCH" + QByteArray::number(i));
        record.vid = 0x6D1F;
        record.pid = 0x3A00 + i;
        record.setVersionBytes("9.9.9");
        records.append(record);
    }
    PackageWriter::setTableFields(records);
    QDir().mkpath(work + "/plain");
    QDir().mkpath(work + "/packaged");
    const QString plainHost = work + "/plain/tivora";
    const QString packagedHost = work + "/packaged/tivora";
    const QString payloadPath = work + "/payload.bin";
    if (!writeFile(plainHost, program) ||
        !writeFile(packagedHost, program, PackageWriter::packageBytes(payload, records)) ||
        !writeFile(payloadPath, payload)) {
        out << "cannot write the work files in " << work << "\n";
        return 1;
    }
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    out << "host program " << program.size() << " bytes, payload " << payload.size() << " bytes\n";

    // 1. Search from the end over the mapped host (page cache warm after the first run).
    QList<double> locateTimes;
    // Five runs are sorted. Index 0 is the best time and index 2 the median.
    for (int run = 0; run < 5; ++run) {
        // Each run maps the host afresh. locatePackage gets a callback that passes ranges on to
        // host.release.
        HostFileMap host;
        host.open(packagedHost);
        QElapsedTimer timer;
        timer.start();
        const PackageLocation location = locatePackage(host.data(), host.size(), PackageReader::Tivora,
                                                       [&host](qint64 from, qint64 to) { host.release(from, to); });
        locateTimes.append(seconds(timer));
        if (!location.embedded) {
            out << "package not found\n";
            return 1;
        }
    }
    std::sort(locateTimes.begin(), locateTimes.end());
    out << "locatePackage: best " << locateTimes.first() * 1000 << " ms, median " << locateTimes.at(2) * 1000
        << " ms over " << (payload.size() / 1048576.0) << " MiB\n";

    // 2. Peak memory of the start-up reading, each in a fresh process.
    QString plainDetails;
    QString packagedDetails;
    const qint64 plainPeak = childPeak(plainHost, &plainDetails);
    const qint64 packagedPeak = childPeak(packagedHost, &packagedDetails);
    // The difference in KiB is divided by 1024. For example, 20480 KiB gives 20 MiB, which is
    // under the 32 MiB target.
    const double extraMiB = double(packagedPeak - plainPeak) / 1024.0;
    out << "start-up reading peak RSS: without package " << plainPeak << " KiB, with package " << packagedPeak
        << " KiB, difference " << extraMiB << " MiB (target < 32) " << (extraMiB < 32 ? "OK" : "MISSED") << "\n";
    out << "  child output (peak KiB, outcome, records, payload bytes): " << packagedDetails << "\n";

    // 3. Decryption against the openssl command, best of two each.
    opensslSeconds(payloadPath); // warm the page cache and the program
    double ours = 1e9;
    for (int run = 0; run < 2; ++run) {
        // decrypted is declared inside the loop, so each run starts from an empty buffer.
        QByteArray decrypted;
        QElapsedTimer timer;
        timer.start();
        PackageCipher::decryptPayload(payload, "Dravel", &decrypted);
        ours = std::min(ours, seconds(timer));
    }
    double theirs = 1e9;
    for (int run = 0; run < 2; ++run)
        theirs = std::min(theirs, opensslSeconds(payloadPath));
    const double mibs = payload.size() / 1048576.0;
    // The ratio is openssl's time over ours, so a value above 1 means ours is faster. The 0.9
    // target lets ours take up to about 1/0.9 ≈ 1.11 times openssl's time.
    const double ratio = theirs / ours;
    out << "decryptPayload: " << mibs / ours << " MiB/s; openssl enc -d -des-ecb: " << mibs / theirs << " MiB/s; ratio "
        << ratio << " (target >= 0.9) " << (ratio >= 0.9 ? "OK" : "MISSED") << "\n";
    return 0;
}
