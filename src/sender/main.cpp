// quillon: sends the firmware image to one printer and ends with the result.
#include "AppConfig.h"
#include "CommandLine.h"
#include "DiagnosticLog.h"
#include "ExitStatus.h"
#include "QuillonClass.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <cstdio>

namespace {
void explain(const QString& reason)
{
    std::fprintf(stderr, "%s\n%s\n", qPrintable(CommandLine::usage()), qPrintable(reason));
}
} // namespace

int main(int argc, char* argv[])
{
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, true);
    QCoreApplication app(argc, argv);

    AppConfig& config = AppConfig::instance();
    config.init(QCoreApplication::applicationDirPath());
    DiagnosticLog::installFromSwitches(config.enableLogFile(), config.outputMsg());

    QStringList arguments;
    for (int i = 1; i < argc && i <= 3; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const QString missing = CommandLine::missingReason(arguments);
    if (!missing.isEmpty()) {
        explain(missing);
        return ExitStatus::forProcess(-4);
    }
    // Callers rely on the exit codes: a doubtful argument is named, and the
    // job runs on to the code it has always ended with.
    const QString doubtful = CommandLine::doubtfulReason(arguments);
    if (!doubtful.isEmpty())
        explain(doubtful);

    int result = 0;
    {
        QuillonClass job(config.appDir());
        job.setUpdateParameters(arguments.at(0), arguments.at(1), arguments.at(2));
        result = job.runUpdate();
    }
    return ExitStatus::forProcess(result);
}
