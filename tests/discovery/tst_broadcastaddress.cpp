/*
 * Tests BroadcastAddress::compute, which sets each address bit that the netmask leaves clear, and
 * SearchPrinterThread::setSearchTargets, which turns interface entries into broadcast addresses.
 * setSearchTargets announces the list each time an entry is stored.
 */
#include "BroadcastAddress.h"
#include "SearchPrinterThread.h"

#include <QSignalSpy>
#include <QtTest>

class TestBroadcastAddress : public QObject
{
    Q_OBJECT
private slots:
    void compute_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("netmask");
        QTest::addColumn<QString>("broadcast");
        QTest::newRow("/22") << "10.0.5.7"
                             << "255.255.252.0"
                             << "10.0.7.255";
        QTest::newRow("/24") << "192.168.1.23"
                             << "255.255.255.0"
                             << "192.168.1.255";
        // With no host bits left, the result still has bit 0 set: 22 becomes 23.
        QTest::newRow("/32 sets bit 0") << "192.168.1.22"
                                        << "255.255.255.255"
                                        << "192.168.1.23";
        QTest::newRow("/16") << "172.16.3.4"
                             << "255.255.0.0"
                             << "172.16.255.255";
        QTest::newRow("0 part, 255 between") << "10.1.2.3"
                                             << "255.0.255.0"
                                             << "10.1.255.255";
        QTest::newRow("/8") << "10.20.30.40"
                            << "255.0.0.0"
                            << "10.255.255.255";
        QTest::newRow("/30") << "10.0.0.9"
                             << "255.255.255.252"
                             << "10.0.0.11";
    }
    void compute()
    {
        QFETCH(QString, address);
        QFETCH(QString, netmask);
        QFETCH(QString, broadcast);
        bool ok = false;
        QCOMPARE(BroadcastAddress::compute(address, netmask, &ok), broadcast);
        QVERIFY(ok);
    }

    // Entries before a malformed one stay; the count is that of the stored ones.
    void setSearchTargetsStopsAtMalformedEntry()
    {
        // The third entry cannot be read, so storing stops there and the valid fourth entry is
        // dropped.
        SearchPrinterThread worker;
        QSignalSpy lists(&worker, &SearchPrinterThread::set_GetBroadCastStrList_SIGNAL);
        const LocalInterfaceAddress entries[] = {{"10.0.5.7", "255.255.252.0"},
                                                 {"192.168.1.23", "255.255.255.0"},
                                                 {"10.9.0.x", "255.255.255.0"},
                                                 {"10.8.0.1", "255.255.255.0"}};
        worker.setSearchTargets(false, entries, 4);
        QCOMPARE(worker.interfaceCount(), 2);
        QCOMPARE(worker.broadcastTexts(), QStringList({"10.0.7.255", "192.168.1.255"}));
        QCOMPARE(worker.broadcastAddresses().value(1), QHostAddress("192.168.1.255"));
        // One signal per stored entry; the first carries only the first broadcast address.
        QCOMPARE(lists.count(), 2);
        QCOMPARE(lists.at(0).at(0).toStringList(), QStringList({"10.0.7.255"}));

        // USB mode and an empty list leave the address lists alone.
        worker.setSearchTargets(true, entries, 4);
        // In USB mode the count becomes 0, but the broadcast texts from the previous call remain.
        QCOMPARE(worker.interfaceCount(), 0);
        QCOMPARE(worker.broadcastTexts().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestBroadcastAddress)
#include "tst_broadcastaddress.moc"
