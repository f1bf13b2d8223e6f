#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <JlCompress.h>

#include <csignal>

// From a release folder to a running program: pkgbuilder appends the package
// to the real tivora and zips the release, setup starts bin/tivora from the
// unzipped release, and tivora fills its model table from its own package.
namespace {
// setup starts tivora detached, so its process id is not ours to know: find
// it by where its program file lies.
void stopProgramsIn(const QString& folder)
{
    const QStringList entries = QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isProcess = false;
        const int pid = entry.toInt(&isProcess);
        if (isProcess && QFileInfo("/proc/" + entry + "/exe").symLinkTarget().startsWith(folder + "/"))
            ::kill(pid, SIGKILL);
    }
}
} // namespace

class TestReleaseChain : public QObject
{
    Q_OBJECT

private slots:
    void releaseStartsAndReadsItsPackage();
};

void TestReleaseChain::releaseStartsAndReadsItsPackage()
{
    QTemporaryDir work;
    const QString root = work.path();
    const QString base = root + "/RelApplication/Base";
    QVERIFY(QDir().mkpath(base));
    QVERIFY(QFile::copy(TIVORA_APP_DIR "/tivora", base + "/tivora"));
    QFile ini(base + "/print.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[PRINTNUM]\nFirstTimeOpen=1\ncount=0\n[Debug]\nEnableLogFile=1\n");
    ini.close();
    QFile firmware(root + "/fw.bin");
    QVERIFY(firmware.open(QIODevice::WriteOnly));
    firmware.write(QByteArray(4099, 'f'));
    firmware.close();

    const QString zip = root + "/release.zip";
    QProcess builder;
    builder.start(TIVORA_APP_DIR "/pkgbuilder", {root + "/RelApplication", firmware.fileName(), zip, "TX8820QE,TX9",
                                                 "6d1f,6d1f", "3a05,3a06", "4.2.0", "Alder"});
    QVERIFY(builder.waitForFinished(60000));
    QCOMPARE(builder.exitCode(), 1);

    const QString release = root + "/unzipped";
    QVERIFY(!JlCompress::extractDir(zip, release).isEmpty());
    QVERIFY(QFileInfo(release + "/bin/tivora").isExecutable());

    QProcess setup;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", root); // its own single-instance lock
    setup.setProcessEnvironment(env);
    setup.setWorkingDirectory(release);
    setup.start(TIVORA_APP_DIR "/setup", QStringList());
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitCode(), 0);

    QByteArray log;
    QDeadlineTimer deadline(20000);
    while (!log.contains("Model:  TX8820QE") && !deadline.hasExpired()) {
        QTest::qWait(100);
        QFile file(release + "/bin/tivoraLog.txt");
        if (file.open(QIODevice::ReadOnly))
            log = file.readAll();
    }
    stopProgramsIn(release);
    QVERIFY2(log.contains("ModelCount:  2"), log.constData());
    // The last record first.
    const int second = log.indexOf("Model:  TX9");
    QVERIFY(second >= 0);
    QVERIFY(log.indexOf("Model:  TX8820QE") > second);
    QVERIFY(log.contains("Version:  4.2.0"));
}

QTEST_GUILESS_MAIN(TestReleaseChain)
#include "tst_releasechain.moc"
