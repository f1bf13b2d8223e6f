// CheckFWFromSeverThread against tools/service-sim over HTTPS on
// 127.100.2.1: what lands in print.ini, the download list, the counts, and
// exactly one CHECK_FW_FINISHED for every way a run can end.

#include "AppConfig.h"
#include "CheckFWFromSeverThread.h"
#include "LogCapture.h"
#include "RegistryFile.h"
#include "ServiceSimProcess.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Port 0 lets the system choose a port; the actual base URL is read from the simulator's ready
// line.
const QString kListen = "127.100.2.1:0";

struct PrinterRow
{
    QString sn;
    QString version;
};
} // namespace

class TestCheckFWWorker : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_simDir;
    std::unique_ptr<QTemporaryDir> m_appDir;
    std::unique_ptr<ServiceSimProcess> m_sim;
    QString m_md5A;
    QString m_md5C;

    void writeRegistry(const QVector<PrinterRow>& printers, int replyTimeoutSeconds = 1)
    {
        m_appDir.reset(new QTemporaryDir);
        QSettings ini(m_appDir->filePath("print.ini"), QSettings::IniFormat);
        ini.setValue("Service/BaseUrl", m_sim->baseUrl());
        ini.setValue("Service/CaCertificates", m_sim->caPath());
        ini.setValue("Service/ReplyTimeoutSeconds", replyTimeoutSeconds);
        ini.setValue("PRINTNUM/count", printers.size());
        for (int i = 0; i < printers.size(); ++i) {
            const QString group = QString("PRINT_%1/").arg(i + 1);
            ini.setValue(group + "strPrintSN", printers[i].sn);
            ini.setValue(group + "strPrintVersion", printers[i].version);
            ini.setValue(group + "strPrintConnect", QString("127.100.2.%1").arg(10 + i));
            ini.setValue(group + "latestVersion", "4");
        }
        ini.sync();
        // The file is synced before AppConfig is pointed at the directory.
        AppConfig::instance().init(m_appDir->path());
    }

    QString key(int group, const QString& name) const
    {
        // Reads one key of a group through RegistryFile, e.g. key(2, "Token") reads PRINT_2/Token.
        const auto ini = RegistryFile::open(m_appDir->filePath("print.ini"));
        return ini->value(QString("PRINT_%1/%2").arg(group).arg(name)).toString();
    }

    // Runs the worker to its end; returns the codes it signalled.
    static QList<int> runToEnd(CheckFWFromSeverThread& worker, const QStringList& serials)
    {
        // The spy is attached before start so that no finish signal is missed. A run still going
        // after 60 s returns {-999}, which matches no expected code. Pending events are processed
        // before the spy is read.
        QSignalSpy finished(&worker, &CheckFWFromSeverThread::CHECK_FW_FINISHED);
        worker.setPrinterSNList(serials);
        worker.setStop(false);
        worker.start();
        if (!worker.wait(60000))
            return {-999};
        QCoreApplication::processEvents();
        QList<int> codes;
        for (const auto& arguments : finished)
            codes.append(arguments.at(0).toInt());
        return codes;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_simDir.isValid());
        m_sim.reset(new ServiceSimProcess(m_simDir.path()));
        m_md5A = m_sim->makeFirmware("fw-a.bin", 4096, 1);
        m_md5C = m_sim->makeFirmware("fw-c.bin", 5000, 2);
        // latestVersion follows the file: "2.0" for fw-a.bin and "3.1" for any other file. The
        // tests below use the fault lists as follows: "late" answers after the reply time-out,
        // "code" is refused with 500, "http500:url" fails the file address, and "silence" holds
        // the answer for --silence-seconds.
        const auto printer = [](const QString& file, const QString& token, const QStringList& faults = {}) {
            return QJsonObject{
                {"latestVersion", file == "fw-a.bin" ? "2.0" : "3.1"},
                {"file", file},
                {"token", token},
                {"releaseTime", "2026-05-01 10:00:00"},
                {"notes", QJsonObject{{"en", QJsonObject{{"title", "Title " + token}, {"log", "Log " + token}}}}},
                {"faults", QJsonArray::fromStringList(faults)}};
        };
        QJsonObject printers{{"SN-A", printer("fw-a.bin", "tok-a")},
                             {"SN-B", printer("fw-a.bin", "tok-b")},
                             {"SN-C", printer("fw-c.bin", "tok-c")},
                             {"SN-LATE", printer("fw-c.bin", "tok-late", {"late"})},
                             {"SN-REFUSED", printer("fw-a.bin", "tok-ref", {"code"})},
                             {"SN-NOURL", printer("fw-c.bin", "tok-nourl", {"http500:url"})}};
        for (int i = 1; i <= 4; ++i)
            printers.insert(QString("SN-S%1").arg(i), printer("fw-a.bin", QString("tok-s%1").arg(i), {"silence"}));
        // Three seconds of silence exceed the one-second reply time-out that writeRegistry sets by
        // default, so every silent printer times out.
        QVERIFY(m_sim->start(kListen, printers, {"--silence-seconds", "3"}));
    }

    void printersOfferedFirmware_data()
    {
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<QStringList>("expectedMd5");
        QTest::newRow("same firmware: one name, one download") << QStringList{"SN-A", "SN-B"} << QStringList{"a", "a"};
        QTest::newRow("different firmware: two names") << QStringList{"SN-C", "SN-A"} << QStringList{"c", "a"};
    }
    void printersOfferedFirmware()
    {
        QFETCH(QStringList, serials);
        QFETCH(QStringList, expectedMd5);
        // Groups 1 and 3 hold the listed printers. Group 2 (SN-OTHER) sits between them to show
        // that the worker writes only the groups of the serials it is given.
        writeRegistry({{serials[0], "1.0"}, {"SN-OTHER", "1.0"}, {serials[1], "1.0"}});
        CheckFWFromSeverThread worker;
        // Two runs: names are stable, the list keeps each file once.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(runToEnd(worker, serials), QList<int>{200});
            const int groups[] = {1, 3};
            QSet<QString> names;
            for (int i = 0; i < 2; ++i) {
                const int g = groups[i];
                const QString md5 = expectedMd5[i] == "a" ? m_md5A : m_md5C;
                const QString token = serials[i] == "SN-A" ? "tok-a" : serials[i] == "SN-B" ? "tok-b" : "tok-c";
                QCOMPARE(key(g, "latestVersion"), QString(md5 == m_md5A ? "2.0" : "3.1"));
                QCOMPARE(key(g, "LatestFWMD5"), md5);
                QCOMPARE(key(g, "Token"), token);
                QCOMPARE(key(g, "FWlogTitle"), "Title " + token);
                QCOMPARE(key(g, "FWLog"), "Log " + token);
                QCOMPARE(key(g, "FWTime"), QString("2026-05-01 10:00:00"));
                QCOMPARE(key(g, "LatestFWName"), "LatestFW" + md5 + ".acl");
                names.insert(key(g, "LatestFWName"));
            }
            // The printer that was not listed is left alone.
            QCOMPARE(key(2, "latestVersion"), QString("4"));
            QVERIFY(key(2, "LatestFWName").isEmpty());
            QCOMPARE(key(2, "strPrintConnect"), QString("127.100.2.11"));

            const QMap<QString, QString> list = worker.downloadList();
            // The download list is keyed by file name. SN-A and SN-B share fw-a.bin, so both
            // groups get the same name and the list holds one entry, while SN-C and SN-A give two.
            QCOMPARE(QSet<QString>(list.keyBegin(), list.keyEnd()), names);
            const auto entries = worker.downloadEntries();
            QCOMPARE(entries.size(), names.size());
            for (const auto& entry : entries) {
                QCOMPARE(entry.fileName, "LatestFW" + entry.md5 + ".acl");
                QVERIFY(entry.url.startsWith(m_sim->baseUrl() + "/files/"));
            }
            const auto counts = worker.runCounts();
            QCOMPARE(counts.asked, 2);
            QCOMPARE(counts.offered, 2);
            // Both printers were asked and offered, so every other count stays at 0.
            QCOMPARE(counts.failed + counts.notOffered + counts.notAsked, 0);
        }
    }

    void runsThatCannotAskEveryPrinter_data()
    {
        QTest::addColumn<QStringList>("registry");
        QTest::addColumn<QStringList>("serials");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("offered");
        QTest::addColumn<int>("notOffered");
        QTest::addColumn<int>("failed");
        QTest::addColumn<int>("notAsked");
        // Registry entries read "serial:version", and "SN-B:" gives an empty version. After the
        // serials come the finish code and then the counts asked, offered, notOffered, failed and
        // notAsked.
        QTest::newRow("serial number not in print.ini")
            << QStringList{"SN-A"} << QStringList{"SN-A", "SN-GHOST"} << 0 << 1 << 1 << 0 << 0 << 1;
        QTest::newRow("printer without version")
            << QStringList{"SN-A", "SN-B:"} << QStringList{"SN-A", "SN-B"} << 0 << 1 << 1 << 0 << 0 << 1;
        QTest::newRow("refused by the service last")
            << QStringList{"SN-A", "SN-REFUSED"} << QStringList{"SN-A", "SN-REFUSED"} << 500 << 2 << 1 << 1 << 0 << 0;
        QTest::newRow("late answer after the time-out")
            << QStringList{"SN-LATE", "SN-A"} << QStringList{"SN-LATE", "SN-A"} << 200 << 2 << 1 << 0 << 1 << 0;
        // S1 to S3 each time out, and the run stops after the third, so S4 and SN-A count as not
        // asked and the finish code is 0.
        QTest::newRow("three time-outs in a row end the run")
            << QStringList{"SN-S1", "SN-S2", "SN-S3", "SN-S4", "SN-A"}
            << QStringList{"SN-S1", "SN-S2", "SN-S3", "SN-S4", "SN-A"} << 0 << 3 << 0 << 0 << 3 << 2;
    }
    void runsThatCannotAskEveryPrinter()
    {
        QFETCH(QStringList, registry);
        QFETCH(QStringList, serials);
        QFETCH(int, code);
        QFETCH(int, asked);
        QFETCH(int, offered);
        QFETCH(int, notOffered);
        QFETCH(int, failed);
        QFETCH(int, notAsked);
        QVector<PrinterRow> rows;
        for (const QString& entry : registry) {
            const QStringList parts = entry.split(':');
            // An entry without a colon gets the version "1.0".
            rows.append({parts[0], parts.size() > 1 ? parts[1] : QString("1.0")});
        }
        writeRegistry(rows);
        const int requestsBefore = m_sim->requests("getLatestVersion").size();
        CheckFWFromSeverThread worker;
        QCOMPARE(runToEnd(worker, serials), QList<int>{code});
        const auto counts = worker.runCounts();
        QCOMPARE(counts.asked, asked);
        QCOMPARE(counts.offered, offered);
        QCOMPARE(counts.notOffered, notOffered);
        QCOMPARE(counts.failed, failed);
        QCOMPARE(counts.notAsked, notAsked);
        // Each asked printer makes exactly one getLatestVersion request, so the simulator's count
        // grows by exactly the asked count.
        QCOMPARE(m_sim->requests("getLatestVersion").size(), requestsBefore + asked);
        // Only the three-time-out row has notAsked 2, so only that run may report the service as
        // unreachable.
        QCOMPARE(counts.serviceUnreachable, notAsked == 2);
        // Whoever failed shows its own version as the newest; nothing of
        // another printer's answer is written into its group.
        for (int g = 1; g <= rows.size(); ++g) {
            // In every data row the printers not asked come last, so the groups beyond the asked
            // count keep the "4" marker. Example: SN-REFUSED is in group 2 and asked is 2, so the
            // last branch expects its own "1.0" as latestVersion and no token.
            if (g > asked) {
                QCOMPARE(key(g, "latestVersion"), QString("4"));
                QVERIFY(key(g, "Token").isEmpty());
            } else if (rows[g - 1].sn == "SN-A") {
                QCOMPARE(key(g, "Token"), QString("tok-a"));
                QCOMPARE(key(g, "LatestFWName"), "LatestFW" + m_md5A + ".acl");
            } else {
                QCOMPARE(key(g, "latestVersion"), rows[g - 1].version);
                QVERIFY(key(g, "Token").isEmpty());
                QVERIFY(key(g, "LatestFWName").isEmpty());
            }
        }
        // The refusal's text reaches lastServiceMessage.
        if (code == 500)
            QCOMPARE(counts.lastServiceMessage, QString("simulated failure"));
    }

    void failedAddressKeepsTheCheckOnly()
    {
        // SN-NOURL is offered fw-c.bin but its file address fails, so the run finishes with 0 and
        // only SN-A's file is listed.
        writeRegistry({{"SN-A", "1.0"}, {"SN-NOURL", "1.0"}});
        CheckFWFromSeverThread worker;
        QCOMPARE(runToEnd(worker, {"SN-A", "SN-NOURL"}), QList<int>{0});
        // The check's answer is stored, but no file name and no download.
        QCOMPARE(key(2, "latestVersion"), QString("3.1"));
        QCOMPARE(key(2, "Token"), QString("tok-nourl"));
        QCOMPARE(key(2, "LatestFWMD5"), m_md5C);
        QVERIFY(key(2, "LatestFWName").isEmpty());
        QCOMPARE(worker.downloadList().keys(), QStringList{"LatestFW" + m_md5A + ".acl"});
        const auto counts = worker.runCounts();
        QCOMPARE(counts.offered, 1);
        QCOMPARE(counts.failed, 1);
    }

    void missingRegistryStillFinishes()
    {
        // writeRegistry still points AppConfig at the new directory. Removing print.ini afterwards
        // makes a run with no registry file, which must finish with 0, count SN-A as not asked and
        // leave no print.ini behind.
        writeRegistry({});
        QFile::remove(m_appDir->filePath("print.ini"));
        CheckFWFromSeverThread worker;
        QCOMPARE(runToEnd(worker, {"SN-A"}), QList<int>{0});
        QCOMPARE(worker.runCounts().notAsked, 1);
        QVERIFY(!QFile::exists(m_appDir->filePath("print.ini")));
    }

    void stopDuringCheck()
    {
        // The silent printer would hold the check for 20 s.
        writeRegistry({{"SN-S1", "1.0"}, {"SN-A", "1.0"}}, 20);
        const int requestsBefore = m_sim->requests("getLatestVersion").size();
        CheckFWFromSeverThread worker;
        QSignalSpy finished(&worker, &CheckFWFromSeverThread::CHECK_FW_FINISHED);
        worker.setPrinterSNList({"SN-S1", "SN-A"});
        worker.setStop(false);
        worker.start();
        // Waits until the simulator has seen the request for SN-S1, so the stop comes while that
        // request is still open.
        QTRY_COMPARE(m_sim->requests("getLatestVersion").size(), requestsBefore + 1);
        worker.setStop(true);
        // Well before the 20 s the request would otherwise wait.
        QVERIFY2(worker.wait(10000), "the stop did not cancel the running request");
        QCoreApplication::processEvents();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
        // Both printers count as not asked: SN-S1, whose request was cancelled, and SN-A.
        QCOMPARE(worker.runCounts().notAsked, 2);
        // SN-A was never asked.
        QCOMPARE(m_sim->requests("getLatestVersion").size(), requestsBefore + 1);
        QVERIFY(key(2, "Token").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCheckFWWorker)
#include "tst_checkfwworker.moc"
