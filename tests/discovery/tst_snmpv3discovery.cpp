// SNMPv3 engine discovery of many agents at once, against printer-sim and
// Debian's snmpd, with agents that stay silent among them: the answering
// agents' engine IDs, a v3 search over a range of mostly silent addresses
// (on loopback every address answers the echo), and reports that are
// damaged on the way.

#include "DiscoveryTestSupport.h"
#include "SimulatedPrinters.h"
#include "SnmpClass.h"
#include "SnmpEngineProbe.h"

#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {
// .4 is a printer that never answers; nothing listens on the other
// addresses of the range.
const char kSimConfig[] = R"({
  "printers": [
    {"address": "127.140.0.1", "serial": "SN-140-1", "engineId": "8000dfe7030140000001"},
    {"address": "127.140.0.2", "serial": "SN-140-2", "engineId": "8000dfe70401020304050607"},
    {"address": "127.140.0.3", "serial": "SN-140-3", "engineId": "8000dfe70503"},
    {"address": "127.140.0.4", "serial": "SN-140-4", "engineId": "8000dfe70504", "faults": ["silent"]}
  ]})";
const char kSnmpdAddress[] = "127.140.0.9";
const char kSnmpdSerial[] = "SN-140-9";
const char kRangeFirst[] = "127.140.0.1";
const char kRangeLast[] = "127.140.0.40";

using Found = QMap<QString, QString>; // address → serial number

// A fresh report of a real agent to one discovery request.
QByteArray askForReport(const QString& address)
{
    QUdpSocket socket;
    if (!socket.bind(QHostAddress(QHostAddress::AnyIPv4), 0))
        return {};
    socket.writeDatagram(SnmpEngineProbe::buildRequest(4711), QHostAddress(address), 161);
    if (!socket.waitForReadyRead(3000))
        return {};
    QByteArray datagram(int(socket.pendingDatagramSize()), Qt::Uninitialized);
    socket.readDatagram(datagram.data(), datagram.size());
    return datagram;
}

// snmpd's engine ID as Debian's own client reads it (snmpEngineID.0).
QByteArray engineIdBySnmpget(const QString& address)
{
    const DiscoveryTest::Credentials credentials;
    QProcess snmpget;
    snmpget.start("/usr/bin/snmpget",
                  {"-v3", "-l", "authPriv", "-u", credentials.user, "-a", "MD5", "-A", credentials.authPass, "-x",
                   "DES", "-X", credentials.privPass, "-Ov", "-Ox", "-m", "", address, "1.3.6.1.6.3.10.2.1.1.0"});
    if (!snmpget.waitForFinished(10000))
        return {};
    QByteArray text = snmpget.readAllStandardOutput().trimmed();
    text = text.mid(text.indexOf(':') + 1).simplified().replace(" ", "");
    return QByteArray::fromHex(text);
}
} // namespace

class TestSnmpV3Discovery : public QObject
{
    Q_OBJECT
private:
    SimulatedPrinters m_printers;

private slots:
    void initTestCase()
    {
        if (getuid() != 0)
            QSKIP("printer-sim and snmpd bind port 161: run as root");
        m_printers.start(kSimConfig, kSnmpdAddress, kSnmpdSerial);
    }
    void init() { SnmpClass::setStopFlag(false); }
    void cleanupTestCase() { m_printers.stop(); }

    // Every answering agent's own engine ID, nothing for the silent ones.
    void discoversAnsweringEngines()
    {
        const QByteArray snmpdEngine = engineIdBySnmpget(kSnmpdAddress);
        QVERIFY(snmpdEngine.size() >= 5);
        QStringList addresses;
        for (int host = 1; host <= 12; ++host)
            addresses << QString("127.140.0.%1").arg(host);
        addresses << "127.140.0.2"; // asked twice: one request, one answer
        const QHash<QString, QByteArray> engines = SnmpEngineProbe::discover(addresses, 1500);
        const QHash<QString, QByteArray> expected{{"127.140.0.1", QByteArray::fromHex("8000dfe7030140000001")},
                                                  {"127.140.0.2", QByteArray::fromHex("8000dfe70401020304050607")},
                                                  {"127.140.0.3", QByteArray::fromHex("8000dfe70503")},
                                                  {kSnmpdAddress, snmpdEngine}};
        QCOMPARE(engines, expected);
    }

    // A raised stop flag ends the discovery before its time-out.
    void stopEndsDiscovery()
    {
        bool asked = false;
        const QHash<QString, QByteArray> engines =
            SnmpEngineProbe::discover({"127.140.0.4", "127.140.0.5"}, 60000, [&asked] {
                asked = true;
                return true;
            });
        QVERIFY(asked);
        QVERIFY(engines.isEmpty());
    }

