/*
 * Starts the real tivora program as separate processes from a private copy, then checks two things
 * through its log file and its terminal output: a second start hands over to the first and leaves,
 * and each start appends one Init banner to the log. initTestCase must run first, because it
 * copies the program and writes the print.ini beside it. Every start goes through startTivora,
 * which points all starts at one shared temporary folder. waitForLog polls the one log that all
 * tests append to. The last test drives SingleInstance inside the test process itself.
 */
#include "SingleInstance.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Runs the real program from a folder of its own, as a user would start it.
class TestTivoraProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartWakesTheFirstAndLeaves();
    void everyStartAppendsABanner();
    void messageRestoresMinimisedWindow();

private:
    QProcess* startTivora();
    QByteArray log() const;
    bool waitForLog(const QByteArray& text, int count = 1) const;

    QTemporaryDir m_appDir;
    QTemporaryDir m_tmpDir; // lock and socket live here, apart from other runs
    QString m_program;
};

void TestTivoraProcess::initTestCase()
{
    // The program runs from its own temporary folder, so the print.ini and tivoraLog.txt beside it
    // belong to this run only; a failed copy stops the whole test case.
    m_program = m_appDir.path() + "/tivora";
    QVERIFY(QFile::copy(QStringLiteral(TIVORA_APP_DIR "/tivora"), m_program));
    QFile ini(m_appDir.path() + "/print.ini");
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // The log that every test reads lies beside the program, so the ini next to it is written
    // before any start; the file is closed when ini leaves scope.
    ini.write("[PRINTNUM]\nFirstTimeOpen=1\n[Debug]\nEnableLogFile=1\n");
}

QProcess* TestTivoraProcess::startTivora()
{
    // Parented to the test object, so the QProcess is deleted with it even if no QScopedPointer
    // takes it; the tests wrap each one and delete it earlier.
    auto* process = new QProcess(this);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // offscreen lets the GUI program start without a display; TMPDIR sends every start to the same
    // private folder, so a second start finds the first one's lock.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", m_tmpDir.path());
    process->setProcessEnvironment(env);
    process->setProgram(m_program);
    // start() returns at once; callers wait with waitForStarted or waitForFinished.
    process->start();
    return process;
}

QByteArray TestTivoraProcess::log() const
{
    QFile file(m_appDir.path() + "/tivoraLog.txt");
    // A missing log reads as empty, so waitForLog keeps polling until the program has created it.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestTivoraProcess::waitForLog(const QByteArray& text, int count) const
{
    // Polls every 50 ms for at most 20 s, and qWait keeps the event loop turning between reads.
    // count is how many copies of text must be present, because the log keeps the lines of earlier
    // starts and tests.
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        if (log().count(text) >= count)
            return true;
        QTest::qWait(50);
    }
    return false;
}

void TestTivoraProcess::secondStartWakesTheFirstAndLeaves()
{
    QScopedPointer<QProcess> first(startTivora());
    QVERIFY(first->waitForStarted());
    // Waiting for the banner makes sure the first instance is up before the second one starts.
    QVERIFY(waitForLog("--------------------- Init -----------------------"));

    QScopedPointer<QProcess> second(startTivora());
    // The second start must end by itself within 15 s, normally, with code 0.
    QVERIFY(second->waitForFinished(15000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    // One line on the terminal tells the user where their start went.
    const QStringList said = QString::fromLocal8Bit(second->readAllStandardError()).split('\n');
    QCOMPARE(said.filter("tivora is already running: the running one was brought to the front.").size(), 1);
    QVERIFY(waitForLog("SingleInstance: message from another start: \"TIVORAINSTANCE\""));
    // The second start wrote no banner of its own.
    QCOMPARE(log().count("--------------------- Init -----------------------"), 1);
    QCOMPARE(first->state(), QProcess::Running);

    // The first instance does not leave on its own, so it is killed and reaped before its
    // QScopedPointer deletes the QProcess.
    first->kill();
    first->waitForFinished();
}

void TestTivoraProcess::everyStartAppendsABanner()
{
    // The log outlives each test, so banners from earlier starts are counted first; run 1 then
    // waits for before + 1 banners and run 2 for before + 2.
    const int before = log().count("--------------------- Init -----------------------");
    for (int run = 1; run <= 2; ++run) {
        QScopedPointer<QProcess> process(startTivora());
        QVERIFY(process->waitForStarted());
        QVERIFY(waitForLog("--------------------- Init -----------------------", before + run));
        process->kill();
        process->waitForFinished();
    }
    const QByteArray text = log();
    // The head of the file comes from the earliest start; later starts only append.
    QVERIFY(text.startsWith("m_strLogFile  = "));
    QCOMPARE(text.count("--------------------- Init -----------------------"), before + 2);
}

void TestTivoraProcess::messageRestoresMinimisedWindow()
{
    // Set in this process so that the SingleInstance below uses the same private folder as the
    // started programs.
    qputenv("TMPDIR", m_tmpDir.path().toLocal8Bit());
    SingleInstance instance("TIVORATESTINSTANCE");
    // No other process holds this name, so isRunning is false and the message finds no receiver
    // within 100 ms.
    QVERIFY(!instance.isRunning());
    QVERIFY(!instance.sendMessage("nobody listens but us", 100));
    QWidget window;
    window.showMinimized();
    instance.setActivationWindow(&window);
    // Emitting the signal by hand stands for a message from another start, which must lift the
    // window out of its minimised state.
    emit instance.messageReceived("TIVORATESTINSTANCE");
    QVERIFY(!(window.windowState() & Qt::WindowMinimized));
}

QTEST_MAIN(TestTivoraProcess)
#include "tst_tivoraprocess.moc"
