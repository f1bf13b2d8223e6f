// The request signature against an independent computation (Python's
// hashlib), and the answer parser on the shapes the service can send.

#include "RequestSigner.h"
#include "ServiceAnswerParser.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Checks RequestSigner against an outside reference computation and ServiceAnswerParser against
// literal answer bodies.
class TestServiceSigning : public QObject
{
    Q_OBJECT
private:
    // Reference signature: the first 32 hex characters of SHA-256 over query + sn + nonce +
    // "1.0.1" + timestamp + the first 32 hex characters of SHA-256(sn + secret). Strings are
    // encoded as UTF-8. It returns an empty string if Python has not finished within 10 s.
    static QString pythonSignature(const QString& query, const QString& sn, const QString& nonce,
                                   const QString& timestamp, const QString& secret)
    {
        const char* script = "import hashlib,sys\n"
                             "q,sn,n,t,s=sys.argv[1:6]\n"
                             "h=lambda x: hashlib.sha256(x.encode('utf-8')).hexdigest()\n"
                             "print(h(q+sn+n+'1.0.1'+t+h(sn+s)[:32])[:32])\n";
        QProcess python;
        // The values are passed as argv, not through a shell, so characters such as &, = and *
        // reach Python unchanged.
        python.start("/usr/bin/python3", {"-c", script, query, sn, nonce, timestamp, secret});
        if (!python.waitForFinished(10000))
            return QString();
        return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
    }

private slots:
    // Parameters are given in any order. The expected query is sorted by key and joined with "="
    // and "&", with values not escaped.
    void signature_data()
    {
        QTest::addColumn<RequestSigner::Parameters>("parameters");
        QTest::addColumn<QString>("sn");
        QTest::addColumn<QString>("expectedQuery");
        QTest::newRow("check SN123 1.0") << RequestSigner::Parameters{{"version", "1.0"}, {"sn", "SN123"}} << "SN123"
                                         << "sn=SN123&version=1.0";
        QTest::newRow("version with & and = unescaped")
            << RequestSigner::Parameters{{"sn", "SN9"}, {"version", "1.0&beta=2"}} << "SN9"
            << "sn=SN9&version=1.0&beta=2";
        QTest::newRow("progress report order")
            << RequestSigner::Parameters{{"progress", "9000"}, {"id", "tok-1"}, {"message", "succeed"}} << ""
            << "id=tok-1&message=succeed&progress=9000";
        // The serial goes only into the signature, never into the query. This row checks that both
        // sides encode it as the same UTF-8 bytes.
        QTest::newRow("non-ASCII serial")
            << RequestSigner::Parameters{{"token", "t"}} << QString::fromUtf8("序列號") << "token=t";
    }
    void signature()
    {
        QFETCH(RequestSigner::Parameters, parameters);
        QFETCH(QString, sn);
        QFETCH(QString, expectedQuery);
        const QString query = RequestSigner::query(parameters);
        QCOMPARE(query, expectedQuery);
        // A fresh nonce and timestamp on every run make the match depend on the formula itself,
        // not on fixed values.
        const QString nonce = RequestSigner::makeNonce(32);
        const QString timestamp = RequestSigner::makeTimestamp();
        const QString secret = "Wd4*hL8^tR6~qA1+mYs3=gF7?nU";
        const QString ours = RequestSigner::signature(query, sn, nonce, timestamp, secret);
        QCOMPARE(ours.size(), 32);
        QCOMPARE(ours, pythonSignature(query, sn, nonce, timestamp, secret));
        // The secret is part of what is signed.
        QVERIFY(RequestSigner::signature(query, sn, nonce, timestamp, secret + "x") != ours);
    }

    // All 2000 nonces must be 32 letters or digits and all must be distinct. The timestamp must be
    // the current epoch seconds as a decimal string, within 1 s.
    void nonceAndTimestamp()
    {
        const QRegularExpression form("^[A-Za-z0-9]{32}$");
        QSet<QString> seen;
        for (int i = 0; i < 2000; ++i) {
            const QString nonce = RequestSigner::makeNonce(32);
            QVERIFY2(form.match(nonce).hasMatch(), qPrintable(nonce));
            seen.insert(nonce);
        }
        // Seeding by milliseconds would repeat within 2000 draws in one second.
        QCOMPARE(seen.size(), 2000);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QVERIFY(qAbs(RequestSigner::makeTimestamp().toLongLong() - now) <= 1);
    }

