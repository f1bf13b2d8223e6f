// The broadcast search inside a network namespace of its own, with
// printer-sim answering the broadcasts from each printer's own address.

#include "DiscoveryTestSupport.h"
#include "NetNamespace.h"
#include "PrinterSim.h"
#include "SearchPrinterThread.h"
#include "SupportModel.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtTest>

namespace {
const LocalInterfaceAddress kInterfaces[] = {{"10.200.0.1", "255.255.255.0"}, {"10.201.0.1", "255.255.255.0"}};

// Communities other than the client's defaults; .6 keeps the defaults and
// so must never answer.
const char kSimConfig[] = R"({
  "defaults": {"v1Community": "bc-one", "v2cCommunity": "bc-two"},
  "printers": [
    {"address": "10.200.0.7", "serial": "SN-B7"},
    {"address": "10.200.0.8", "serial": "SN-B8", "faults": ["unsupportedModel"]},
    {"address": "10.200.0.9", "serial": "SN-B9", "faults": ["silent"]},
    {"address": "10.200.0.10", "serial": "SN-B10", "faults": [{"noSuchName": "model"}]},
    {"address": "10.200.0.11", "serial": "SN-B11", "faults": [{"longValue": "serial", "length": 600}]},
    {"address": "10.200.0.6", "serial": "SN-B6", "v1Community": "public", "v2cCommunity": "v2cviewer"},
    {"address": "10.201.0.5", "serial": "SN-C5"}
  ]})";
// Broadcast answers are read whole: the serial number keeps all 600 bytes.
const QString kLongSerial = QString("SN-B11").leftJustified(600, '#');

PRINTER_SNMP_INFO settings(bool v1, bool v2, bool v3, int retries, int timeout = 1)
{
    PRINTER_SNMP_INFO info = DiscoveryTest::searchSettings(v1, v2, v3, {"bc-one", "bc-two"});
    info.iRetries = retries;
    info.iTimeout = timeout;
    return info;
}

QStringList& logLines()
{
    static QStringList lines;
    return lines;
}
QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&logMutex());
    logLines().append(message);
}
bool logged(const QString& text)
{
    QMutexLocker lock(&logMutex());
    for (const QString& line : logLines()) {
        if (line.contains(text))
            return true;
    }
    return false;
}

// The printers one run reports, collected on the worker's thread.
struct Found
{
    explicit Found(SearchPrinterThread& worker)
    {
        QObject::connect(
            &worker, &SearchPrinterThread::SigFindPrinter, &worker,
            [this](PRINT_INFORMATION& info) {
                QMutexLocker lock(&mutex);
                printers.append(info);
            },
            Qt::DirectConnection);
    }
    QSet<QString> serials()
    {
        QMutexLocker lock(&mutex);
        QSet<QString> set;
        for (const PRINT_INFORMATION& info : qAsConst(printers))
            set.insert(info.strSNNumber);
        return set;
    }
    QList<PRINT_INFORMATION> bySerial(const QString& serial)
    {
        QMutexLocker lock(&mutex);
        QList<PRINT_INFORMATION> list;
        for (const PRINT_INFORMATION& info : qAsConst(printers)) {
            if (info.strSNNumber == serial)
                list.append(info);
        }
        return list;
    }
    QMutex mutex;
    QList<PRINT_INFORMATION> printers;
};
} // namespace

class TestBroadcastSearch : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<PrinterSim> m_sim;

    // Requests 10.200.0.7 accepted: every search of the tests reaches it.
    int requests() const { return m_sim->snmpRequests("10.200.0.7"); }

    // One SNMPv1 pass: two requests reach 10.200.0.7, so a count of exactly
    // two more than before shows that an earlier run sent nothing.
    void expectOnlyOnePassSince(int before)
    {
        SearchPrinterThread worker;
        Found found(worker);
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(true, false, false, 0));
        worker.start();
        QVERIFY(worker.wait(10000));
        QVERIFY(!found.bySerial("SN-B7").isEmpty());
        QTRY_COMPARE(requests() - before, 2);
    }

