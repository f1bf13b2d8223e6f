/*
 * Tests the address search: turning a range A … B into candidate addresses, dealing targets
 * round-robin to SNMP workers, finding printers through local SNMP agents per protocol version,
 * and bounding the port-80 HTTP probe. initTestCase starts three agents on loopback addresses once
 * for all cases. init clears SnmpClass's stop flag before each case, so a stop set in
 * stopFlagEndsTheSearch does not carry into the next search. Search cases build a SearchRun before
 * calling startAddressSearch, so its spies miss no signal, then wait for the single close signal.
 */
#include "AddressSearch.h"
#include "DiscoveryTestSupport.h"
#include "HttpProbe.h"
#include "LogCapture.h"
#include "SnmpClass.h"
#include "SnmpSearchThread.h"
#include "SnmpdAgent.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {
// The agents answer these identifiers: the value under kSerialOid must come back as strSNNumber
// and the one under kModelOid as strPrintModel.
const char kSerialOid[] = "1.3.6.1.4.1.57319.1.1.1.5";
const char kModelOid[] = "1.3.6.1.4.1.57319.1.1.1.10";

PRINTER_SNMP_INFO settings(bool v1, bool v2, bool v3)
{
    return DiscoveryTest::searchSettings(v1, v2, v3);
}

// Copies base and changes only the address, so every target of a case shares the same versions,
// communities and time-outs.
PRINTER_SNMP_INFO target(const PRINTER_SNMP_INFO& base, const QString& address)
{
    PRINTER_SNMP_INFO info = base;
    info.strIPSpecified = address;
    return info;
}

QStringList addresses(const QString& prefix, int first, int last)
{
    QStringList list;
    for (int i = first; i <= last; ++i)
        list.append(prefix + QString::number(i));
    return list;
}

// Found printers and the end of one search.
struct SearchRun
{
    // The spies connect here, so a SearchRun made after the search starts can miss early signals.
    // Each emission of snmpWorkerStarted carries, as its first argument, the number of targets
    // given to that worker.
    explicit SearchRun(AddressSearch& search)
        : found(&search, &AddressSearch::set_SigFindPrinter_SIGNAL),
          closed(&search, &AddressSearch::set_ClosePrintSearchDialog_SINGAL),
          workers(&search, &AddressSearch::snmpWorkerStarted)
    {
    }
    // Checks the count first because QSignalSpy::wait only waits for a new emission: a close
    // signal already sent would otherwise cost the whole time-out and fail.
    bool waitClosed(int ms = 20000) { return closed.count() > 0 || closed.wait(ms); }
    // Converts the first argument of each find signal, in the order the signals arrived; a printer
    // found twice appears twice.
    QList<PRINT_INFORMATION> printers() const
    {
        QList<PRINT_INFORMATION> list;
        for (const QList<QVariant>& args : found)
            list.append(args.at(0).value<PRINT_INFORMATION>());
        return list;
    }
    QSignalSpy found;
    QSignalSpy closed;
    QSignalSpy workers;
};
} // namespace

class TestAddressSearch : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SnmpdAgent> m_printers; // 127.61.1.1 … 127.61.1.20
    // Used with m_serialOnly by onlyCompleteSupportedPrintersAreReported: one agent answers with a
    // model other than the one the search supports, the other with a serial number only.
    std::unique_ptr<SnmpdAgent> m_unsupported;
    std::unique_ptr<SnmpdAgent> m_serialOnly;

