#pragma once

// The printers the search tests ask: printer-sim with the printers of a
// configuration, and Debian's snmpd as one more supported printer beside it.

#include "AddressSearch.h"
#include "DiscoveryTestSupport.h"
#include "PrinterOids.h"
#include "PrinterSim.h"
#include "SnmpdAgent.h"

#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

struct SimulatedPrinters
{
    std::unique_ptr<PrinterSim> sim;
    std::unique_ptr<SnmpdAgent> snmpd;

    // Fails the running test (QVERIFY) when either does not come up.
    void start(const QByteArray& simConfig, const QString& snmpdAddress, const QByteArray& snmpdSerial,
               const DiscoveryTest::Credentials& credentials = DiscoveryTest::Credentials())
    {
        addSimulatedPrinterModel();
        sim = std::make_unique<PrinterSim>(simConfig);
        QVERIFY2(sim->isReady(), sim->output().constData());
        snmpd = std::make_unique<SnmpdAgent>(QStringList{snmpdAddress},
                                             QMap<QString, QByteArray>{{PrinterOids::DeviceDescription, "Laser"},
                                                                       {PrinterOids::SerialNumber, snmpdSerial},
                                                                       {PrinterOids::ModelName, "TX8820QE"}},
                                             credentials);
        QVERIFY(snmpd->isReady());
    }

    void stop()
    {
        snmpd.reset();
        sim.reset();
    }

    // Searches first..last as the view does, waiting up to waitMs for the
    // end, and collects what was reported: each printer once, with the
    // simulators' model. Fails the running test otherwise.
    static void searchRange(const PRINTER_SNMP_INFO& settings, const QString& first, const QString& last, int waitMs,
                            QList<PRINT_INFORMATION>* found)
    {
        AddressSearch search;
        search.setViewSettings(settings);
        QVERIFY(search.set_CheckIPValid_Function(first, last));
        QSignalSpy findings(&search, &AddressSearch::set_SigFindPrinter_SIGNAL);
        QSignalSpy closed(&search, &AddressSearch::set_ClosePrintSearchDialog_SINGAL);
        search.startAddressSearch(search.targetsForCandidates(settings));
        QVERIFY(closed.wait(waitMs));
        QSet<QString> connections;
        for (const QList<QVariant>& args : qAsConst(findings)) {
            const PRINT_INFORMATION info = args.at(0).value<PRINT_INFORMATION>();
            QVERIFY2(!connections.contains(info.strPrintConnect), qPrintable(info.strPrintConnect));
            QCOMPARE(info.strPrintModel, QString("TX8820QE"));
            connections.insert(info.strPrintConnect);
            found->append(info);
        }
    }
};
