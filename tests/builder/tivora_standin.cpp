// Stands in for tivora in a built release: the start-up reading of its own
// program file, then one line per fact into standin-report.txt beside it.
#include "ExecutableName.h"
#include "StartupPackage.h"
#include "SupportModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString appDir = QCoreApplication::applicationDirPath();
    SupportModel& table = SupportModel::instance();
    StartupPackage package;
    const StartupPackage::Outcome outcome =
        table.fillAtStartup(package, ExecutableName::pathIn(appDir, QStringLiteral("tivora")), appDir + "/print.ini");

    QFile report(appDir + "/standin-report.txt");
    if (!report.open(QIODevice::WriteOnly))
        return 2;
    QTextStream out(&report);
    out << "embedded " << (outcome == StartupPackage::Outcome::EmbeddedFirmware ? 1 : 0) << '\n';
    out << "version " << package.packageVersion() << '\n';
    out << "payload " << package.payload().size() << '\n';
    out << "models " << table.modelCount() << '\n';
    for (const SupportedModelInfo& model : table.models())
        out << "model " << model.modelName << ' ' << QString::number(model.vid, 16) << ' '
            << QString::number(model.pid, 16) << ' ' << model.modelType << '\n';
    return 0;
}
