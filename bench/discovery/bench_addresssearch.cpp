// Wall time of whole address searches:
//  1. about 1000 candidates on 127.62.x.y, 50 printers, SNMPv2c, time-out 1 s,
//     beside onesixtyone asking the same targets;
//  2. SNMPv3 over 254 addresses with 10 live printers, on a veth subnet of a
//     network namespace of its own, where silent addresses do not answer echoes
//     (on loopback every address does);
//  3. the same search once 20 more addresses answer the echo but run no
//     agent (silent SNMPv3 hosts), in the same run.
#include "AddressSearch.h"
#include "NetNamespace.h"
#include "SnmpClass.h"
#include "SnmpdAgent.h"
#include "SupportModel.h"
#include "SupportedModelFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {
// Builds the search settings: one retry and a 1 s time-out, with SNMPv2c and SNMPv3 switched on as
// asked. The community, user and passphrases come from SnmpdAgent, so the search sends the
// credentials the agent accepts.
PRINTER_SNMP_INFO settings(bool v2, bool v3)
{
    PRINTER_SNMP_INFO info;
    info.iRetries = 1;
    info.iTimeout = 1;
    info.Snmpv2_Enable = v2;
    info.Snmpv3_Enable = v3;
    info.strSnmpv2CommunityName = SnmpdAgent::Community2;
    info.strSnmpv3UserName = SnmpdAgent::User;
    info.strSnmpv3Password = SnmpdAgent::AuthPass;
    info.strSnmpv3PrivateKey = SnmpdAgent::PrivPass;
    return info;
}

// Runs one search to its end; returns wall milliseconds and the printers found.
qint64 timeSearch(const QString& first, const QString& last, const PRINTER_SNMP_INFO& base, int* found, int* candidates)
{
    // set_CheckIPValid_Function expands first..last into the candidate list. A false return gives
    // -1 before found or candidates are written and before anything is timed.
    AddressSearch search;
    search.setViewSettings(base);
    if (!search.set_CheckIPValid_Function(first, last))
        return -1;
    *candidates = search.candidates().size();
    *found = 0;
    // The lambda holds the caller's pointer, so each set_SigFindPrinter_SIGNAL adds one to the
    // caller's count.
    QObject::connect(&search, &AddressSearch::set_SigFindPrinter_SIGNAL, [found](PRINT_INFORMATION&) { ++*found; });
    QEventLoop loop;
    // The search's closing signal ends the wait. The 120 s single shot bounds the wait if that
    // signal never comes, and the result is then about 120000 ms.
    QObject::connect(&search, &AddressSearch::set_ClosePrintSearchDialog_SINGAL, &loop, &QEventLoop::quit);
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    // The clock starts before targetsForCandidates runs, so building the targets from the settings
    // counts as part of the measured time.
    search.startAddressSearch(search.targetsForCandidates(base));
    loop.exec();
    return clock.elapsed();
}

// A throwaway AddressSearch is used only for its range expansion. The printers are then placed on
// the same candidate list that the timed search expands again.
QStringList range(const QString& first, const QString& last)
{
    AddressSearch expansion;
    expansion.set_CheckIPValid_Function(first, last);
    return expansion.candidates();
}
} // namespace

