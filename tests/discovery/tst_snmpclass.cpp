/*
 * Runs SnmpClass against local snmpd agents started by SnmpdAgent. The Cycle helper drives one
 * client through setHosts, setOids, setTimeoutRetries, initSnmp, sendRequests, waitResponses and
 * closeSessions, then collects the host copy carried by each recvResponseData signal. Results come
 * back two ways: through those copies and through the caller's SNMP_HOST elements, which the
 * client updates (answerState, completed, session). The static stop flag is shared by every client
 * and thread, so init lowers it before each test. Later tests drive buildGetRequest and
 * parseResponse directly, with no sessions.
 */
#include "LogCapture.h"
#include "SnmpClass.h"
#include "SnmpdAgent.h"

#include <QSignalSpy>
#include <QThread>
#include <QUdpSocket>
#include <QtTest>

#include <vector>

namespace {
// Only the agent at m_address serves the serial, model and long OIDs, and the long one holds 600
// bytes. The second agent serves only the serial, and no agent serves kMissingOid.
const char kSerialOid[] = "1.3.6.1.4.1.57319.1.1.1.5";
const char kModelOid[] = "1.3.6.1.4.1.57319.1.1.1.10";
const char kMissingOid[] = "1.3.6.1.4.1.57319.1.1.1.99";
const char kLongOid[] = "1.3.6.1.4.1.57319.1.1.2.6";

// Each host carries both the community and the v3 user and pass phrases, so one builder serves
// every version.
SNMP_HOST makeHost(int version, const QString& address)
{
    SNMP_HOST host{};
    host.version = version;
    copyField(host.peer, address.toUtf8());
    // Version 0 (v1) gets Community1, and any other version gets Community2.
    copyField(host.community, version == 0 ? SnmpdAgent::Community1 : SnmpdAgent::Community2);
    copyField(host.userName, SnmpdAgent::User);
    copyField(host.authPassPhrase, SnmpdAgent::AuthPass);
    copyField(host.privPassPhrase, SnmpdAgent::PrivPass);
    return host;
}

SnmpOidEntry makeOid(const char* text)
{
    SnmpOidEntry entry{};
    copyField(entry.oidText, text);
    // 0xA0 is the SNMP GetRequest PDU tag.
    entry.requestType = 0xA0;
    return entry;
}

// One request/answer cycle as the address search and status polling run it.
struct Cycle
{
    // The client gets pointers into these vectors, so they must not grow while run executes. After
    // run, these elements hold the per-host results.
    std::vector<SNMP_HOST> hosts;
    std::vector<SnmpOidEntry> oids;
    QList<SNMP_HOST> answers;
    int timeout = 1;
    int retries = 1;

    // With stoppable false the client ignores the static stop flag. The calls run in the order the
    // client needs: hosts and OIDs are set before initSnmp, and sessions close only after the
    // wait.
    void run(bool stoppable = true)
    {
        SnmpClass client(nullptr, stoppable);
        // DirectConnection runs the lambda on whichever thread emits, so answers are collected
        // with no event loop, also on the worker threads of twoClientsOnTwoThreads.
        QObject::connect(
            &client, &SnmpClass::recvResponseData, &client, [this](SNMP_HOST host) { answers.append(host); },
            Qt::DirectConnection);
        QList<SNMP_HOST*> hostList;
        for (SNMP_HOST& host : hosts)
            hostList.append(&host);
        QList<SnmpOidEntry*> oidList;
        for (SnmpOidEntry& entry : oids)
            oidList.append(&entry);
        client.setHosts(hostList);
        client.setOids(oidList);
        client.setTimeoutRetries(timeout, retries);
        client.initSnmp();
        client.sendRequests();
        client.waitResponses();
        client.closeSessions();
    }
    // Returns the value of the first answer with this OID, cut by answerValueLength rather than at
    // a NUL. It returns an empty array when no answer matches.
    QByteArray valueOf(const char* oidText) const
    {
        for (const SNMP_HOST& answer : answers) {
            if (qstrcmp(answer.answerOid, oidText) == 0)
                return QByteArray(reinterpret_cast<const char*>(answer.answerValue), answer.answerValueLength);
        }
        return QByteArray();
    }
};

} // namespace

class TestSnmpClass : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<SnmpdAgent> m_agent;
    std::unique_ptr<SnmpdAgent> m_second;
    // No agent listens on m_silentAddress, so requests to it only time out.
    const QString m_address = "127.60.1.1";
    const QString m_secondAddress = "127.60.1.2";
    const QString m_silentAddress = "127.60.1.9";

