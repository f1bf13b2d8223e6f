// usb-printer-sim: printer-class USB devices on a umockdev test bed, and a
// command run under it so that it and its children see them through libusb.

#include "ChildRunner.h"
#include "MockBus.h"
#include "SimConfig.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <glib-unix.h>
#include <glib.h>
#include <signal.h>

namespace {
// Printed to stdout for --help and to stderr, after the offending argument, when the command line
// is rejected.
const char* const usage =
    "Usage: usb-printer-sim --config <printers.json> [--state-dir <dir>] [-- <command> [args...]]\n"
    "\n"
    "Emulates the printers of <printers.json> on a umockdev test bed and runs <command>\n"
    "with UMOCKDEV_DIR and LD_PRELOAD set, so that it and its children see them through\n"
    "libusb. Exits with the command's exit code (128 + signal when it was killed).\n"
    "Without a command it prints one line, \"usb-printer-sim ready UMOCKDEV_DIR=<dir>\",\n"
    "and runs until SIGINT or SIGTERM.\n"
    "\n"
    "  --config <file>     the printers (see README.md)\n"
    "  --state-dir <dir>   where state.json (what each printer received) is kept and\n"
    "                      where control files are picked up; default: a temporary\n"
    "                      folder removed at exit\n"
    "  --help              this text\n"
    "\n"
    "The command also gets USB_PRINTER_SIM_STATE_DIR=<dir>. Creating the file\n"
    "<dir>/control/unplug-<name> or <dir>/control/plug-<name> unplugs or plugs a printer.\n";

// Handed to the glib timeout by pointer; it lives on main's stack, so the timeout is removed
// before main returns.
struct ControlPoll
{
    MockBus* bus;
    QString dir;
};

// Acts on each file in the control folder in name order: "unplug-laser" unplugs the printer
// "laser" (mid(7) skips the 7-character prefix, mid(5) the 5 of "plug-"). Every file is deleted
// afterwards, even one with neither prefix, so each request is acted on once.
gboolean pollControl(gpointer p)
{
    auto* c = static_cast<ControlPoll*>(p);
    QDir dir(c->dir);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.startsWith(QLatin1String("unplug-")))
            c->bus->unplug(file.mid(7));
        else if (file.startsWith(QLatin1String("plug-")))
            c->bus->plug(file.mid(5));
        QFile::remove(dir.filePath(file));
    }
    // Keeps the source firing every 50 ms until main removes it.
    return G_SOURCE_CONTINUE;
}
} // namespace

int main(int argc, char** argv)
{
    QString configPath;
    QString stateDir;
    QStringList command;
    // "--" takes every remaining argument as the command. --config and --state-dir need a
    // following value; without one they fall to the unexpected-argument error, and a repeated
    // option keeps its last value.
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QLatin1String("--")) {
            for (++i; i < argc; ++i)
                command.append(QString::fromLocal8Bit(argv[i]));
        } else if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            fputs(usage, stdout);
            return 0;
        } else if (arg == QLatin1String("--config") && i + 1 < argc) {
            configPath = QString::fromLocal8Bit(argv[++i]);
        } else if (arg == QLatin1String("--state-dir") && i + 1 < argc) {
            stateDir = QString::fromLocal8Bit(argv[++i]);
        } else {
            fprintf(stderr, "usb-printer-sim: unexpected argument \"%s\"\n\n%s", argv[i], usage);
            return 2;
        }
    }
    if (configPath.isEmpty()) {
        fputs(usage, stderr);
        return 2;
    }
    SimConfig config;
    QString error;
    if (!config.load(configPath, &error)) {
        fprintf(stderr, "usb-printer-sim: %s\n", qPrintable(error));
        return 2;
    }

    // Only when --state-dir is absent does this folder become the state folder; it is deleted when
    // main returns.
    QTemporaryDir ownStateDir(QDir::temp().filePath(QStringLiteral("usbsim-XXXXXX")));
    if (stateDir.isEmpty())
        stateDir = ownStateDir.path();
    // Made absolute because the child receives it through the environment and may run in another
    // working directory.
    stateDir = QDir(stateDir).absolutePath();
    const QString controlDir = stateDir + QStringLiteral("/control");
    // mkpath also creates the state folder itself when it does not exist.
    if (!QDir().mkpath(controlDir)) {
        fprintf(stderr, "usb-printer-sim: cannot create %s\n", qPrintable(controlDir));
        return 2;
    }

    // Made before any child starts: it sets UMOCKDEV_DIR in our environment.
    MockBus bus(stateDir);
    for (const DeviceSpec& spec : config.devices()) {
        if (!bus.addPrinter(spec, &error)) {
            fprintf(stderr, "usb-printer-sim: %s\n", qPrintable(error));
            return 2;
        }
    }
    bus.writeState();
    // Set in our own environment so that a child started later inherits it.
    g_setenv("USB_PRINTER_SIM_STATE_DIR", stateDir.toLocal8Bit().constData(), TRUE);

    GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
    ControlPoll control{&bus, controlDir};
    const guint poll = g_timeout_add(50, pollControl, &control);
    int exitCode = 0;
    if (command.isEmpty()) {
        // Flushed at once because stdout to a pipe is fully buffered and a waiting reader needs
        // the line now.
        printf("usb-printer-sim ready UMOCKDEV_DIR=%s\n", qPrintable(bus.rootDir()));
        fflush(stdout);
        // A lambda without captures converts to the plain function pointer glib expects.
        auto quit = [](gpointer l) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(l));
            return G_SOURCE_REMOVE;
        };
        // Both signals are delivered through the main loop, so quitting happens on this thread.
        g_unix_signal_add(SIGTERM, quit, loop);
        g_unix_signal_add(SIGINT, quit, loop);
        g_main_loop_run(loop);
    } else {
        ChildRunner child;
        if (!child.start(command, &error)) {
            fprintf(stderr, "usb-printer-sim: cannot start %s: %s\n", qPrintable(command.first()), qPrintable(error));
            // 127 matches the shell's exit code for a command that cannot be run.
            exitCode = 127;
        } else {
            exitCode = child.wait(loop);
        }
    }
    // Removed before control goes out of scope, since the source holds its address.
    g_source_remove(poll);
    g_main_loop_unref(loop);
    return exitCode;
}
