// A range search of about 1000 addresses with 50 simulated printers
// (printer-sim, SNMPv2c, time-out 1 s) driven through the real search view,
// offscreen: the time until every printer is on screen and the search dialog
// has closed (target: within 1.5 x the time-out), and the longest stall of
// the GUI thread while results arrive (target: under 100 ms). Needs root
// (network namespace, port 161).
#include "AddressSearch.h"
#include "NetNamespace.h"
#include "PrintSearchDialog.h"
#include "PrinterSim.h"
#include "SearchConfigView.h"
#include "SupportedModelFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {
void typeInto(QWidget* view, const char* name, const QString& text)
{
    auto* edit = view->findChild<QLineEdit*>(QLatin1String(name));
    edit->clear();
    QTest::keyClicks(edit, text);
}

void typeAddress(QWidget* view, const char* const names[4], const QString& address)
{
    const QStringList parts = address.split('.');
    for (int i = 0; i < 4; ++i)
        typeInto(view, names[i], parts[i]);
}
} // namespace

int main(int argc, char** argv)
{
    NetNamespace::relaunchInNamespace(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!NetNamespace::inNamespace()) {
        fprintf(stderr, "needs root (network namespace, port 161)\n");
        return 1;
    }
    NetNamespace::run({"link", "set", "lo", "up"});
    addSimulatedPrinterModel();

    AddressSearch expansion;
    expansion.set_CheckIPValid_Function("127.151.0.2", "127.151.3.230");
    const QStringList all = expansion.candidates();
    QJsonArray printers;
    for (int i = 0; i < all.size() && printers.size() < 50; i += 20)
        printers.append(QJsonObject{{"address", all[i]}, {"serial", QString("SN-BENCH-%1").arg(i)}});
    PrinterSim sim(
        QJsonDocument(QJsonObject{{"defaults", QJsonObject{{"v2cCommunity", "bench-v2"}}}, {"printers", printers}})
            .toJson());
    if (!sim.isReady()) {
        fprintf(stderr, "printer-sim did not start\n%s\n", sim.output().constData());
        return 1;
    }

    QTemporaryDir dir;
    SearchConfigView view(nullptr, dir.filePath("print.ini"));
    view.show();
    if (!QTest::qWaitForWindowExposed(&view))
        return 1;
    QTest::keyClick(view.findChild<QWidget*>("checkBox_Snmpv1"), Qt::Key_Space);
    QTest::keyClick(view.findChild<QWidget*>("checkBox_Snmpv2"), Qt::Key_Space);
    typeInto(&view, "lineEdit_Snmpv2Name", "bench-v2");
    for (const char* name : {"spinBox_SnmpRetries", "spinBox_SnmpTimeout"}) {
        auto* spin = view.findChild<QSpinBox*>(QLatin1String(name));
        spin->selectAll();
        QTest::keyClicks(spin, "1");
    }
    QTest::mouseClick(view.findChild<QRadioButton*>("radioButton_AddressRange"), Qt::LeftButton);
    const char* const startParts[] = {"lineEdit1_2", "lineEdit2_2", "lineEdit3_2", "lineEdit4_2"};
    const char* const endParts[] = {"lineEdit1_3", "lineEdit2_3", "lineEdit3_3", "lineEdit4_3"};
    typeAddress(&view, startParts, all.first());
    typeAddress(&view, endParts, all.last());

    // The GUI thread's longest gap between two ticks of a 5 ms timer.
    QElapsedTimer sinceTick;
    qint64 longestStall = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { longestStall = qMax(longestStall, sinceTick.restart()); });
    bool done = false;
    qint64 allOnScreenMs = -1;
    QElapsedTimer clock;
    QObject::connect(&view, &SearchConfigView::set_ClosePrintSearchDialog_SINGAL, [&] {
        allOnScreenMs = clock.elapsed();
        done = true;
    });
    QTimer::singleShot(60000, [&] { done = true; });

    clock.start();
    sinceTick.start();
    ticker.start(5);
    QTest::mouseClick(view.findChild<QPushButton*>("pbAccept"), Qt::LeftButton);
    // The click itself (range expansion, targets, the dialog) apart from the
    // time while results arrive.
    const qint64 clickMs = clock.elapsed();
    sinceTick.restart();
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ticker.stop();

    printf("Search view, SNMPv2c, %d candidates, %d printers simulated, time-out 1 s: %d rows on screen after "
           "%lld ms (target < 1500 ms); the click took %lld ms; longest GUI stall while results arrived %lld ms "
           "(target < 100 ms)\n",
           int(all.size()), int(printers.size()), view.rowCount(), allOnScreenMs, clickMs, longestStall);
    return view.rowCount() == printers.size() ? 0 : 2;
}