private slots:
    void initTestCase()
    {
        m_agent = std::make_unique<SnmpdAgent>(m_address, QMap<QString, QByteArray>{
                                                              {kSerialOid, "SN-60-1"},
                                                              {kModelOid, "TX8820QE"},
                                                              {kLongOid, QByteArray(600, 'x')},
                                                          });
        QVERIFY(m_agent->isReady());
        m_second = std::make_unique<SnmpdAgent>(m_secondAddress, QMap<QString, QByteArray>{{kSerialOid, "SN-60-2"}});
        QVERIFY(m_second->isReady());
    }
    // A test that raises the flag would otherwise stop every later cycle.
    void init() { SnmpClass::setStopFlag(false); }
    void cleanupTestCase()
    {
        m_agent.reset();
        m_second.reset();
    }

    void answersPerVersion_data()
    {
        QTest::addColumn<int>("version");
        // The version numbers are the ones makeHost and the client take: 0 is v1, 1 is v2c and 3
        // is v3.
        QTest::newRow("v1") << 0;
        QTest::newRow("v2c") << 1;
        QTest::newRow("v3") << 3;
    }
    void answersPerVersion()
    {
        QFETCH(int, version);
        Cycle cycle;
        cycle.hosts = {makeHost(version, m_address)};
        cycle.oids = {makeOid(kSerialOid), makeOid(kModelOid)};
        cycle.run();
        // There is one answer per OID.
        QCOMPARE(cycle.answers.size(), 2);
        QCOMPARE(cycle.valueOf(kSerialOid), QByteArray("SN-60-1"));
        QCOMPARE(cycle.valueOf(kModelOid), QByteArray("TX8820QE"));
        const SNMP_HOST& answer = cycle.answers.first();
        QCOMPARE(QByteArray(answer.peer), m_address.toUtf8());
        QCOMPARE(answer.version, version);
        QCOMPARE(answer.answerOidLength, int(qstrlen(answer.answerOid)));
        // An answerState of 0 marks success. completed counts requests that have finished, here
        // one for each of the two OIDs.
        QCOMPARE(cycle.hosts[0].answerState, 0);
        QCOMPARE(cycle.hosts[0].completed, 2);
        QVERIFY(cycle.hosts[0].session == nullptr); // closed and forgotten
    }

    // noSuchName (v1) and the v2c exception alike: "End of MIB", no signal.
    void missingObjectIsEndOfMib_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("v1") << 0;
        QTest::newRow("v2c") << 1;
    }
    void missingObjectIsEndOfMib()
    {
        QFETCH(int, version);
        LogCapture log;
        Cycle cycle;
        cycle.hosts = {makeHost(version, m_address)};
        cycle.oids = {makeOid(kMissingOid), makeOid(kSerialOid)};
        cycle.run();
        // The missing OID produces no signal, yet its request still counts toward completed, so
        // the count reaches 2.
        QCOMPARE(cycle.answers.size(), 1);
        QCOMPARE(QByteArray(cycle.answers.first().answerOid), QByteArray(kSerialOid));
        QVERIFY(log.contains("End of MIB"));
        QCOMPARE(cycle.hosts[0].completed, 2);
    }

    void longValueIsCutTo512()
    {
        Cycle cycle;
        cycle.hosts = {makeHost(1, m_address)};
        cycle.oids = {makeOid(kLongOid)};
        cycle.run();
        QCOMPARE(cycle.answers.size(), 1);
        // The 600-byte value arrives cut to 512 bytes.
        QCOMPARE(cycle.answers.first().answerValueLength, 512);
        QCOMPARE(cycle.valueOf(kLongOid), QByteArray(512, 'x'));
    }

    // A silent target times out (answer state -1, every request counted), an
    // address that cannot be opened counts as complete: the wait ends either way.
    void silentAndUnopenableTargetsEndTheCycle()
    {
        LogCapture log;
        Cycle cycle;
        // The three hosts are a silent one, an address that cannot be opened and a working v1
        // agent. The cycle must still end.
        cycle.hosts = {makeHost(1, m_silentAddress), makeHost(1, "no such host!"), makeHost(0, m_address)};
        cycle.oids = {makeOid(kSerialOid), makeOid(kModelOid)};
        cycle.run();
        // After the timeout, answerState is -1 and both requests count as completed.
        QCOMPARE(cycle.hosts[0].answerState, -1);
        QCOMPARE(cycle.hosts[0].completed, 2);
        QCOMPARE(cycle.hosts[2].completed, 2);
        QVERIFY(log.contains("snmp_open() error"));
        // Both answers come from the working agent.
        QCOMPARE(cycle.answers.size(), 2);
        for (const SNMP_HOST& answer : qAsConst(cycle.answers))
            QCOMPARE(QByteArray(answer.peer), m_address.toUtf8());
    }

    void wrongV3PassPhraseGivesNoAnswerAndIsNotLogged()
    {
        LogCapture log;
        Cycle cycle;
        // net-snmp keeps the keys of a user it has met per engine, so an
        // unknown user stands for wrong credentials here.
        SNMP_HOST host = makeHost(3, m_address);
        copyField(host.userName, "unknown_user");
        copyField(host.authPassPhrase, "wrong_pass_phrase_1");
        cycle.hosts = {host};
        cycle.oids = {makeOid(kSerialOid)};
        cycle.run();
        QVERIFY(cycle.answers.isEmpty());
        // Only at least one completion is required here.
        QVERIFY(cycle.hosts[0].completed >= 1);
        // Neither the given auth pass phrase nor the priv pass phrase may appear in any captured
        // log line.
        for (const QString& line : LogCapture::lines()) {
            QVERIFY2(!line.contains("wrong_pass_phrase_1"), qPrintable(line));
            QVERIFY2(!line.contains(SnmpdAgent::PrivPass), qPrintable(line));
        }
    }

    void badOidFailsItsRequests()
    {
        LogCapture log;
        Cycle cycle;
        cycle.hosts = {makeHost(1, m_address)};
        // The malformed OID fails its own request, logged as both an OID error and a send error.
        // The serial request beside it still answers, and both count as completed.
        cycle.oids = {makeOid("1.3.x.bad"), makeOid(kSerialOid)};
        cycle.run();
        QVERIFY(log.contains("Oid error"));
        QVERIFY(log.contains("snmp_send Reason: "));
        QCOMPARE(cycle.answers.size(), 1);
        QCOMPARE(cycle.hosts[0].completed, 2);
    }

    // With the stop flag up, no session is opened and the wait returns at once.
    void stopFlagBeforeSending()
    {
        SnmpClass::setStopFlag(true);
        Cycle cycle;
        cycle.hosts = {makeHost(1, m_address)};
        cycle.oids = {makeOid(kSerialOid)};
        cycle.run();
        QVERIFY(cycle.answers.isEmpty());
        // No session was opened, so nothing completed.
        QCOMPARE(cycle.hosts[0].completed, 0);
    }

    // Raised while a cycle waits on a silent target with a long time-out, the
    // flag ends the cycle before the target has completed.
    void stopFlagEndsAWaitingCycle()
    {
        Cycle cycle;
        cycle.hosts = {makeHost(1, m_silentAddress)};
        cycle.oids = {makeOid(kSerialOid)};
        // A 30-second timeout would keep the wait far longer than the 300 ms after which the
        // thread raises the flag.
        cycle.timeout = 30;
        QThread* stopper = QThread::create([] {
            QThread::msleep(300);
            SnmpClass::setStopFlag(true);
        });
        stopper->start();
        cycle.run();
        // The thread is joined before it is deleted.
        stopper->wait();
        delete stopper;
        QCOMPARE(cycle.hosts[0].completed, 0);
        QVERIFY(cycle.answers.isEmpty());
    }

    // A client that is not stoppable ignores the flag.
    void unstoppableClientIgnoresTheFlag()
    {
        SnmpClass::setStopFlag(true);
        Cycle cycle;
        cycle.hosts = {makeHost(0, m_address)};
        cycle.oids = {makeOid(kSerialOid)};
        // Here the client is built with stoppable false, so the raised flag has no effect and the
        // v1 request is answered.
        cycle.run(false);
        QCOMPARE(cycle.answers.size(), 1);
    }

    // Two clients on two threads at once, v3 and v2c: each gets only the
    // answers of its own targets.
    void twoClientsOnTwoThreads()
    {
        const int rounds = 5;
        Cycle first;
        Cycle second;
        for (int i = 0; i < rounds; ++i) {
            // For i from 0 to 4, the first cycle gets versions 1,3,1,3,1 and the second gets
            // 3,1,3,1,3. Each client therefore mixes v2c and v3 hosts, and the two run v3 sessions
            // at the same time.
            first.hosts.push_back(makeHost(i % 2 ? 3 : 1, m_address));
            second.hosts.push_back(makeHost(i % 2 ? 1 : 3, m_secondAddress));
        }
        first.oids = {makeOid(kSerialOid), makeOid(kModelOid)};
        second.oids = {makeOid(kSerialOid)};
        // Both cycles are captured by reference. Their answers are read only after both threads
        // have been joined.
        QThread* one = QThread::create([&first] { first.run(); });
        QThread* two = QThread::create([&second] { second.run(); });
        one->start();
        two->start();
        QVERIFY(one->wait(20000));
        QVERIFY(two->wait(20000));
        delete one;
        delete two;
        // There are 5 hosts with 2 OIDs each, so the first cycle expects 10 answers. The second
        // cycle has 5 hosts with one OID each, so it expects 5.
        QCOMPARE(first.answers.size(), rounds * 2);
        QCOMPARE(second.answers.size(), rounds);
        for (const SNMP_HOST& answer : qAsConst(first.answers)) {
            QCOMPARE(QByteArray(answer.peer), m_address.toUtf8());
            if (qstrcmp(answer.answerOid, kSerialOid) == 0)
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(answer.answerValue)), QByteArray("SN-60-1"));
        }
        for (const SNMP_HOST& answer : qAsConst(second.answers)) {
            QCOMPARE(QByteArray(answer.peer), m_secondAddress.toUtf8());
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(answer.answerValue)), QByteArray("SN-60-2"));
        }
    }

    void parseBeforeBuildFails()
    {
        SnmpClass client;
        client.initSnmp();
        QString community, oidText, value;
        const unsigned char junk[4] = {1, 2, 3, 4};
        // Parsing before any request has been built returns -1.
        QCOMPARE(client.parseResponse(junk, 4, &community, &oidText, &value), -1);
    }

    // An encoded GET sent on our own socket is answered by snmpd, and the
    // reply decodes into community, OID and value.
    void datagramRoundTrip_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("community");
        QTest::newRow("v1") << 0 << SnmpdAgent::Community1;
        QTest::newRow("v2c") << 1 << SnmpdAgent::Community2;
    }
    void datagramRoundTrip()
    {
        QFETCH(int, version);
        QFETCH(QString, community);
        SnmpClass client;
        client.initSnmp();
        unsigned char request[128] = {};
        // On input, length is the buffer's capacity. On return, it is the size of the encoded
        // message.
        int length = 128;
        client.buildGetRequest(request, &length, version, community.toUtf8().constData(), kModelOid);
        QVERIFY(length > 20 && length < 128);

        QUdpSocket socket;
        // Binding to a loopback address of our own with a free port, the test sends to the agent's
        // SNMP port 161 and reads snmpd's reply on this socket.
        QVERIFY(socket.bind(QHostAddress("127.60.1.100"), 0));
        socket.writeDatagram(reinterpret_cast<const char*>(request), length, QHostAddress(m_address), 161);
        QVERIFY(socket.waitForReadyRead(3000));
        QByteArray reply(1024, 0);
        // The 1024-byte buffer is shrunk to the datagram's real size.
        reply.resize(int(socket.readDatagram(reply.data(), reply.size())));

        QString gotCommunity, oidText, value;
        // A 0 return marks a successful decode.
        QCOMPARE(client.parseResponse(reinterpret_cast<const unsigned char*>(reply.constData()), reply.size(),
                                      &gotCommunity, &oidText, &value),
                 0);
        QCOMPARE(gotCommunity, community);
        QCOMPARE(oidText, QString(kModelOid));
        QCOMPARE(value, QString("TX8820QE"));

        // Garbage leaves the outputs as they were.
        QString untouched = "keep";
        const unsigned char junk[6] = {0x30, 0x99, 1, 2, 3, 4};
        // This junk also returns 0 yet writes none of the outputs. All three outputs point at one
        // string, so any write would show.
        QCOMPARE(client.parseResponse(junk, 6, &untouched, &untouched, &untouched), 0);
        QCOMPARE(untouched, QString("keep"));
    }

    // A bad OID builds nothing: the caller's buffer and length stay.
    void buildWithBadOidLeavesBuffer()
    {
        SnmpClass client;
        client.initSnmp();
        unsigned char request[128] = {};
        int length = 128;
        client.buildGetRequest(request, &length, 0, "public", "not an oid");
        // Because the OID text does not parse, no request is encoded: the length stays at its
        // capacity and the buffer stays zero.
        QCOMPARE(length, 128);
        QCOMPARE(request[0], (unsigned char)0);
    }
};

// This expands to a main that creates a QCoreApplication, with no GUI, and runs the test object.
QTEST_GUILESS_MAIN(TestSnmpClass)
#include "tst_snmpclass.moc"
