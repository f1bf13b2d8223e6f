// The batch of bench_upgrade run from the real main window, as a user starts
// it: 50 printers of printer-sim (127.166.x.y, 8 MiB image each, 2 s restart)
// ticked, "Upgrade" pressed, the precautions confirmed. While the progress
// dialog is open the window polls the printers, stores the results, refreshes
// its table and the dialog reads print.ini every second; the benchmark prints
// the GUI thread's longest stall over the whole batch (target under 100 ms)
// and the wall time until the dialog closes with every printer upgraded.
// Usage: bench_upgradewindow [threadCount]   (default: "MaxSenders" rules)
#include "AppConfig.h"
#include "BatchBench.h"
#include "CustomMsgBoxDlg.h"
#include "SenderTestBed.h"
#include "SupportedModelFixture.h"
#include "UpgradeState.h"
#include "mainView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>

using namespace SenderTest;

namespace {
constexpr int kPrinters = 50;
constexpr int kImageBytes = 8 * 1024 * 1024;
constexpr int kRestartSeconds = 2;
const char kNewVersion[] = "2.0.1"; // the version the packaged host carries

QString serialOf(int n)
{
    return QStringLiteral("WBENCH%1").arg(n, 5, 10, QLatin1Char('0'));
}

QString addressOf(int n)
{
    return QStringLiteral("127.166.0.%1").arg(n);
}

int printersInState(const QString& iniPath, int state)
{
    QSettings ini(iniPath, QSettings::IniFormat);
    int matching = 0;
    for (int n = 1; n <= kPrinters; ++n)
        matching += ini.value(QStringLiteral("PRINT_%1/strUpgradeState").arg(n)).toInt() == state;
    return matching;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    addSimulatedPrinterModel();
    QTemporaryDir stateDir;
    QProcess simulator;
    if (!BatchBench::startPrinters(simulator, stateDir.path(), addressOf(1), kPrinters, "WBENCH",
                                   QJsonObject{{"restartSeconds", kRestartSeconds}, {"newVersion", kNewVersion}}))
        return 1;

    AppFolder folder;
    if (!folder.isValid() || !folder.setHost(hostWithPackage(imageOf(kImageBytes, 13)))) {
        std::fprintf(stderr, "no application folder\n");
        return 1;
    }
    QStringList serials;
    for (int n = 1; n <= kPrinters; ++n) {
        folder.addPrinter(addressOf(n), serialOf(n),
                          {{"strPrintVersion", "1.0.0"},
                           {"latestVersion", kNewVersion},
                           {"strUpgradeState", UpgradeState::NotDetected},
                           {"strPrintModel", "TX8820QE"},
                           {"iSnmpv1_Enable", 1},
                           {"strSnmpv1CommunityName", "public"},
                           {"iSnmpTimeout", 1},
                           {"iSnmpRetries", 0}});
        serials << serialOf(n);
    }
    folder.setValue("PRINTNUM/FirstTimeOpen", 1);
    folder.setValue("PRINTNUM/TimeOut", 120);
    if (argc > 1)
        folder.setValue("PRINTNUM/MaxSenders", QString(argv[1]).toInt());
    AppConfig::instance().init(folder.path());

    mainView window;
    window.show();
    // The printers report 1.0.0 and readiness: every one becomes upgradable.
    if (!BatchBench::waitFor([&] { return printersInState(folder.iniPath(), UpgradeState::Upgradable) == kPrinters; },
                             60000)) {
        std::fprintf(stderr, "the printers did not become upgradable\n");
        return 1;
    }
    window.setTickedSerialNumbers(serials);
    auto* upgrade = window.findChild<QPushButton*>("pbUpgrade");
    if (!upgrade || !upgrade->isEnabled()) {
        std::fprintf(stderr, "Upgrade is not enabled\n");
        return 1;
    }

    BatchBench::StallWatch stalls;

    CustomMsgBoxDlg::answerNext(1); // the precautions
    QElapsedTimer clock;
    clock.start();
    stalls.start();
    upgrade->click();
    QPointer<QWidget> dialog = QApplication::activeModalWidget();
    const bool ended = dialog && BatchBench::waitFor([&] { return dialog.isNull() || !dialog->isVisible(); }, 1800000);
    const double wallSeconds = clock.elapsed() / 1000.0;
    stalls.stop();
    const int upgraded = printersInState(folder.iniPath(), UpgradeState::LatestVersion);

    std::printf("printers %d, image %d MiB, restart %d s, from the window\n", kPrinters, kImageBytes >> 20,
                kRestartSeconds);
    std::printf("batch wall time until the dialog closed  %.2f s (dialog ended: %s, printers upgraded: %d of %d)\n",
                wallSeconds, ended ? "yes" : "no", upgraded, kPrinters);
    std::printf("longest GUI-thread stall %lld ms (target < 100 ms): %s\n", stalls.longestMs(),
                stalls.longestMs() < 100 ? "met" : "NOT met");
    simulator.terminate();
    simulator.waitForFinished();
    return ended && upgraded == kPrinters ? 0 : 1;
}
