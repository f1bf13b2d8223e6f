#include "AppConfig.h"
#include "DiagnosticLog.h"
#include "RegistryFixture.h"

#include <QDir>
#include <QFile>
#include <QtTest>

// Each case installs the log from a print.ini of its own, then logs at every level.
class TestDiagnosticLog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void modes_data();
    void modes();
    void unwritableLogIsIgnored();
    void bannerAppendsToExistingLog();
    void linesFromManyThreadsStayWhole();

private:
    static QByteArray readLog(const QString& dir);
};

QByteArray TestDiagnosticLog::readLog(const QString& dir)
{
    QFile file(dir + "/tivoraLog.txt");
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestDiagnosticLog::cleanup()
{
    DiagnosticLog::installLog(DiagnosticLog::DefaultOutput, 0, false);
}

void TestDiagnosticLog::modes_data()
{
    QTest::addColumn<QByteArray>("ini"); // empty: no print.ini at all
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("fileWritten");
    QTest::addColumn<bool>("infoWritten");
    QTest::newRow("no print.ini") << QByteArray() << 0 << false << false;
    QTest::newRow("no debug group") << QByteArray("[PRINTNUM]\ncount=0\n") << 0 << false << false;
    QTest::newRow("0") << QByteArray("[Debug]\nEnableLogFile=0\n") << 0 << false << false;
    QTest::newRow("1 without info") << QByteArray("[Debug]\nEnableLogFile=1\nOutputMsg=0\n") << 2 << true << false;
    QTest::newRow("1 with info") << QByteArray("[Debug]\nEnableLogFile=1\nOutputMsg=1\n") << 2 << true << true;
    QTest::newRow("1 info garbage") << QByteArray("[Debug]\nEnableLogFile=1\nOutputMsg=yes\n") << 2 << true << false;
    QTest::newRow("2 default output") << QByteArray("[Debug]\nEnableLogFile=2\nOutputMsg=1\n") << 1 << false << false;
    QTest::newRow("3") << QByteArray("[Debug]\nEnableLogFile=3\n") << 0 << false << false;
    QTest::newRow("garbage") << QByteArray("[Debug]\nEnableLogFile=on\n") << 0 << false << false;
}

void TestDiagnosticLog::modes()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, mode);
    QFETCH(bool, fileWritten);
    QFETCH(bool, infoWritten);

    RegistryFixture fixture;
    if (!ini.isEmpty())
        fixture.write(ini);
    AppConfig& config = AppConfig::instance();
    QCOMPARE(config.init(fixture.dir()), !ini.isEmpty());
    DiagnosticLog::installFromSwitches(config.enableLogFile(), config.outputMsg());
    QCOMPARE(DiagnosticLog::logMode(), mode);

    qDebug() << "debug line" << 42;
    qWarning("warning line");
    qInfo("info line");
    qCritical("critical line");

    const QByteArray log = readLog(fixture.dir());
    QCOMPARE(QFile::exists(fixture.dir() + "/tivoraLog.txt"), fileWritten);
    if (fileWritten) {
        const QString path = fixture.dir() + "/tivoraLog.txt";
        QCOMPARE(DiagnosticLog::logFilePath(), path);
        QVERIFY(log.startsWith("m_strLogFile  = \"" + path.toLocal8Bit() + "\"\n"));
        QVERIFY(log.contains("\ndebug line 42\n"));
        QVERIFY(log.contains("\nwarning line\n"));
        QVERIFY(log.contains("\ncritical line\n"));
        QVERIFY(!log.contains("\r"));
        // Nobody but its owner reads the log.
        QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                                  QFileDevice::ReadOther | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
    }
    QCOMPARE(log.contains("info line"), infoWritten);
}

void TestDiagnosticLog::unwritableLogIsIgnored()
{
    RegistryFixture fixture;
    fixture.write("[Debug]\nEnableLogFile=1\n");
    // A folder where the log file should be: opening it for appending fails.
    QVERIFY(QDir(fixture.dir()).mkdir("tivoraLog.txt"));
    AppConfig::instance().init(fixture.dir());
    DiagnosticLog::installFromSwitches(AppConfig::instance().enableLogFile(), 0);
    qDebug() << "goes nowhere";
    DiagnosticLog::writeStartBanner();
    QVERIFY(QFileInfo(fixture.dir() + "/tivoraLog.txt").isDir());
}

void TestDiagnosticLog::bannerAppendsToExistingLog()
{
    RegistryFixture fixture;
    fixture.write("[Debug]\nEnableLogFile=1\n");
    {
        QFile old(fixture.dir() + "/tivoraLog.txt");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("from an earlier run\n");
    }
    AppConfig::instance().init(fixture.dir());
    DiagnosticLog::installFromSwitches(1, 0);
    DiagnosticLog::writeStartBanner();
    DiagnosticLog::writeStartBanner();

    const QList<QByteArray> lines = readLog(fixture.dir()).split('\n');
    QCOMPARE(lines.first(), QByteArray("from an earlier run"));
    QCOMPARE(lines.count("--------------------- Init -----------------------"), 2);
    QCOMPARE(lines.count("--------------------------------------------------"), 2);
    const int date = lines.indexOf(QByteArray("--------------------- Init -----------------------")) + 1;
    QVERIFY(QRegularExpression("^Date: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$")
                .match(QString::fromLatin1(lines.at(date)))
                .hasMatch());
}

void TestDiagnosticLog::linesFromManyThreadsStayWhole()
{
    RegistryFixture fixture;
    fixture.write("[Debug]\nEnableLogFile=1\n");
    AppConfig::instance().init(fixture.dir());
    DiagnosticLog::installFromSwitches(1, 0);

    const int threads = 4;
    const int perThread = 200;
    QList<QThread*> workers;
    for (int t = 0; t < threads; ++t) {
        workers << QThread::create([t] {
            for (int i = 0; i < perThread; ++i)
                qDebug().noquote() << QString("thread %1 line %2 ").arg(t).arg(i) + QString(60, 'x');
        });
        workers.last()->start();
    }
    for (QThread* worker : qAsConst(workers)) {
        worker->wait();
        delete worker;
    }
    const QList<QByteArray> lines = readLog(fixture.dir()).split('\n');
    int whole = 0;
    for (const QByteArray& line : lines) {
        if (line.startsWith("thread ")) {
            QVERIFY2(line.endsWith(QByteArray(60, 'x')), line.constData());
            ++whole;
        }
    }
    QCOMPARE(whole, threads * perThread);
}

QTEST_GUILESS_MAIN(TestDiagnosticLog)
#include "tst_diagnosticlog.moc"