int main(int argc, char** argv)
{
    // The relaunch happens before QCoreApplication is built. inNamespace then tells whether this
    // process runs in a namespace of its own.
    NetNamespace::relaunchInNamespace(argc, argv);
    QCoreApplication app(argc, argv);
    if (!NetNamespace::inNamespace()) {
        fprintf(stderr, "needs root (network namespace, port 161)\n");
        return 1;
    }
    using NetNamespace::run;
    run({"link", "set", "lo", "up"});
    run({"link", "add", "tv0", "type", "veth", "peer", "name", "tv0p"});
    run({"addr", "add", "10.210.0.1/24", "dev", "tv0"});
    run({"link", "set", "tv0", "up"});
    run({"link", "set", "tv0p", "up"});
    addSimulatedPrinterModel();
    const QMap<QString, QByteArray> objects{{"1.3.6.1.4.1.57319.1.1.1.5", "SN-BENCH"},
                                            {"1.3.6.1.4.1.57319.1.1.1.10", "TX8820QE"}};

    {
        // Printers spread over the range: every 20th candidate.
        QStringList printers;
        // Every 20th candidate from index 0, capped at 50, puts printers at indices 0, 20, …, 980.
        const QStringList all = range("127.62.0.2", "127.62.3.230");
        for (int i = 0; i < all.size() && printers.size() < 50; i += 20)
            printers.append(all[i]);
        // The agent lives only within this block, before the SNMPv3 block starts its own.
        SnmpdAgent agent(printers, objects);
        if (!agent.isReady()) {
            fprintf(stderr, "snmpd did not start (root needed)\n");
            return 1;
        }
        int found = 0;
        int candidates = 0;
        // The first and last candidates as bounds make the timed search expand the same range
        // again. Its candidate count should therefore match all.size().
        const qint64 ms = timeSearch(all.first(), all.last(), settings(true, false), &found, &candidates);
        printf("SNMPv2c search: %d candidates, %d printers found, time-out 1 s: %lld ms (target < 1500 ms)\n",
               candidates, found, ms);

        // onesixtyone gets the same addresses in a hosts file, one per line, and the community in
        // a file of its own. The temporary folder holds both until the end of the block.
        QTemporaryDir dir;
        QFile hosts(dir.filePath("hosts"));
        hosts.open(QIODevice::WriteOnly);
        hosts.write(all.join('\n').toLatin1() + "\n");
        hosts.close();
        QFile communities(dir.filePath("communities"));
        communities.open(QIODevice::WriteOnly);
        communities.write(QByteArray(SnmpdAgent::Community2) + "\n");
        communities.close();
        QProcess scanner;
        QElapsedTimer clock;
        clock.start();
        scanner.start("onesixtyone", {"-c", communities.fileName(), "-i", hosts.fileName(), "-w", "1"});
        scanner.waitForFinished(120000);
        const qint64 scannerMs = clock.elapsed();
        // Answers are counted as lines of onesixtyone's standard output.
        const int answers = scanner.readAllStandardOutput().count('\n');
        printf("onesixtyone, same targets (sysDescr, v1, -w 1): %d answers: %lld ms\n", answers, scannerMs);
    }
    {
        const QStringList all = range("10.210.0.2", "10.210.0.254");
        QStringList printers;
        for (int i = 0; i < 10; ++i) {
            // Printers sit at indices 0, 25, …, 225. Each gets a /32 on tv0, so only these
            // addresses and the silent hosts added later are present on the subnet.
            printers.append(all[i * 25]);
            run({"addr", "add", all[i * 25] + "/32", "dev", "tv0"});
        }
        SnmpdAgent agent(printers, objects);
        if (!agent.isReady())
            return 1;
        int found = 0;
        int candidates = 0;
        const qint64 ms = timeSearch(all.first(), all.last(), settings(false, true), &found, &candidates);
        printf("SNMPv3 search: %d addresses, %d printers found: %lld ms (target < 3000 ms)\n", candidates, found, ms);

        const int silentHosts = 20;
        // Indices 3, 13, …, 193 always end in 3, while the printers' indices are multiples of 25
        // and end in 0 or 5. So no silent host falls on a printer.
        for (int i = 0; i < silentHosts; ++i)
            run({"addr", "add", all[i * 10 + 3] + "/32", "dev", "tv0"});
        // The second search reuses found and candidates. timeSearch resets found, and the agent
        // from this block still serves the 10 printers.
        const qint64 silentMs = timeSearch(all.first(), all.last(), settings(false, true), &found, &candidates);
        printf("SNMPv3 search, %d more addresses answering the echo without an agent: %d printers found: %lld ms "
               "(target < 3000 ms)\n",
               silentHosts, found, silentMs);
    }
    return 0;
}
