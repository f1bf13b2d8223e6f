/*
 * Starts the program once per user. A second start passes its identifier to the running copy and
 * exits with 0. The first start installs event filters, configuration, logging and the main
 * window, then runs the event loop.
 */
#include "AppConfig.h"
#include "ButtonHoverHandler.h"
#include "DiagnosticLog.h"
#include "LineEditMenuBlocker.h"
#include "SingleInstance.h"
#include "SupportModel.h"
#include "mainView.h"

#include <QApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <memory>

namespace {
const QString kInstanceId = QStringLiteral("TIVORAINSTANCE");
const int kMessageTimeoutMs = 5000;
} // namespace

int main(int argc, char* argv[])
{
    // This high-DPI attribute has to be set before QApplication is constructed.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, true);

    QApplication app(argc, argv);
    SingleInstance instance(kInstanceId);
    // A second start says on the terminal what became of it.
    if (instance.sendMessage(kInstanceId, kMessageTimeoutMs)) {
        std::fputs("tivora is already running: the running one was brought to the front.\n", stderr);
        return 0;
    }
    if (instance.isRunning()) {
        if (instance.sendMessage(kInstanceId, kMessageTimeoutMs))
            std::fputs("tivora is already running: the running one was brought to the front.\n", stderr);
        else
            std::fputs("tivora is already running, but the running one did not answer.\n", stderr);
        return 0;
    }

    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    app.installEventFilter(LineEditMenuBlocker::instance());
    app.installEventFilter(ButtonHoverHandler::instance());

    AppConfig& config = AppConfig::instance();
    config.init(QCoreApplication::applicationDirPath());
    DiagnosticLog::installFromSwitches(config.enableLogFile(), config.outputMsg());

    SupportModel::instance();
    auto window = std::make_unique<mainView>();
    instance.setActivationWindow(window.get(), true);
    // Besides the activation that setActivationWindow sets up, a message also shows the window.
    QObject::connect(&instance, &SingleInstance::messageReceived, window.get(), &QWidget::show);

    window->show();
    const int exitCode = app.exec();
    // The window is destroyed while QApplication still exists.
    window.reset();
    return exitCode;
}
