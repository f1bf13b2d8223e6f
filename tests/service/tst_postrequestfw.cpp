// PostRequestFW against tools/service-sim over real HTTPS on 127.100.1.1:
// signed checks and their failures, download addresses, downloads that end
// well or badly, result reports, TLS trust through "Service/CaCertificates".

#include "AppConfig.h"
#include "LogCapture.h"
#include "PostRequestFW.h"
#include "ServiceSimProcess.h"
#include "UpgradeResultReport.h"

#include <QAtomicInt>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

namespace {
// The tests never build addresses from this value; after start() they read the real address from
// m_sim->baseUrl().
const QString kListen = "127.100.1.1:0";
}

// One simulator process serves every test function. initTestCase starts it once, init rewrites
// print.ini before each function and each data row, and cleanup deletes whatever the run left in
// the application directory.
class TestPostRequestFW : public QObject
{
    Q_OBJECT
private:
    // The application directory given to AppConfig. It holds print.ini and every file a download
    // writes.
    QTemporaryDir m_appDir;
    // The simulator's working directory, where it creates the firmware files it serves.
    QTemporaryDir m_simDir;
    std::unique_ptr<ServiceSimProcess> m_sim;
    // The md5 that makeFirmware returns. Replies are compared against it, and it is passed back to
    // downloadFirmware.
    QString m_md5;
    // The raw bytes of fw-a.bin. Each downloaded file is compared with these bytes one by one.
    QByteArray m_firmware;

    // Rebuilds print.ini from the defaults below and then re-initialises AppConfig. Overrides are
    // applied after the defaults, so a row can replace one key such as Service/AppSecret.
    void writeServiceSettings(const QMap<QString, QString>& overrides = {})
    {
        // The old file is removed first because QSettings would otherwise merge with it. Without
        // this, a wrong AppKey written by one data row would carry into the next row.
        QFile::remove(m_appDir.filePath("print.ini"));
        QSettings ini(m_appDir.filePath("print.ini"), QSettings::IniFormat);
        ini.setValue("PRINTNUM/count", 0);
        ini.setValue("Service/BaseUrl", m_sim->baseUrl());
        ini.setValue("Service/CaCertificates", m_sim->caPath());
        // The reply time-out of 1 s is set against the simulator's --silence-seconds 3, so a
        // silent answer always outlasts it and takes the time-out path. The 2 s stall bound serves
        // the "stall" fault.
        ini.setValue("Service/ReplyTimeoutSeconds", 1);
        ini.setValue("Service/DownloadStallSeconds", 2);
        for (auto it = overrides.begin(); it != overrides.end(); ++it)
            ini.setValue(it.key(), it.value());
        // The file must be written to disk before AppConfig reads it on the next line.
        ini.sync();
        QVERIFY(AppConfig::instance().init(m_appDir.path()));
    }

    // One check; returns the single reply it emitted.
    GET_LATEST_VERSION_REPLY check(PostRequestFW& client, const QString& sn, const QString& version)
    {
        // The spy is attached before the call so that an emission made inside checkLatestVersion
        // is counted.
        QSignalSpy spy(&client, &PostRequestFW::GET_LATEST_VERSION_FINISHED);
        client.setPrinterInfo(QJsonObject{{"sn", sn}, {"version", version}});
        client.checkLatestVersion();
        // The answer is handled before the call returns, exactly once.
        if (spy.count() != 1) {
            // A default-built reply makes the caller's QCOMPARE on code and sn fail with a visible
            // value, instead of indexing into an empty spy.
            qWarning() << "answers:" << spy.count();
            return GET_LATEST_VERSION_REPLY{};
        }
        // This is the first argument of the only emission, converted back from QVariant into the
        // reply struct.
        return spy.at(0).at(0).value<GET_LATEST_VERSION_REPLY>();
    }

