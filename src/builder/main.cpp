// pkgbuilder: with arguments the command-line mode,
// without them the window.
#include "BuilderCommandLine.h"
#include "BuilderWindow.h"
#include "DiagnosticLog.h"
#include "DisplayAvailable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTranslator>

#include <cstdio>

namespace {
// Help counts only as the sole argument; with other arguments "--help" goes to run() as data.
bool isHelp(const QString& argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h") || argument == QLatin1String("/?");
}

void installLog()
{
    // Diagnostic lines are for the log; the terminal gets only the outcome.
    DiagnosticLog::installFileLog(QCoreApplication::applicationDirPath() + QStringLiteral("/pkgbuilderLog.txt"));
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1) {
        // A QCoreApplication needs no display, so the command line works without one.
        QCoreApplication app(argc, argv);
        const QStringList arguments = QCoreApplication::arguments();
        if (arguments.size() == 2 && isHelp(arguments.at(1))) {
            std::fputs(qPrintable(BuilderCommandLine::usage()), stdout);
            return 0;
        }
        // Installed after the help check, so printing the usage writes no log file.
        installLog();
        QString cause;
        const int code = BuilderCommandLine::run(arguments, &cause);
        // Success is 1, so a good run exits with 1, not 0.
        if (code != BuilderCommandLine::Success)
            std::fprintf(stderr, "pkgbuilder: %s (exit code %d)\nRun \"pkgbuilder --help\" for the arguments.\n",
                         qPrintable(cause), code);
        return code;
    }
    // Checked before QApplication is built, since QApplication needs a display to start.
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "pkgbuilder: there is no display for the window; give the arguments of the command "
                     "line instead.\n\n%s",
                     qPrintable(BuilderCommandLine::usage()));
        return BuilderCommandLine::NoDisplay;
    }
    QApplication app(argc, argv);
    installLog();
    // Declared before the window so it stays alive until exec() returns.
    QTranslator translator;
    BuilderWindow::installTranslation(translator);
    BuilderWindow window;
    window.show();
    return app.exec();
}
