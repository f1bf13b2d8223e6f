// printer-sim: many simulated network printers in one process.
// See README.md beside this file.
#include "Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signalPipe[2] = {-1, -1};

// Does nothing but a one-byte write, which is allowed inside a signal handler. Quitting happens
// later, in the notifier's slot on the event loop.
void onSignal(int)
{
    const char c = 1;
    const ssize_t n = ::write(g_signalPipe[1], &c, 1);
    (void)n;
}

// Every printer holds three sockets (UDP 161, TCP 9100, TCP 80), plus the
// accepted connections: lift the soft limit on descriptors to the hard one.
void raiseFileLimit()
{
    rlimit rl{};
    // The limit is raised only when the soft limit is below the hard one. If either call fails,
    // the limit stays as it was and start-up goes on.
    if (getrlimit(RLIMIT_NOFILE, &rl) == 0 && rl.rlim_cur < rl.rlim_max) {
        rl.rlim_cur = rl.rlim_max;
        setrlimit(RLIMIT_NOFILE, &rl);
    }
}

const char* const kDescription =
    "Simulates many network laser printers in one process, each on its own IPv4\n"
    "address (any 127.x.y.z works on the loopback interface without set-up).\n"
    "Per printer: SNMP v1/v2c/v3 (MD5+DES, authPriv) on UDP 161, raw TCP 9100\n"
    "that takes a firmware image, an HTTP answer on TCP 80, and the restart\n"
    "after an image. Ports 80 and 161 need root.\n"
    "\n"
    "Standard output: one line \"printer-sim: ready ...\" once every printer\n"
    "listens, then one line per event:\n"
    "  printer-sim: image ADDRESS SERIAL complete|incomplete length=N sha256=HEX peer=IP:PORT\n"
    "  printer-sim: restart ADDRESS SERIAL begin seconds=N\n"
    "  printer-sim: restart ADDRESS SERIAL end version=TEXT\n"
    "The state file STATE-DIR/state.json (rewritten atomically) holds each\n"
    "printer's version, restart state, request counters and the length and\n"
    "SHA-256 of every image taken.\n"
    "\n"
    "Minimal configuration file:\n"
    "  {\"printers\": [{\"address\": \"127.41.0.1\", \"serial\": \"SN0001\"}]}\n"
    "See tools/printer-sim/README.md for every key, the fault modes and the\n"
    "broadcast set-up.\n"
    "\n"
    "Exit codes: 0 after SIGINT/SIGTERM, 1 bad command line, 2 bad\n"
    "configuration, 3 a port or address could not be opened.";

} // namespace

int main(int argc, char** argv)
{
    // Runs before the application and the simulator open any descriptors.
    raiseFileLimit();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("printer-sim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromLatin1(kDescription));
    parser.addHelpOption();
    const QCommandLineOption configOption({QStringLiteral("c"), QStringLiteral("config")},
                                          QStringLiteral("The JSON configuration file (required)."),
                                          QStringLiteral("file"));
    const QCommandLineOption stateOption(
        {QStringLiteral("s"), QStringLiteral("state-dir")},
        QStringLiteral("Folder for state.json and the SNMP library's own files; created if missing. "
                       "Default: a temporary folder removed at exit."),
        QStringLiteral("dir"));
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("Only read and check the configuration, then exit."));
    parser.addOption(configOption);
    parser.addOption(stateOption);
    parser.addOption(checkOption);
    // parse, unlike process, does not exit by itself. So a parse error can end with exit code 1
    // here, and help is printed to stdout by hand with code 0.
    if (!parser.parse(QCoreApplication::arguments())) {
        fprintf(stderr, "printer-sim: %s\n", qPrintable(parser.errorText()));
        return 1;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        printf("%s", qPrintable(parser.helpText()));
        return 0;
    }
    // Everything must come through options: a stray positional argument or a missing --config both
    // give exit code 1.
    if (!parser.isSet(configOption) || !parser.positionalArguments().isEmpty()) {
        fprintf(stderr, "printer-sim: usage: printer-sim --config FILE [--state-dir DIR] (see --help)\n");
        return 1;
    }

    psim::SimConfig config;
    QString error;
    // Exit code 2 keeps configuration errors apart from start-up failures, which use 3.
    if (!psim::loadConfig(parser.value(configOption), &config, &error)) {
        fprintf(stderr, "printer-sim: %s\n", qPrintable(error));
        return 2;
    }
    // --check stops right after loadConfig succeeds, so it opens no sockets and needs no root.
    if (parser.isSet(checkOption)) {
        printf("printer-sim: configuration OK, %d printers\n", int(config.printers.size()));
        return 0;
    }

    // Created every time but used only when --state-dir is absent. As a local of main, its
    // destructor removes the folder when main returns, including the normal return after app.exec.
    QTemporaryDir tempDir(QDir::tempPath() + QStringLiteral("/printer-sim-XXXXXX"));
    QString stateDir = parser.value(stateOption);
    if (stateDir.isEmpty()) {
        if (!tempDir.isValid()) {
            fprintf(stderr, "printer-sim: cannot create a temporary folder\n");
            return 3;
        }
        stateDir = tempDir.path();
    }

    // This must succeed before the handlers are installed, because onSignal writes to
    // g_signalPipe[1].
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0) {
        perror("printer-sim: socketpair");
        return 3;
    }
    QSocketNotifier signalNotifier(g_signalPipe[0], QSocketNotifier::Read);
    // Reads the byte so the notifier does not fire again, then quits app.exec. main then calls
    // sim.stop and returns exec's result.
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, []() {
        char c;
        const ssize_t n = ::read(g_signalPipe[0], &c, 1);
        (void)n;
        QCoreApplication::quit();
    });
    struct sigaction sa
    {
    };
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    // SA_RESTART makes system calls interrupted by SIGINT or SIGTERM resume instead of failing
    // with EINTR.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
    // With SIGPIPE ignored, writing to a socket the peer has closed returns an EPIPE error instead
    // of ending the process.
    signal(SIGPIPE, SIG_IGN);

    psim::Simulator sim;
    // stop is called even after a failed start, so printers opened before the failure are closed
    // before exit code 3.
    if (!sim.start(config, stateDir, &error)) {
        fprintf(stderr, "printer-sim: %s\n", qPrintable(error));
        sim.stop();
        return 3;
    }
    // Printed only after start has succeeded, so seeing this line means every printer listens.
    QString ready =
        QStringLiteral("printer-sim: ready %1 printers; state %2").arg(sim.printerCount()).arg(sim.stateFilePath());
    const QStringList broadcasts = sim.broadcastAddresses();
    if (!broadcasts.isEmpty())
        ready += QStringLiteral("; broadcast ") + broadcasts.join(QLatin1Char(','));
    psim::printLine(ready);

    const int rc = app.exec();
    sim.stop();
    return rc;
}