    // The negative lookahead drops every name that starts with "print.ini". For example,
    // {"print.ini", "LatestFWx.acl"} becomes {"LatestFWx.acl"}, so an empty list means no download
    // left anything behind.
    QStringList filesInAppDir() const
    {
        return QDir(m_appDir.path()).entryList(QDir::Files).filter(QRegularExpression("^(?!print\\.ini)"));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_appDir.isValid() && m_simDir.isValid());
        m_sim.reset(new ServiceSimProcess(m_simDir.path()));
        // The size is 300 * 1024 + 17 = 307217 bytes, which is not a multiple of 1024. The
        // returned md5 is the value every later check compares against.
        m_md5 = m_sim->makeFirmware("fw-a.bin", 300 * 1024 + 17, 1);
        QFile fw(m_simDir.filePath("fw-a.bin"));
        QVERIFY(fw.open(QIODevice::ReadOnly));
        m_firmware = fw.readAll();
        // Builds one catalogue entry. All entries serve fw-a.bin. The faults list picks how the
        // simulator misbehaves for that serial, and faultCode and faultMessage are what the "code"
        // row expects back as 503 and "maintenance".
        const auto printer = [](const QString& token, const QStringList& faults, const QString& latest = "2.0") {
            return QJsonObject{{"latestVersion", latest},
                               {"file", "fw-a.bin"},
                               {"token", token},
                               {"releaseTime", "2026-05-01 10:00:00"},
                               {"notes", QJsonObject{{"en", QJsonObject{{"title", "Fixes"}, {"log", "Faster"}}}}},
                               {"faults", QJsonArray::fromStringList(faults)},
                               {"faultCode", 503},
                               {"faultMessage", "maintenance"}};
        };
        // Keys are serial numbers, and the tokens also appear in download paths as
        // /files/<token>/fw-a.bin. Faults with a ":url" or ":progress" suffix leave the version
        // check answering 200, as failedAddressRequest and the result-report rows show.
        const QJsonObject printers{{"SN-OK", printer("tok-ok", {})},
                                   {"SN-AMP", printer("tok-amp", {}, "9.9")},
                                   {"SN-500", printer("tok-500", {"http500"})},
                                   {"SN-NOTJSON", printer("tok-nj", {"notjson"})},
                                   {"SN-ARRAY", printer("tok-arr", {"array"})},
                                   {"SN-CODE", printer("tok-code", {"code"})},
                                   {"SN-SILENT", printer("tok-sil", {"silence"})},
                                   {"SN-URL500", printer("tok-url500", {"http500:url"})},
                                   {"SN-URLARRAY", printer("tok-urlarr", {"array:url"})},
                                   {"SN-URLSILENT", printer("tok-urlsil", {"silence:url"})},
                                   {"SN-REPSILENT", printer("tok-repsil", {"silence:progress"})},
                                   {"SN-CUT", printer("tok-cut", {"cutoff"})},
                                   {"SN-BADMD5", printer("tok-bad", {"badmd5"})},
                                   {"SN-SLOW", printer("tok-slow", {"slow"})},
                                   {"SN-STALL", printer("tok-stall", {"stall"})}};
        // A slow rate of 40000 makes the 307217-byte file take about 7 s, which gives the cancel
        // test time to act. A silence of 3 s exceeds the 1 s reply time-out.
        QVERIFY(m_sim->start(kListen, printers, {"--silence-seconds", "3", "--slow-rate", "40000"}));
    }
    // Because this runs before every data row, a row of refusedCredentialsAndTrust that overrides
    // a key never affects the row after it.
    void init() { writeServiceSettings(); }
    // Emptying the directory here is what lets later tests compare filesInAppDir against an exact
    // list.
    void cleanup()
    {
        for (const QString& name : filesInAppDir())
            QFile::remove(m_appDir.filePath(name));
    }

    // A code of 0 means the client got no usable answer. logLine is the log text each outcome must
    // produce, and unreachable is what lastRequestUnreachable must report afterwards.
    void checkAnswers_data()
    {
        QTest::addColumn<QString>("sn");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("logLine");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("newer firmware") << "SN-OK"
                                        << "1.0" << 200 << "POST Response:" << false;
        QTest::newRow("version with & and =") << "SN-AMP"
                                              << "1.0&beta=2" << 200 << "POST Response:" << false;
        QTest::newRow("already latest") << "SN-OK"
                                        << "2.0" << 204 << "POST Response:" << false;
        QTest::newRow("unknown printer") << "SN-NONE"
                                         << "1.0" << 404 << "POST Response:" << false;
        QTest::newRow("service code with message") << "SN-CODE"
                                                   << "1.0" << 503 << "POST Response:" << false;
        // HTTP 500, a non-JSON body and a JSON array all give code 0 but still count as reachable.
        // Only the time-out row marks the service unreachable.
        QTest::newRow("HTTP 500") << "SN-500"
                                  << "1.0" << 0 << "POST Error:" << false;
        QTest::newRow("not JSON") << "SN-NOTJSON"
                                  << "1.0" << 0 << "POST Error:" << false;
        QTest::newRow("JSON array") << "SN-ARRAY"
                                    << "1.0" << 0 << "Response Array:" << false;
        QTest::newRow("silence past the time-out") << "SN-SILENT"
                                                   << "1.0" << 0 << "Request timed out:" << true;
    }
    // Each row checks the reply struct and the log on the client side, and the request the
    // simulator recorded on the service side.
    void checkAnswers()
    {
        QFETCH(QString, sn);
        QFETCH(QString, version);
        QFETCH(int, code);
        QFETCH(QString, logLine);
        QFETCH(bool, unreachable);
        LogCapture log;
        PostRequestFW client;
        const GET_LATEST_VERSION_REPLY reply = check(client, sn, version);
        QCOMPARE(reply.code, code);
        QCOMPARE(reply.sn, sn);
        // requestKind is 0 for a version check. addressDownloadAndReport shows it is 1 for a
        // download-address request.
        QCOMPARE(reply.requestKind, 0);
        QVERIFY2(log.contains(logLine), qPrintable(LogCapture::lines().join('\n')));
        QCOMPARE(client.lastRequestUnreachable(), unreachable);
        // The service checked the signature and found it right.
        const QJsonArray seen = m_sim->requests("getLatestVersion");
        QVERIFY(!seen.isEmpty());
        const QJsonObject last = seen.last().toObject();
        QCOMPARE(last.value("sn").toString(), sn);
        QCOMPARE(last.value("body").toObject().value("version").toString(), version);
        // The verdict is "ok" even on the error rows, so each injected fault happens only after
        // the signature has passed.
        QCOMPARE(last.value("verdict").toString(), QString("ok"));
        // Only a 200 answer fills the file and notes fields, taken from the SN-OK and SN-AMP
        // catalogue entries.
        if (code == 200) {
            QCOMPARE(reply.md5, m_md5);
            QCOMPARE(reply.title, QString("Fixes"));
            QCOMPARE(reply.log, QString("Faster"));
            QCOMPARE(reply.language, QString("en"));
            QVERIFY(!reply.token.isEmpty());
        }
        if (code == 503)
            QCOMPARE(reply.msg, QString("maintenance"));
        // Nothing secret in the log.
        QVERIFY(!log.contains("Wd4*hL8^tR6~qA1+mYs3=gF7?nU"));
    }

    // None of the three inputs emits GET_LATEST_VERSION_FINISHED, unlike network failures, which
    // emit a reply with code 0. The simulator's request count stays the same, which shows nothing
    // was sent.
    void missingSerialOrVersionSendsNothing()
    {
        LogCapture log;
        PostRequestFW client;
        QSignalSpy spy(&client, &PostRequestFW::GET_LATEST_VERSION_FINISHED);
        const int before = m_sim->requests("getLatestVersion").size();
        client.setPrinterInfo(QJsonObject{{"sn", ""}, {"version", "1.0"}});
        client.checkLatestVersion();
        client.setPrinterInfo(QJsonObject{{"sn", "SN-OK"}, {"version", ""}});
        client.checkLatestVersion();
        // A serial number that would break out of its header.
        client.setPrinterInfo(QJsonObject{{"sn", "SN-OK\r\nappkey: x"}, {"version", "1.0"}});
        client.checkLatestVersion();
        QCOMPARE(spy.count(), 0);
        QVERIFY(log.contains("SN holds control characters"));
        QVERIFY(log.contains("SN is NULL"));
        QVERIFY(log.contains("m_strPrinterOldFWVersion is NULL"));
        QCOMPARE(m_sim->requests("getLatestVersion").size(), before);
    }

    // An empty verdict marks the row where TLS should fail before any request reaches the service.
    void refusedCredentialsAndTrust_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("wrong application secret") << "Service/AppSecret"
                                                  << "not-the-secret" << 403 << "bad signature";
        QTest::newRow("wrong application key") << "Service/AppKey"
                                               << "XX-0000" << 403 << "unknown appkey";
        // With no CA path configured, the client does not accept the simulator's certificate.
        QTest::newRow("CA not configured") << "Service/CaCertificates"
                                           << "" << 0 << "";
    }
    // For the 403 rows the service receives the request and refuses it, and the recorded verdict
    // names which check failed.
    void refusedCredentialsAndTrust()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, code);
        QFETCH(QString, verdict);
        // The single key here replaces the default that init() has just written.
        writeServiceSettings({{key, value}});
        const int before = m_sim->requests("getLatestVersion").size();
        PostRequestFW client;
        const GET_LATEST_VERSION_REPLY reply = check(client, "SN-OK", "1.0");
        QCOMPARE(reply.code, code);
        const QJsonArray seen = m_sim->requests("getLatestVersion");
        if (verdict.isEmpty()) {
            // TLS refused the service: no request ever reached it.
            QCOMPARE(seen.size(), before);
            QVERIFY(client.lastRequestUnreachable());
        } else {
            QCOMPARE(seen.size(), before + 1);
            QCOMPARE(seen.last().toObject().value("verdict").toString(), verdict);
        }
    }

    // Runs the whole success path in the order the calls depend on. The check reply feeds
    // requestDownloadUrl, the address reply feeds downloadFirmware, and the check's token feeds
    // reportUpgradeProgress.
    void addressDownloadAndReport()
    {
        LogCapture log;
        PostRequestFW client;
        const GET_LATEST_VERSION_REPLY latest = check(client, "SN-OK", "1.0");
        QCOMPARE(latest.code, 200);
        QSignalSpy urlSpy(&client, &PostRequestFW::GET_LATEST_VERSION_URL_FINISHED);
        client.requestDownloadUrl(latest);
        QCOMPARE(urlSpy.count(), 1);
        const auto address = urlSpy.at(0).at(0).value<GET_LATEST_VERSION_URL_REPLY>();
        QCOMPARE(address.code, 200);
        QCOMPARE(address.requestKind, 1);
        QCOMPARE(address.sn, QString("SN-OK"));
        QCOMPARE(address.md5, m_md5);
        QVERIFY(address.url.startsWith("https://"));

        // The returned path lies inside the application directory given to AppConfig.
        const QString path = client.setDownloadFileName("LatestFW" + m_md5 + ".acl");
        QCOMPARE(path, m_appDir.filePath("LatestFW" + m_md5 + ".acl"));
        QSignalSpy progress(&client, &PostRequestFW::downloadProgressChanged);
        // The download succeeds even though the md5 is given in upper case, so the client's md5
        // comparison ignores case.
        QVERIFY(client.downloadFirmware(address.url, address.md5.toUpper()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == m_firmware);
        QVERIFY(progress.count() >= 1);
        QCOMPARE(progress.last().at(0).toDouble(), 100.0);
        // Both forms are accepted because qDebug puts quotes around a QString but not around a
        // number.
        QVERIFY(log.contains("Download progress: \"100%\"") || log.contains("Download progress: 100%"));
        QVERIFY(log.contains("Download completed successfully!"));
        // Exactly one file remains: the finished download, with no partial or temporary copy
        // beside it.
        QCOMPARE(filesInAppDir(), QStringList{"LatestFW" + m_md5 + ".acl"});

        // 9000 with "succeed" matches what UpgradeResultReport sends for state 2 in the
        // pool-thread rows below.
        QVERIFY(client.reportUpgradeProgress(latest.token, 9000, "succeed"));
        const QJsonArray reports = m_sim->state().value("progress").toArray();
        QVERIFY(!reports.isEmpty());
        const QJsonObject report = reports.last().toObject();
        QCOMPARE(report.value("id").toString(), latest.token);
        QCOMPARE(report.value("sn").toString(), QString("SN-OK"));
        QCOMPARE(report.value("progress").toInt(), 9000);
        QCOMPARE(report.value("message").toString(), QString("succeed"));
        QVERIFY(log.contains("Status code: 200"));
    }

    // UpgradeResultReport::send maps resultState to a progress code and message. State 2 gives
    // 9000 "succeed" and state 1 gives 9001 "failed". sent says whether the simulator should
    // record a report.
    void resultReportsFromPoolThreads_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<int>("resultState");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("sent");
        QTest::newRow("upgraded") << "tok-ok" << 2 << 9000 << "succeed" << true;
        QTest::newRow("failed") << "tok-amp" << 1 << 9001 << "failed" << true;
        QTest::newRow("no token") << "" << 2 << 0 << "" << false;
        // tok-repsil answers checks normally but stays silent on progress reports, so only the
        // report times out.
        QTest::newRow("service silent past the time-out") << "tok-repsil" << 2 << 0 << "" << false;
    }
    void resultReportsFromPoolThreads()
    {
        QFETCH(QString, token);
        QFETCH(int, resultState);
        QFETCH(int, progress);
        QFETCH(QString, message);
        QFETCH(bool, sent);
        LogCapture log;
        const int before = m_sim->state().value("progress").toArray().size();
        // The starting value of -1 shows whether the task never ran. The release store and acquire
        // load make the pool thread's write visible to the test thread.
        QAtomicInt result(-1);
        QThreadPool pool;
        // send is called from a QThreadPool worker, which has no event loop of its own, so it must
        // finish its request without one.
        pool.start([&] { result.storeRelease(UpgradeResultReport::send(token, resultState) ? 1 : 0); });
        // The 10 s bound is well above the 1 s reply time-out, so a timed-out report still
        // finishes in time.
        QVERIFY(pool.waitForDone(10000));
        QCOMPARE(result.loadAcquire(), sent ? 1 : 0);
        const QJsonArray reports = m_sim->state().value("progress").toArray();
        QCOMPARE(reports.size(), before + (sent ? 1 : 0));
        if (sent) {
            QCOMPARE(reports.last().toObject().value("id").toString(), token);
            QCOMPARE(reports.last().toObject().value("progress").toInt(), progress);
            QCOMPARE(reports.last().toObject().value("message").toString(), message);
        } else {
            // An empty token is refused before any request is made and has its own log line. A
            // silent service logs a time-out instead.
            QVERIFY(log.contains(token.isEmpty() ? "token is empty" : "Request timed out:"));
        }
    }

    void failedAddressRequest_data()
    {
        QTest::addColumn<QString>("sn");
        QTest::addColumn<bool>("unreachable");
        QTest::newRow("HTTP 500") << "SN-URL500" << false;
        QTest::newRow("JSON array") << "SN-URLARRAY" << false;
        QTest::newRow("silence past the time-out") << "SN-URLSILENT" << true;
    }
    // The version check succeeds because these faults apply only to the address request. That
    // request still emits exactly once, with code 0, and only silence marks the service
    // unreachable.
    void failedAddressRequest()
    {
        QFETCH(QString, sn);
        QFETCH(bool, unreachable);
        PostRequestFW client;
        const GET_LATEST_VERSION_REPLY latest = check(client, sn, "1.0");
        QCOMPARE(latest.code, 200);
        QSignalSpy urlSpy(&client, &PostRequestFW::GET_LATEST_VERSION_URL_FINISHED);
        client.requestDownloadUrl(latest);
        QCOMPARE(urlSpy.count(), 1);
        const auto address = urlSpy.at(0).at(0).value<GET_LATEST_VERSION_URL_REPLY>();
        QCOMPARE(address.code, 0);
        QCOMPARE(address.requestKind, 1);
        QCOMPARE(address.sn, sn);
        QCOMPARE(client.lastRequestUnreachable(), unreachable);
    }

    // The file is fetched through a redirect path the simulator serves, so the download ends with
    // the right bytes only if the client follows the redirect.
    void redirectedDownload()
    {
        PostRequestFW client;
        const QString path = client.setDownloadFileName("LatestFWredirected.acl");
        QVERIFY(client.downloadFirmware(m_sim->baseUrl() + "/redirect/tok-ok/fw-a.bin", m_md5));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() == m_firmware);
    }

    // The same md5 of 32 'a' characters is well-formed but wrong. tok-none has no catalogue entry,
    // so its file request fails.
    void failedDownloads_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<bool>("rightMd5");
        QTest::addColumn<QString>("logLine");
        QTest::newRow("cut off halfway") << "tok-cut"
                                         << "https" << true << "Download failed:";
        QTest::newRow("nothing received for the stall bound") << "tok-stall"
                                                              << "https" << true << "Download stalled";
        QTest::newRow("bytes differ from the catalogued md5") << "tok-bad"
                                                              << "https" << true << "MD5 mismatch";
        QTest::newRow("printer expects another md5") << "tok-ok"
                                                     << "https" << false << "MD5 mismatch";
        QTest::newRow("plain http refused") << "tok-ok"
                                            << "http" << true << "not an https URL";
        QTest::newRow("no such file") << "tok-none"
                                      << "https" << true << "Download failed:";
    }
    void failedDownloads()
    {
        QFETCH(QString, token);
        QFETCH(QString, scheme);
        QFETCH(bool, rightMd5);
        QFETCH(QString, logLine);
        LogCapture log;
        PostRequestFW client;
        QString url = m_sim->baseUrl() + "/files/" + token + "/fw-a.bin";
        url.replace(0, 5, scheme);
        client.setDownloadFileName("LatestFWtest.acl");
        QVERIFY(!client.downloadFirmware(url, rightMd5 ? m_md5 : QString(32, 'a')));
        QVERIFY2(log.contains(logLine), qPrintable(LogCapture::lines().join('\n')));
        // Neither the file nor a temporary piece of it is left.
        QCOMPARE(filesInAppDir(), QStringList());
    }

    // The target sits inside a folder that does not exist. The download must fail, and no file may
    // appear at that path.
    void unwritableTargetFailsTheDownload()
    {
        PostRequestFW client;
        client.setDownloadFileName("no-such-folder/LatestFWx.acl");
        QVERIFY(!client.downloadFirmware(m_sim->baseUrl() + "/files/tok-ok/fw-a.bin", m_md5));
        QVERIFY(!QFile::exists(m_appDir.filePath("no-such-folder/LatestFWx.acl")));
    }

    void cancelFromAnotherThreadAbortsDownload()
    {
        LogCapture log;
        PostRequestFW client;
        QAtomicInt started;
        // With client as the context object, the lambda runs in the test thread on the first
        // progress emission. That marks that bytes have started to arrive.
        connect(&client, &PostRequestFW::downloadProgressChanged, &client, [&started] { started.storeRelease(1); });
        // The canceller waits for that mark, so cancelRequests lands in the middle of the transfer
        // rather than before it starts.
        std::unique_ptr<QThread> canceller(QThread::create([&client, &started] {
            while (!started.loadAcquire())
                QThread::msleep(10);
            client.cancelRequests();
        }));
        canceller->start();
        client.setDownloadFileName("LatestFWslow.acl");
        // 300 KiB at 40 kB/s would take 7 s.
        QVERIFY(!client.downloadFirmware(m_sim->baseUrl() + "/files/tok-slow/fw-a.bin", m_md5));
        // The canceller must have finished within 5 s, well under the roughly 7 s a full download
        // would take.
        QVERIFY(canceller->wait(5000));
        // Progress below 100 shows the transfer stopped before the end.
        QVERIFY(client.downloadProgress() < 100.0);
        QCOMPARE(filesInAppDir(), QStringList());
        // A cancelled client sends nothing more.
        QSignalSpy spy(&client, &PostRequestFW::GET_LATEST_VERSION_FINISHED);
        const int before = m_sim->requests("getLatestVersion").size();
        client.setPrinterInfo(QJsonObject{{"sn", "SN-OK"}, {"version", "1.0"}});
        client.checkLatestVersion();
        QCOMPARE(spy.count(), 0);
        QCOMPARE(m_sim->requests("getLatestVersion").size(), before);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestPostRequestFW)
#include "tst_postrequestfw.moc"