    // Integers are two's complement of one to four bytes, or five with a
    // leading zero: a report whose boots counter reads -1 still names its engine.
    void decodesSignedIntegers_data()
    {
        QTest::addColumn<QByteArray>("boots");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("1") << QByteArray::fromHex("020101") << 1;
        QTest::newRow("-1") << QByteArray::fromHex("0201ff") << -1;
        QTest::newRow("-129") << QByteArray::fromHex("0202ff7f") << -129;
        QTest::newRow("2^31 - 1") << QByteArray::fromHex("02047fffffff") << 2147483647;
        QTest::newRow("-2^31") << QByteArray::fromHex("020480000000") << qint32(-2147483647 - 1);
    }
    void decodesSignedIntegers()
    {
        QFETCH(QByteArray, boots);
        QFETCH(qint32, expected);
        const QByteArray engine = QByteArray::fromHex("8000dfe70401020304050607");
        const QByteArray usmBody =
            QByteArray::fromHex("040c") + engine + boots + QByteArray::fromHex("020105040004000400");
        const QByteArray usm = QByteArray::fromHex("04") + char(usmBody.size() + 2) + QByteArray::fromHex("30") +
                               char(usmBody.size()) + usmBody;
        const QByteArray scoped =
            QByteArray::fromHex("302f040c8000dfe704010203040506070400a81d020212670201000201003011300"
                                "f060a2b060106030f01010400410101");
        const QByteArray body = QByteArray::fromHex("020103300f02021267020300ffe3040100020103") + usm + scoped;
        const QByteArray datagram = QByteArray::fromHex("30") + char(body.size()) + body;
        const std::optional<SnmpEngineProbe::Report> report = SnmpEngineProbe::parseReport(datagram);
        QVERIFY(report);
        QCOMPARE(report->engineId, engine);
        QCOMPARE(report->engineBoots, expected);
        QCOMPARE(report->engineTime, 5);
        QCOMPARE(report->messageId, 4711);
    }

    // Real reports, whole and damaged: only a whole report of an SNMPv3
    // agent gives an engine ID, and nothing is read past the datagram.
    void parsesReports_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QByteArray>("engineId");
        for (const char* address : {"127.140.0.2", kSnmpdAddress}) {
            const QByteArray whole =
                address == QString("127.140.0.2") ? QByteArray::fromHex("8000dfe70401020304050607") : QByteArray();
            QTest::newRow(qPrintable(QString("%1 whole").arg(address))) << address << "none" << whole;
            QTest::newRow(qPrintable(QString("%1 cut").arg(address))) << address << "cut" << QByteArray();
            QTest::newRow(qPrintable(QString("%1 version 1").arg(address))) << address << "version" << QByteArray();
            QTest::newRow(qPrintable(QString("%1 response pdu").arg(address))) << address << "response" << QByteArray();
            QTest::newRow(qPrintable(QString("%1 other model").arg(address))) << address << "model" << QByteArray();
        }
    }
    void parsesReports()
    {
        QFETCH(QString, address);
        QFETCH(QString, damage);
        QFETCH(QByteArray, engineId);
        QByteArray report = askForReport(address);
        QVERIFY(!report.isEmpty());
        const std::optional<SnmpEngineProbe::Report> intact = SnmpEngineProbe::parseReport(report);
        QVERIFY(intact);
        QCOMPARE(intact->messageId, 4711);
        if (engineId.isEmpty())
            engineId = engineIdBySnmpget(address);

        // The message: 30 len 02 01 03 30 len <msgID> <maxSize> 04 01 <flags> 02 01 03 ...
        const int versionAt = report.indexOf(QByteArray::fromHex("020103"));
        if (damage == "none") {
            QCOMPARE(intact->engineId, engineId);
            return;
        }
        if (damage == "cut") {
            // Every shorter prefix is refused.
            for (int length = 0; length < report.size(); ++length)
                QVERIFY2(!SnmpEngineProbe::parseReport(report.left(length)), qPrintable(QString::number(length)));
            return;
        }
        if (damage == "version") {
            report[versionAt + 2] = 1;
        } else if (damage == "response") {
            const int pduAt = report.lastIndexOf(char(0xA8));
            QVERIFY(pduAt > 0);
            report[pduAt] = char(0xA2);
        } else if (damage == "model") {
            const int modelAt = report.indexOf(QByteArray::fromHex("020103"), versionAt + 3);
            QVERIFY(modelAt > versionAt);
            report[modelAt + 2] = 2;
        }
        QVERIFY(!SnmpEngineProbe::parseReport(report));
    }

    // A v3 search over a range where most addresses answer the echo but run
    // no agent finds every answering printer with its serial number and model.
    void searchWithSilentAddresses()
    {
        const PRINTER_SNMP_INFO base = DiscoveryTest::searchSettings(false, false, true);
        // Each silent address once cost seconds inside session opening, one
        // after another; that never finished within this wait.
        QList<PRINT_INFORMATION> infos;
        SimulatedPrinters::searchRange(base, kRangeFirst, kRangeLast, 20000, &infos);
        if (QTest::currentTestFailed())
            return;
        Found reported;
        for (const PRINT_INFORMATION& info : qAsConst(infos)) {
            QCOMPARE(info.iSnmpv3_Enable, 1);
            reported.insert(info.strPrintConnect, info.strSNNumber);
        }
        const Found expected{{"127.140.0.1", "SN-140-1"},
                             {"127.140.0.2", "SN-140-2"},
                             {"127.140.0.3", "SN-140-3"},
                             {kSnmpdAddress, kSnmpdSerial}};
        QCOMPARE(reported, expected);
    }
};

QTEST_GUILESS_MAIN(TestSnmpV3Discovery)
#include "tst_snmpv3discovery.moc"