private slots:
    void initTestCase()
    {
        // Adds the model the agents report to the supported-model table before any search runs.
        addSimulatedPrinterModel();

        m_printers = std::make_unique<SnmpdAgent>(
            addresses("127.61.1.", 1, 20), QMap<QString, QByteArray>{{kSerialOid, "SN-61"}, {kModelOid, "TX8820QE"}});
        // A failed check here aborts initTestCase, so no case runs against an agent that never
        // started.
        QVERIFY(m_printers->isReady());
        m_unsupported = std::make_unique<SnmpdAgent>(
            "127.61.2.1", QMap<QString, QByteArray>{{kSerialOid, "SN-UNSUP"}, {kModelOid, "ZZ9000"}});
        QVERIFY(m_unsupported->isReady());
        m_serialOnly = std::make_unique<SnmpdAgent>("127.61.2.2", QMap<QString, QByteArray>{{kSerialOid, "SN-ONLY"}});
        QVERIFY(m_serialOnly->isReady());
    }
    void init() { SnmpClass::setStopFlag(false); }
    void cleanupTestCase()
    {
        m_printers.reset();
        m_unsupported.reset();
        m_serialOnly.reset();
    }

    void rangeExpansion_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QStringList>("broadcasts");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("candidates");
        QTest::newRow("250 to 2.3 skips 255, 0, 1")
            << "192.168.1.250"
            << "192.168.2.3" << QStringList() << true
            << QStringList{"192.168.1.250", "192.168.1.251", "192.168.1.252", "192.168.1.253",
                           "192.168.1.254", "192.168.2.2",   "192.168.2.3"};
        QTest::newRow("A = B") << "10.0.0.7"
                               << "10.0.0.7" << QStringList() << true << QStringList{"10.0.0.7"};
        QTest::newRow("A = B = local broadcast") << "10.0.0.127"
                                                 << "10.0.0.127" << QStringList{"10.0.0.127"} << true << QStringList();
        QTest::newRow("local broadcast inside is skipped")
            << "10.0.0.61"
            << "10.0.0.64" << QStringList{"10.0.0.63"} << true << QStringList{"10.0.0.61", "10.0.0.62", "10.0.0.64"};
        QTest::newRow("more than 1000 steps") << "10.0.0.1"
                                              << "10.0.4.1" << QStringList() << false << QStringList();
        QTest::newRow("B below A") << "10.0.0.9"
                                   << "10.0.0.3" << QStringList() << false << QStringList();
        QTest::newRow("carry into the second part")
            << "10.0.255.253"
            << "10.1.0.3" << QStringList() << true
            << QStringList{"10.0.255.253", "10.0.255.254", "10.1.0.2", "10.1.0.3"};
    }
    // An invalid range only has to keep the candidate list within MaxRangeSteps, not empty it.
    void rangeExpansion()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QStringList, broadcasts);
        QFETCH(bool, valid);
        QFETCH(QStringList, candidates);
        AddressSearch search;
        search.setBroadcastList(broadcasts);
        QCOMPARE(search.set_CheckIPValid_Function(first, last), valid);
        if (valid)
            QCOMPARE(search.candidates(), candidates);
        else
            QVERIFY(search.candidates().size() <= AddressSearch::MaxRangeSteps);
    }

    // The longest range that fits: 1000 steps, 3 carry steps among them.
    void rangeOfExactly1000Steps()
    {
        AddressSearch search;
        // 997 candidates: 254 in 10.0.0.x, 253 each in 10.0.1.x and 10.0.2.x, and 237 in 10.0.3.x;
        // one more address crosses the limit.
        QVERIFY(search.set_CheckIPValid_Function("10.0.0.1", "10.0.3.238"));
        QCOMPARE(search.candidates().size(), 1000 - 3);
        QVERIFY(!search.set_CheckIPValid_Function("10.0.0.1", "10.0.3.239"));
    }

    void roundRobinDeal()
    {
        QList<PRINTER_SNMP_INFO> targets;
        for (int i = 0; i < 20; ++i)
            targets.append(target(settings(false, false, true), QString("10.0.0.%1").arg(i + 1)));
        const QVector<QList<PRINTER_SNMP_INFO>> lists = AddressSearch::dealRoundRobin(targets, 8);
        QList<int> sizes;
        for (const QList<PRINTER_SNMP_INFO>& list : lists)
            sizes.append(list.size());
        QCOMPARE(sizes, (QList<int>{3, 3, 3, 3, 2, 2, 2, 2}));
        QCOMPARE(lists[1].at(2).strIPSpecified, QString("10.0.0.18"));
    }

    // One fixed address per version; v3 goes through the reachability check.
    void findsPrinterPerVersion_data()
    {
        QTest::addColumn<bool>("v1");
        QTest::addColumn<bool>("v2");
        QTest::addColumn<bool>("v3");
        QTest::newRow("v1") << true << false << false;
        QTest::newRow("v2c") << false << true << false;
        QTest::newRow("v3") << false << false << true;
    }
    void findsPrinterPerVersion()
    {
        QFETCH(bool, v1);
        QFETCH(bool, v2);
        QFETCH(bool, v3);
        const PRINTER_SNMP_INFO base = settings(v1, v2, v3);
        AddressSearch search;
        PRINTER_SNMP_INFO view = base;
        // The view asks for 3 retries, yet the printer found must report 2 retries and a time-out
        // of 1.
        view.iRetries = 3;
        search.setViewSettings(view);
        SearchRun run(search);
        search.startAddressSearch({target(base, "127.61.1.3")});
        QVERIFY(run.waitClosed());
        // Gives late signals time to arrive, so a second close or a duplicate find shows up in the
        // counts below.
        QTest::qWait(50);
        QCOMPARE(run.closed.count(), 1);
        QCOMPARE(run.found.count(), 1);
        const PRINT_INFORMATION info = run.printers().first();
        QCOMPARE(info.strPrintConnect, QString("127.61.1.3"));
        QCOMPARE(info.strSNNumber, QString("SN-61"));
        QCOMPARE(info.strPrintModel, QString("TX8820QE"));
        QCOMPARE(info.iSnmpRetries, 2);
        QCOMPARE(info.iSnmpTimeout, 1);
        // The flag follows the version used, so only the v3 row reports 1.
        QCOMPARE(info.iSnmpv3_Enable, int(v3));
        QCOMPARE(info.strSnmpv3Password, QString(SnmpdAgent::AuthPass));
    }

    // Unsupported model, serial number only, no agent: none is reported.
    void onlyCompleteSupportedPrintersAreReported()
    {
        const PRINTER_SNMP_INFO base = settings(true, true, false);
        AddressSearch search;
        search.setViewSettings(base);
        // Three candidates, .2.1 to .2.3; only one worker starts for them.
        QVERIFY(search.set_CheckIPValid_Function("127.61.2.1", "127.61.2.3"));
        SearchRun run(search);
        search.startAddressSearch(search.targetsForCandidates(base));
        QVERIFY(run.waitClosed());
        QCOMPARE(run.workers.count(), 1);
        QVERIFY(run.found.isEmpty());
    }

    // 20 reachable SNMPv3 targets: 8 workers with 3,3,3,3,2,2,2,2 targets,
    // every printer found, one end signal.
    void v3SearchDealsTargetsToEightWorkers()
    {
        const PRINTER_SNMP_INFO base = settings(false, false, true);
        AddressSearch search;
        search.setViewSettings(base);
        QVERIFY(search.set_CheckIPValid_Function("127.61.1.1", "127.61.1.20"));
        SearchRun run(search);
        search.startAddressSearch(search.targetsForCandidates(base));
        // A longer wait than the default, since 20 targets go through the reachability check
        // first.
        QVERIFY(run.waitClosed(30000));
        QTest::qWait(50);
        QCOMPARE(run.closed.count(), 1);
        QList<int> sizes;
        for (const QList<QVariant>& args : qAsConst(run.workers))
            sizes.append(args.at(0).toInt());
        // Sorted so the check does not depend on the order in which the workers start.
        std::sort(sizes.begin(), sizes.end(), std::greater<int>());
        QCOMPARE(sizes, (QList<int>{3, 3, 3, 3, 2, 2, 2, 2}));
        // A set, so the check counts distinct addresses: each of the 20 must appear at least once.
        QSet<QString> connections;
        for (const PRINT_INFORMATION& info : run.printers())
            connections.insert(info.strPrintConnect);
        QCOMPARE(connections.size(), 20);
    }

    // No reachable target: no worker, the end signal at once.
    void noReachableTargetEndsTheSearch()
    {
        LogCapture log;
        AddressSearch search;
        SearchRun run(search);
        // Calls the worker stage directly with no target, so the close signal must come at once,
        // before any wait.
        search.startSnmpSearchWorkers({});
        QCOMPARE(run.closed.count(), 1);
        QCOMPARE(run.workers.count(), 0);
        QVERIFY(log.contains("m_nIPCount = 0 "));
    }

    // A search stopped before it answers reports nothing and still ends.
    void stopFlagEndsTheSearch()
    {
        const PRINTER_SNMP_INFO base = settings(false, true, false);
        AddressSearch search;
        SearchRun run(search);
        // No agent answers at this address, and its time-out is far longer than the 5000 ms wait,
        // so the search only ends within that wait if the stop flag cuts it short.
        QList<PRINTER_SNMP_INFO> targets = {target(base, "127.61.9.1")};
        targets.first().iTimeout = 30;
        search.startAddressSearch(targets);
        // Lets the search start and block on the request before the flag is set.
        QTest::qWait(300);
        SnmpClass::setStopFlag(true);
        QVERIFY(run.waitClosed(5000));
        QVERIFY(run.found.isEmpty());
    }

    // A device on port 80 may stay silent, answer, dribble a byte at a time
    // or send without end: the probe ends at its deadline or at its cap, and
    // logs only the start of what it read.
    void httpProbeIsBounded_data()
    {
        QTest::addColumn<QString>("behaviour");
        QTest::addColumn<bool>("timedOut");
        // -1 means some body but less than the cap; a count of MaxBodyBytes means the probe hit
        // its cap and must report truncated.
        QTest::addColumn<int>("bodyBytes");
        QTest::addColumn<QString>("logged");
        QTest::newRow("silent server") << "silent" << true << 0 << "Error:";
        QTest::newRow("answering server") << "answer" << false << 5 << "Response: \"hello\"";
        QTest::newRow("dribbling server") << "dribble" << true << -1 << "Error:";
        QTest::newRow("endless body") << "flood" << false << HttpProbe::MaxBodyBytes
                                      << "Response: \"" + QString(HttpProbe::MaxLoggedCharacters, 'x') + "\"";
        QTest::newRow("long complete body") << "long" << false << HttpProbe::MaxBodyBytes
                                            << "Response: \"" + QString(HttpProbe::MaxLoggedCharacters, 'x') + "\"";
    }
    void httpProbeIsBounded()
    {
        QFETCH(QString, behaviour);
        QFETCH(bool, timedOut);
        QFETCH(int, bodyBytes);
        QFETCH(QString, logged);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress("127.61.3.1"), 80));
        const QByteArray chunk(64 * 1024, 'x');
        connect(&server, &QTcpServer::newConnection, [&] {
            QTcpSocket* socket = server.nextPendingConnection();
            // Replies only after the probe's request arrives, and discards that request.
            connect(socket, &QTcpSocket::readyRead, socket, [socket, behaviour, chunk] {
                socket->readAll();
                if (behaviour == "answer") {
                    socket->write("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello");
                    socket->disconnectFromHost();
                } else if (behaviour == "dribble") {
                    // A byte well inside every inactivity time-out, for ever.
                    socket->write("HTTP/1.0 200 OK\r\n\r\n");
                    auto* timer = new QTimer(socket);
                    connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
                    timer->start(50);
                } else if (behaviour == "flood") {
                    socket->write("HTTP/1.0 200 OK\r\n\r\n");
                    socket->write(chunk);
                    // Writes another chunk whenever less than one chunk is left to send, so the
                    // body never ends and the amount waiting to be sent stays bounded.
                    connect(socket, &QTcpSocket::bytesWritten, socket, [socket, chunk] {
                        if (socket->bytesToWrite() < chunk.size())
                            socket->write(chunk);
                    });
                } else if (behaviour == "long") {
                    // Sixteen 64 KiB chunks make exactly the 1048576 bytes named in
                    // Content-Length, more than the probe keeps.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Length: 1048576\r\n\r\n" + chunk.repeated(16));
                    socket->disconnectFromHost();
                }
            });
        });
        // The probe blocks its thread: run it on another one so that the server here can accept.
        LogCapture log;
        HttpProbe::Outcome outcome;
        // outcome is written only on the probe's thread and read after that thread has finished.
        QThread* prober = QThread::create([&outcome] { outcome = HttpProbe::probe("127.61.3.1", 500); });
        prober->start();
        // QTRY_VERIFY_WITH_TIMEOUT runs the event loop while it waits, which lets the server above
        // accept the connection and answer.
        QTRY_VERIFY_WITH_TIMEOUT(prober->isFinished(), 10000);
        delete prober;
        server.close();
        // The status line is logged in every row, even when the server never answers.
        QVERIFY(log.contains("Status code:"));
        QCOMPARE(outcome.timedOut, timedOut);
        if (bodyBytes >= 0)
            QCOMPARE(outcome.body.size(), bodyBytes);
        else
            QVERIFY(outcome.body.size() > 0 && outcome.body.size() < HttpProbe::MaxBodyBytes);
        // truncated must be set exactly when the body reached the cap, that is, in the flood and
        // long rows.
        QCOMPARE(outcome.truncated, bodyBytes == HttpProbe::MaxBodyBytes);
        QVERIFY2(log.contains(logged), qPrintable(log.lines().join('\n')));
        // Never more of the body in the log than the first characters.
        for (const QString& line : log.lines())
            QVERIFY(line.count('x') <= HttpProbe::MaxLoggedCharacters);
    }
};

// Runs the cases with a QCoreApplication event loop, which the spies and QTRY macros need.
QTEST_GUILESS_MAIN(TestAddressSearch)
#include "tst_addresssearch.moc"
