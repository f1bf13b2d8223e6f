#include "BroadcastResponder.h"
#include "NetNamespace.h"
#include "SearchPrinterThread.h"
#include "SupportModel.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtTest>

namespace {
const LocalInterfaceAddress kInterfaces[] = {{"10.200.0.1", "255.255.255.0"}, {"10.201.0.1", "255.255.255.0"}};

PRINTER_SNMP_INFO settings(bool v1, bool v2, bool v3, int retries, int timeout = 1)
{
    PRINTER_SNMP_INFO info;
    info.iRetries = retries;
    info.iTimeout = timeout;
    info.Snmpv1_Enable = v1;
    info.Snmpv2_Enable = v2;
    info.Snmpv3_Enable = v3;
    info.strSnmpv1CommunityName = "public";
    info.strSnmpv2CommunityName = "v2cviewer";
    info.strSnmpv3UserName = "Snmpv3_user";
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
    std::unique_ptr<BroadcastResponder> m_first;
    std::unique_ptr<BroadcastResponder> m_second;

private slots:
    void initTestCase()
    {
        if (!NetNamespace::inNamespace())
            QSKIP("needs root to make a network namespace");
        using NetNamespace::run;
        QVERIFY(run({"link", "set", "lo", "up"}));
        QVERIFY(run({"link", "add", "tv0", "type", "veth", "peer", "name", "tv0p"}));
        QVERIFY(run({"link", "add", "tv1", "type", "veth", "peer", "name", "tv1p"}));
        QVERIFY(run({"addr", "add", "10.200.0.1/24", "brd", "+", "dev", "tv0"}));
        QVERIFY(run({"addr", "add", "10.200.0.7/32", "dev", "tv0"}));
        QVERIFY(run({"addr", "add", "10.200.0.8/32", "dev", "tv0"}));
        QVERIFY(run({"addr", "add", "10.201.0.1/24", "brd", "+", "dev", "tv1"}));
        QVERIFY(run({"addr", "add", "10.201.0.5/32", "dev", "tv1"}));
        QVERIFY(run({"link", "set", "tv0", "up"}));
        QVERIFY(run({"link", "set", "tv1", "up"}));
        QVERIFY(run({"link", "set", "tv0p", "up"}));
        QVERIFY(run({"link", "set", "tv1p", "up"}));
        m_first = std::make_unique<BroadcastResponder>(
            "10.200.0.255",
            QList<SimulatedPrinter>{{"10.200.0.7", "SN-B7", "TX8820QE"}, {"10.200.0.8", "SN-B8", "ZZ9000"}});
        m_second = std::make_unique<BroadcastResponder>("10.201.0.255",
                                                        QList<SimulatedPrinter>{{"10.201.0.5", "SN-C5", "TX8820QE"}});
        QVERIFY(m_first->bound());
        QVERIFY(m_second->bound());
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
        m_first.reset();
        m_second.reset();
    }

    // Runs before any model is known.
    void emptyModelTableSendsNothing()
    {
        QCOMPARE(SupportModel::instance().modelCount(), 0);
        const int before = m_first->requests();
        SearchPrinterThread worker;
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(true, false, false, 0));
        worker.start();
        QVERIFY(worker.wait(10000));
        QVERIFY(logged("please add PrinterList and go on"));
        QVERIFY(!logged("SearchPrinterThread exit"));
        QCOMPARE(m_first->requests(), before);

        PackageModelRecord record;
        record.setNameBytes("TX8820QE");
        record.vid = 0x6D1F;
        record.pid = 0x3A05;
        record.modelType = 1;
        SupportModel::instance().addModel(record);
    }

    void findsPrintersOnEveryInterface()
    {
        SearchPrinterThread worker;
        Found found(worker);
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(true, false, false, 0));
        QCOMPARE(worker.timeoutMs(), 1000);
        worker.start();
        QVERIFY(worker.wait(10000));

        const QList<PRINT_INFORMATION> b7 = found.bySerial("SN-B7");
        QVERIFY(!b7.isEmpty());
        QCOMPARE(b7.first().strPrintConnect, QString("10.200.0.7"));
        QCOMPARE(b7.first().strLocalIP, QString("10.200.0.1"));
        QCOMPARE(b7.first().strPrintModel, QString("TX8820QE"));
        const QList<PRINT_INFORMATION> c5 = found.bySerial("SN-C5");
        QVERIFY(!c5.isEmpty());
        QCOMPARE(c5.first().strLocalIP, QString("10.201.0.1"));
        // The unsupported model is never reported; its serial number waits.
        QVERIFY(found.bySerial("SN-B8").isEmpty());
        const QMap<QString, PRINT_INFORMATION> partial = worker.partialResultsSnapshot();
        QCOMPARE(partial.value("10.200.0.8").strSNNumber, QString("SN-B8"));
        QVERIFY(partial.value("10.200.0.8").strPrintModel.isEmpty());
        QVERIFY(logged("SearchPrinterThread exit"));
    }

    // Per pass and interface: two datagrams per community version (SNMPv1
    // also stands in for SNMPv3).
    void passesAndVersions_data()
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
    void passesAndVersions()
    {
        QFETCH(bool, v1);
        QFETCH(bool, v2);
        QFETCH(bool, v3);
        QFETCH(int, retries);
        QFETCH(int, requests);
        const int before = m_first->requests();
        SearchPrinterThread worker;
        Found found(worker);
        worker.setSearchTargets(false, kInterfaces, 2);
        worker.setSnmpSettings(settings(v1, v2, v3, retries));
        worker.start();
        QVERIFY(worker.wait(15000));
        QTRY_COMPARE(m_first->requests() - before, requests);
        // Answers of every version decode, whichever request was built last.
        QVERIFY(!found.bySerial("SN-B7").isEmpty());
        QVERIFY(!logged("snmp data is of other types"));
    }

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

    void noInterfaceSendsNothing()
    {
        QTest::qWait(300); // datagrams of earlier runs still being counted
        const int before = m_first->requests();
        SearchPrinterThread worker;
        worker.setSearchTargets(false, nullptr, 0);
        worker.setSnmpSettings(settings(true, true, false, 0));
        worker.start();
        QVERIFY(worker.wait(5000));
        QVERIFY(logged("SearchPrinterThread exit"));
        QTest::qWait(200);
        QCOMPARE(m_first->requests(), before);
    }
};

NETNS_TEST_MAIN(TestBroadcastSearch)
#include "tst_broadcastsearch.moc"
