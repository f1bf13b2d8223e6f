// quillon: sends the firmware image to one printer and ends with the result.
#include "AppConfig.h"
#include "DiagnosticLog.h"
#include "ExitStatus.h"
#include "QuillonClass.h"

#include <QCoreApplication>
#include <QLoggingCategory>

int main(int argc, char* argv[])
{
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, true);
    QCoreApplication app(argc, argv);

    AppConfig& config = AppConfig::instance();
    config.init(QCoreApplication::applicationDirPath());
    DiagnosticLog::installFromSwitches(config.enableLogFile(), config.outputMsg());

    if (argc < 4)
        return ExitStatus::forProcess(-4);

    int result = 0;
    {
        QuillonClass job(config.appDir());
        job.setUpdateParameters(QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]), QString::fromUtf8(argv[3]));
        result = job.runUpdate();
    }
    return ExitStatus::forProcess(result);
}
