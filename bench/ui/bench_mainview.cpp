// The main window with 1000 registered printers and 200 rows per page:
// GUI-thread time of a refresh (re-read print.ini, re-derive states, fill the
// page; target under 50 ms) and of a page change (target under 20 ms), and
// the memory the window with its table takes.
#include "AppConfig.h"
#include "PrinterTableSource.h"
#include "mainView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {
const int kPrinters = 1000;
// Each measurement takes 25 runs, and the median is reported.
const int kRuns = 25;

// Each printer gets version 1.(i % 3).0 and upgrade state i % 5, which spreads the table over
// three versions and five states.
void writeRegistry(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QTextStream out(&file);
    out << "[PRINTNUM]\ncount=" << kPrinters << "\nFirstTimeOpen=1\n";
    for (int i = 1; i <= kPrinters; ++i) {
        // USB printers: the status workers find none attached and stay idle.
        out << "[PRINT_" << i << "]\nstrPrintConnect=USB\nstrPrintSN=SN" << i
            << "\nstrPrintModel=TX8820QE\niPrintStatus=2\niPrintConsumales=100\nstrPrintVersion=1." << i % 3
            << ".0\nlatestVersion=1.1.0\nstrUpgradeState=" << i % 5 << "\niCanUpgrade=1\n";
    }
}

// "VmRSS:   51234 kB" becomes "51234 kB" after the prefix is cut and trimmed, and its first
// space-separated field gives 51234; -1 is returned when the value is unavailable.
long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// Counts only the calling thread, so the figures show GUI-thread CPU without any worker threads.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct Median
{
    std::vector<double> wall;
    std::vector<double> cpu;
    // Sorts a copy and takes the element at size / 2, so 25 values give index 12, the 13th
    // smallest.
    static double of(std::vector<double> values)
    {
        std::sort(values.begin(), values.end());
        return values[values.size() / 2];
    }
};

// Each run times step(run) together with the event processing that follows it, recording wall and
// thread CPU milliseconds.
template <typename Step> Median measure(Step step)
{
    Median result;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        const double cpuStart = threadCpuMs();
        timer.start();
        step(run);
        QCoreApplication::processEvents(); // the repaint of the page
        result.wall.push_back(timer.nsecsElapsed() / 1e6);
        result.cpu.push_back(threadCpuMs() - cpuStart);
    }
    return result;
}

// The verdict uses only the median wall time; the CPU median is printed for comparison.
void report(const char* what, const Median& m, double target)
{
    const double wall = Median::of(m.wall);
    std::printf("%-34s median wall %7.2f ms, GUI-thread CPU %7.2f ms (target < %.0f ms) %s\n", what, wall,
                Median::of(m.cpu), target, wall < target ? "ok" : "OVER");
}
} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform lets the window run without a display, unless the caller has already
    // chosen a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // AppConfig is initialised first so that iniPath() points into the temporary directory before
    // the registry is written and before mainView is built.
    AppConfig::instance().init(dir.path());
    writeRegistry(AppConfig::instance().iniPath());
    // Silence the diagnostic lines of every refresh.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});

    // The memory reported is the resident difference across building the view, selecting 200 rows
    // per page, showing it and processing its events.
    const long before = residentKiB();
    mainView view;
    view.on_cbSelectPage_currentTextChanged("200");
    view.show();
    QCoreApplication::processEvents();
    const long after = residentKiB();

    report("refresh (updateTable)", measure([&](int) { view.updateTable(); }), 50);
    PrinterTableSource source(AppConfig::instance().iniPath());
    report("  of which reading print.ini", measure([&](int) { source.readGroups(kPrinters); }), 50);
    // Even runs go forward and odd runs go back, so 25 runs make 13 next and 12 previous clicks.
    report("page change (next / previous)", measure([&](int run) {
               if (run % 2 == 0)
                   view.onNextPageClicked();
               else
                   view.onPrevPageClicked();
           }),
           20);
    std::printf("%-34s %ld KiB resident for the window with %d printers (%ld KiB before, %ld after)\n", "memory",
                after - before, kPrinters, before, after);
    return 0;
}