    // Every row starts from a record already filled with code 7 and "previous" values. Rows that
    // are not Usable expect those values untouched. Usable rows expect members missing from the
    // answer, or not strings, to come back empty.
    void latestVersionAnswers_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("title");
        const int usable = int(ServiceAnswerParser::Outcome::Usable);
        QTest::newRow("full") << QByteArray(R"({"success":true,"code":200,"msg":"ok","data":{"name":"fw.bin",
            "token":"T2","size":"10","md5":"ab","latestVersion":"2.0","releaseTime":"r",
            "languageLog":{"log":"L","title":"Ti","language":"en"}}})")
                              << usable << 200 << "fw.bin"
                              << "T2"
                              << "Ti";
        QTest::newRow("data holds only name")
            << QByteArray(R"({"success":true,"code":200,"data":{"name":"only"}})") << usable << 200 << "only"
            << ""
            << "";
        QTest::newRow("members that are not strings")
            << QByteArray(R"({"code":204,"data":{"name":5,"token":null,"languageLog":[1]}})") << usable << 204 << ""
            << ""
            << "";
        // A null data member is still usable: code is taken from the answer, and the other fields
        // are cleared.
        QTest::newRow("data is null") << QByteArray(R"({"success":false,"code":404,"msg":"x","data":null})") << usable
                                      << 404 << ""
                                      << ""
                                      << "";
        QTest::newRow("array") << QByteArray(R"([{"code":200}])") << int(ServiceAnswerParser::Outcome::JsonArray) << 7
                               << "previous"
                               << "prevtoken"
                               << "prevtitle";
        QTest::newRow("not JSON") << QByteArray("<html>") << int(ServiceAnswerParser::Outcome::NotJson) << 7
                                  << "previous"
                                  << "prevtoken"
                                  << "prevtitle";
        // An empty body and a truncated body both count as NotJson, the same as HTML.
        QTest::newRow("empty") << QByteArray() << int(ServiceAnswerParser::Outcome::NotJson) << 7 << "previous"
                               << "prevtoken"
                               << "prevtitle";
        QTest::newRow("truncated") << QByteArray(R"({"code":200,"data":{"na)")
                                   << int(ServiceAnswerParser::Outcome::NotJson) << 7 << "previous"
                                   << "prevtoken"
                                   << "prevtitle";
    }
    void latestVersionAnswers()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, token);
        QFETCH(QString, title);
        // A record still holding a previous answer.
        GET_LATEST_VERSION_REPLY record;
        record.code = 7;
        record.name = "previous";
        record.token = "prevtoken";
        record.title = "prevtitle";
        record.md5 = "prevmd5";
        QCOMPARE(int(ServiceAnswerParser::parseLatestVersion(body, record)), outcome);
        QCOMPARE(record.code, code);
        QCOMPARE(record.name, name);
        QCOMPARE(record.token, token);
        QCOMPARE(record.title, title);
        // Each usable answer except "full", which sets md5 to "ab", must also clear the earlier
        // md5.
        if (outcome == int(ServiceAnswerParser::Outcome::Usable) && name != "fw.bin")
            QVERIFY(record.md5.isEmpty());
    }

    void downloadUrlAnswers()
    {
        GET_LATEST_VERSION_URL_REPLY record;
        QCOMPARE(
            ServiceAnswerParser::parseDownloadUrl(
                R"({"success":true,"code":200,"data":{"url":"https://h/f","size":"3","md5":"m","token":"t"}})", record),
            ServiceAnswerParser::Outcome::Usable);
        QCOMPARE(record.url, QString("https://h/f"));
        QCOMPARE(record.md5, QString("m"));
        QCOMPARE(record.token, QString("t"));
        QVERIFY(record.success);
        QCOMPARE(ServiceAnswerParser::parseDownloadUrl(R"({"code":500,"msg":"no"})", record),
                 ServiceAnswerParser::Outcome::Usable);
        QCOMPARE(record.code, 500);
        QVERIFY(record.url.isEmpty());
        QCOMPARE(record.msg, QString("no"));
        QCOMPARE(ServiceAnswerParser::parseDownloadUrl("[]", record), ServiceAnswerParser::Outcome::JsonArray);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestServiceSigning)
#include "tst_servicesigning.moc"