private slots:
    void initTestCase()
    {
        if (!NetNamespace::inNamespace())
            QSKIP("needs root to make a network namespace");
        using NetNamespace::run;
        QVERIFY(run({"link", "set", "lo", "up"}));
        QVERIFY(run({"link", "add", "tv0", "type", "veth", "peer", "name", "tv0p"}));
        QVERIFY(run({"link", "add", "tv1", "type", "veth", "peer", "name", "tv1p"}));
        // The printers' addresses carry the subnet's broadcast address, from
        // which printer-sim finds the broadcast to answer.
        for (const char* host : {"1", "6", "7", "8", "9", "10", "11"})
            QVERIFY(run({"addr", "add", QString("10.200.0.%1/24").arg(host), "brd", "+", "dev", "tv0"}));
        for (const char* host : {"1", "5"})
            QVERIFY(run({"addr", "add", QString("10.201.0.%1/24").arg(host), "brd", "+", "dev", "tv1"}));
        for (const char* link : {"tv0", "tv1", "tv0p", "tv1p"})
            QVERIFY(run({"link", "set", link, "up"}));
        m_sim = std::make_unique<PrinterSim>(kSimConfig);
        QVERIFY2(m_sim->isReady(), m_sim->output().constData());
        QVERIFY2(m_sim->output().contains("10.200.0.255") && m_sim->output().contains("10.201.0.255"),
                 m_sim->output().constData());
        qInstallMessageHandler(captureLog);
    }
    void init()
    {
        QMutexLocker lock(&logMutex());
        logLines().clear();
    }
    void cleanupTestCase()
    {
        qInstallMessageHandler(nullptr);
        m_sim.reset();
    }

    // Runs before any model is known.
    void emptyModelTableSendsNothing()
    {
        QCOMPARE(SupportModel::instance().modelCount(), 0);
        const int before = requests();
        SearchPrinterThread worker;
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(true, false, false, 0));
        worker.start();
        QVERIFY(worker.wait(10000));
        QVERIFY(logged("please add PrinterList and go on"));
        QVERIFY(!logged("SearchPrinterThread exit"));

        addSimulatedPrinterModel();
        expectOnlyOnePassSince(before);
    }

    // Per pass and interface: two datagrams per community version (SNMPv1
    // also stands in for SNMPv3). Only printers with the configured
    // communities and a supported model are reported.
    void findsPrinters_data()
    {
        QTest::addColumn<bool>("v1");
        QTest::addColumn<bool>("v2");
        QTest::addColumn<bool>("v3");
        QTest::addColumn<int>("retries");
        QTest::addColumn<int>("requests");
        QTest::newRow("v1") << true << false << false << 0 << 2;
        QTest::newRow("v2c") << false << true << false << 0 << 2;
        QTest::newRow("v3 goes as v1") << false << false << true << 0 << 2;
        QTest::newRow("v1 and v2c, two passes") << true << true << false << 1 << 8;
    }
    void findsPrinters()
    {
        QFETCH(bool, v1);
        QFETCH(bool, v2);
        QFETCH(bool, v3);
        QFETCH(int, retries);
        QFETCH(int, requests);
        const int before = this->requests();
        SearchPrinterThread worker;
        Found found(worker);
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(v1, v2, v3, retries));
        QCOMPARE(worker.timeoutMs(), 1000);
        worker.start();
        QVERIFY(worker.wait(15000));
        QVERIFY(logged("SearchPrinterThread exit"));
        QTRY_COMPARE(this->requests() - before, requests);
        QCOMPARE(m_sim->snmpRequests("10.200.0.6"), 0);

        QCOMPARE(found.serials(), (QSet<QString>{"SN-B7", "SN-C5", kLongSerial}));
        const PRINT_INFORMATION b7 = found.bySerial("SN-B7").first();
        QCOMPARE(b7.strPrintConnect, QString("10.200.0.7"));
        QCOMPARE(b7.strLocalIP, QString("10.200.0.1"));
        QCOMPARE(b7.strPrintModel, QString("TX8820QE"));
        const PRINT_INFORMATION c5 = found.bySerial("SN-C5").first();
        QCOMPARE(c5.strPrintConnect, QString("10.201.0.5"));
        QCOMPARE(c5.strLocalIP, QString("10.201.0.1"));
        // The unsupported model and the missing one leave the serial number
        // waiting; the silent printer and the one with other communities
        // never answer.
        const QMap<QString, PRINT_INFORMATION> partial = worker.partialResultsSnapshot();
        const QMap<QString, QString> waiting{{"10.200.0.8", "SN-B8"}, {"10.200.0.10", "SN-B10"}};
        for (auto it = waiting.cbegin(); it != waiting.cend(); ++it) {
            QCOMPARE(partial.value(it.key()).strSNNumber, it.value());
            QVERIFY(partial.value(it.key()).strPrintModel.isEmpty());
        }
        QVERIFY(!partial.contains("10.200.0.9"));
        QVERIFY(!partial.contains("10.200.0.6"));
        // Answers of every version decode, whichever request was built last.
        QVERIFY(!logged("snmp data is of other types"));
    }

    void noInterfaceSendsNothing()
    {
        const int before = requests();
        SearchPrinterThread worker;
        worker.setSearchTargets(false, nullptr, 0);
        worker.setSnmpSettings(settings(true, true, false, 0));
        worker.start();
        QVERIFY(worker.wait(5000));
        QVERIFY(logged("SearchPrinterThread exit"));
        expectOnlyOnePassSince(before);
    }

    // Last: the passes left after the stop still send without waiting, and
    // their requests would be counted in a later case.
    void stopEndsTheRun()
    {
        SearchPrinterThread worker;
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(true, false, false, 3, 60));
        worker.start();
        QTest::qWait(200);
        worker.stopSearch();
        QVERIFY(worker.wait(5000));
        QVERIFY(logged("SearchPrinterThread exit"));
    }
};

NETNS_TEST_MAIN(TestBroadcastSearch)
#include "tst_broadcastsearch.moc"
