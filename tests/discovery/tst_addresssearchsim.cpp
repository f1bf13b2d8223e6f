// The address search against printer-sim and Debian's snmpd, both set up with
// communities and an SNMPv3 user other than the client's defaults, so that a
// printer is found only when the search really uses its settings.

#include "DiscoveryTestSupport.h"
#include "LogCapture.h"
#include "SimulatedPrinters.h"
#include "SnmpClass.h"

#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {
const DiscoveryTest::Credentials kCredentials{"c63-one", "c63-two", "tivora63", "auth-63-pass", "priv-63-pass"};

// .3 keeps the client's defaults, .9 has the user with other pass phrases:
// neither may be found with the settings above.
const char kSimConfig[] = R"({
  "defaults": {"v1Community": "c63-one", "v2cCommunity": "c63-two", "v3User": "tivora63",
               "v3AuthPass": "auth-63-pass", "v3PrivPass": "priv-63-pass"},
  "printers": [
    {"address": "127.63.1.1", "serial": "SN-63-1"},
    {"address": "127.63.1.2", "serial": "SN-63-2", "faults": [{"longValue": "description", "length": 600}]},
    {"address": "127.63.1.3", "serial": "SN-63-3", "v1Community": "public", "v2cCommunity": "v2cviewer",
     "v3User": "Snmpv3_user", "v3AuthPass": "chwch4_fdkr_vvi_5294", "v3PrivPass": "kyoqa4_bjqa_cnr_7803"},
    {"address": "127.63.1.4", "serial": "SN-63-4", "faults": ["silent"]},
    {"address": "127.63.1.5", "serial": "SN-63-5", "faults": ["unsupportedModel"]},
    {"address": "127.63.1.6", "serial": "SN-63-6", "faults": [{"noSuchName": "model"}]},
    {"address": "127.63.1.7", "serial": "SN-63-7", "faults": [{"longValue": "serial", "length": 600}]},
    {"address": "127.63.1.9", "serial": "SN-63-9", "v3AuthPass": "other-auth-63", "v3PrivPass": "other-priv-63"}
  ]})";
const char kSnmpdAddress[] = "127.63.1.8";

// The long serial number as the search reports it: cut to the 512 value
// bytes of the client's answer record.
const QString kLongSerial = QString("SN-63-7").leftJustified(600, '#').left(512);

using Found = QMap<QString, QString>; // address → serial number
} // namespace

class TestAddressSearchSim : public QObject
{
    Q_OBJECT
private:
    SimulatedPrinters m_printers;

private slots:
    void initTestCase()
    {
        if (getuid() != 0)
            QSKIP("printer-sim and snmpd bind port 161: run as root");
        m_printers.start(kSimConfig, kSnmpdAddress, "SN-63-8", kCredentials);
    }
    void init() { SnmpClass::setStopFlag(false); }
    void cleanupTestCase() { m_printers.stop(); }

    // One address or a range A … B, per version; "asked" are simulated
    // printers that must have accepted requests, so that a printer not
    // found was not merely out of reach.
    void search_data()
    {
        QTest::addColumn<int>("version"); // library code: 0 v1, 1 v2c, 3 v3
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<Found>("found");
        QTest::addColumn<QStringList>("asked");
        const QStringList rangeAsked{"127.63.1.5", "127.63.1.6"};
        for (int version : {0, 1, 3}) {
            const QByteArray name = version == 0 ? "v1" : version == 1 ? "v2c" : "v3";
            Found rangeFound{{"127.63.1.1", "SN-63-1"},
                             {"127.63.1.2", "SN-63-2"},
                             {"127.63.1.7", kLongSerial},
                             {kSnmpdAddress, "SN-63-8"}};
            // .9 differs from the others only in its SNMPv3 pass phrases.
            if (version != 3)
                rangeFound.insert("127.63.1.9", "SN-63-9");
            QTest::newRow((name + " simulated printer").constData())
                << version << "127.63.1.1"
                << "127.63.1.1" << Found{{"127.63.1.1", "SN-63-1"}} << QStringList{"127.63.1.1"};
            QTest::newRow((name + " snmpd printer").constData())
                << version << kSnmpdAddress << kSnmpdAddress << Found{{kSnmpdAddress, "SN-63-8"}} << QStringList();
            QTest::newRow((name + " range with every fault").constData()) << version << "127.63.1.1"
                                                                          << "127.63.1.10" << rangeFound << rangeAsked;
        }
        QTest::newRow("silent") << 1 << "127.63.1.4"
                                << "127.63.1.4" << Found() << QStringList();
        QTest::newRow("unsupported model") << 1 << "127.63.1.5"
                                           << "127.63.1.5" << Found() << QStringList{"127.63.1.5"};
        QTest::newRow("v1 serial number only") << 0 << "127.63.1.6"
                                               << "127.63.1.6" << Found() << QStringList{"127.63.1.6"};
        QTest::newRow("v2c serial number only") << 1 << "127.63.1.6"
                                                << "127.63.1.6" << Found() << QStringList{"127.63.1.6"};
        QTest::newRow("600-byte serial number")
            << 1 << "127.63.1.7"
            << "127.63.1.7" << Found{{"127.63.1.7", kLongSerial}} << QStringList{"127.63.1.7"};
        QTest::newRow("600-byte description")
            << 1 << "127.63.1.2"
            << "127.63.1.2" << Found{{"127.63.1.2", "SN-63-2"}} << QStringList{"127.63.1.2"};
        QTest::newRow("v1 default community only") << 0 << "127.63.1.3"
                                                   << "127.63.1.3" << Found() << QStringList();
        QTest::newRow("v3 default user only") << 3 << "127.63.1.3"
                                              << "127.63.1.3" << Found() << QStringList();
        QTest::newRow("v3 other pass phrases") << 3 << "127.63.1.9"
                                               << "127.63.1.9" << Found() << QStringList();
    }
    void search()
    {
        QFETCH(int, version);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(Found, found);
        QFETCH(QStringList, asked);
        QMap<QString, int> before;
        for (const QString& address : asked)
            before.insert(address, m_printers.sim->snmpRequests(address));

        LogCapture log;
        const PRINTER_SNMP_INFO base =
            DiscoveryTest::searchSettings(version == 0, version == 1, version == 3, kCredentials);
        // Each found printer once (one version per search), with its model.
        QList<PRINT_INFORMATION> infos;
        SimulatedPrinters::searchRange(base, first, last, 30000, &infos);
        if (QTest::currentTestFailed())
            return;
        Found reported;
        for (const PRINT_INFORMATION& info : qAsConst(infos))
            reported.insert(info.strPrintConnect, info.strSNNumber);
        QCOMPARE(reported, found);
        for (const QString& address : asked)
            QTRY_VERIFY2(m_printers.sim->snmpRequests(address) > before.value(address), qPrintable(address));
        // SNMPv1 has no exception values: the missing model is an error answer.
        if (version == 0 && first == "127.63.1.6")
            QVERIFY(log.contains("End of MIB"));
    }
};

QTEST_GUILESS_MAIN(TestAddressSearchSim)
#include "tst_addresssearchsim.moc"
