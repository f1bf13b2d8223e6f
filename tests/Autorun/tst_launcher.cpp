/*
 * Tests the launcher that tries the target program under bin, then Base, relative to the current
 * folder, starts the first that runs and otherwise shows one message. Two tests run the built
 * setup program in a temporary folder whose shell scripts append their folder name and argument
 * count to started.txt. One calls AutorunLauncher::launch directly with recording callbacks. One
 * checks the message box by pressing its button from a timer. Text and caption are compared
 * exactly, including the double space.
 */
#include "AutorunLauncher.h"
#include "AutorunPlatform.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The message names the program as this platform calls it.
#ifdef Q_OS_WIN
const QString kProgram = QStringLiteral("tivora.exe");
#else
// The scripts themselves are always created without an extension; only the expected message
// differs by platform.
const QString kProgram = QStringLiteral("tivora");
#endif

// A stand-in tivora that notes which copy ran and with how many arguments.
void makeTarget(const QString& root, const QString& folder, bool executable = true)
{
    // mkpath also creates the folder itself.
    QDir().mkpath(root + "/" + folder);
    QFile file(root + "/" + folder + "/tivora");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // $# counts arguments, so a start from bin without arguments appends "bin 0".
    file.write(QString("#!/bin/sh\necho %1 $# >> \"%2/started.txt\"\n").arg(folder, root).toUtf8());
    file.close();
    // Without ExeOwner the file exists but cannot run, which sends the launcher on to Base.
    QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (executable)
        permissions |= QFileDevice::ExeOwner;
    file.setPermissions(permissions);
}

QByteArray started(const QString& root)
{
    QFile file(root + "/started.txt");
    // A missing file reads as empty, so the polling compare keeps waiting until a line appears.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class LauncherTest : public QObject
{
    Q_OBJECT
private slots:
    void startsTheFirstCandidateThatRuns_data();
    void startsTheFirstCandidateThatRuns();
    void neitherStartsShowsOneMessage();
    void messageBoxCarriesTextAndCaption();
    void withoutDisplayTheMessageGoesToTheTerminal();
};

void LauncherTest::startsTheFirstCandidateThatRuns_data()
{
    QTest::addColumn<bool>("inBin");
    QTest::addColumn<bool>("inBase");
    QTest::addColumn<bool>("binExecutable");
    QTest::addColumn<QByteArray>("expected");
    // Every row expects 0 arguments though setup gets two; "both" expects only bin, so Base is not
    // started once bin runs.
    QTest::newRow("only Base") << false << true << true << QByteArray("Base 0\n");
    QTest::newRow("only bin") << true << false << true << QByteArray("bin 0\n");
    QTest::newRow("both") << true << true << true << QByteArray("bin 0\n");
    QTest::newRow("bin not executable") << true << true << false << QByteArray("Base 0\n");
}

void LauncherTest::startsTheFirstCandidateThatRuns()
{
    QFETCH(bool, inBin);
    QFETCH(bool, inBase);
    QFETCH(bool, binExecutable);
    QFETCH(QByteArray, expected);

    QTemporaryDir dir;
    if (inBin)
        makeTarget(dir.path(), "bin", binExecutable);
    if (inBase)
        makeTarget(dir.path(), "Base");

    // The real launcher, started in the release folder (not its own folder);
    // its arguments are not passed on, and it returns at once.
    QProcess setup;
    setup.setWorkingDirectory(dir.path());
    // The setup program's folder comes from a build-time macro.
    setup.start(QStringLiteral(TIVORA_APP_DIR) + "/setup", {"one", "two"});
    QVERIFY(setup.waitForFinished(20000));
    QCOMPARE(setup.exitStatus(), QProcess::NormalExit);
    QCOMPARE(setup.exitCode(), 0);
    // Polled because setup returns before the started script has written its line.
    QTRY_COMPARE_WITH_TIMEOUT(started(dir.path()), expected, 10000);
}

void LauncherTest::neitherStartsShowsOneMessage()
{
    QTemporaryDir dir;
    makeTarget(dir.path(), "bin", false);
    const QString previous = QDir::currentPath();
    // launch looks for candidates relative to the current folder; it is restored before the checks
    // so a failing compare does not leave it changed.
    QVERIFY(QDir::setCurrent(dir.path()));
    QStringList tried;
    QStringList messages;
    const int result = AutorunLauncher::launch(
        [&tried](const QString& commandLine) {
            tried.append(commandLine);
            // Forwarding to the real start makes the non-executable bin fail and the missing Base
            // fail.
            return AutorunLauncher::startCandidate(commandLine);
        },
        [&messages](const QString& text, const QString& caption) { messages.append(text + "|" + caption); });
    QDir::setCurrent(previous);
    // -1 when no candidate starts.
    QCOMPARE(result, -1);
    QCOMPARE(tried, QStringList({"bin/tivora", "Base/tivora"}));
    QCOMPARE(messages, QStringList{"Can not find target program:  " + kProgram + "|TivoraLauncherTarget.exe"});
}

void LauncherTest::messageBoxCarriesTextAndCaption()
{
    QString text;
    QString caption;
    int buttons = 0;
    QTimer timer;
    // showMessage blocks until the box closes, so a 5 ms timer reads the active modal box and
    // clicks its first button to end it.
    connect(&timer, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        caption = box->windowTitle();
        buttons = box->buttons().size();
        box->buttons().first()->click();
    });
    timer.start(5);
    AutorunPlatform::showMessage(AutorunLauncher::messageText(), AutorunLauncher::messageCaption());
    QCOMPARE(text, "Can not find target program:  " + kProgram);
    QCOMPARE(caption, QString("TivoraLauncherTarget.exe"));
    QCOMPARE(buttons, 1);
}

// Started where no window can open, setup still ends normally and says on
// the terminal what it would have shown.
void LauncherTest::withoutDisplayTheMessageGoesToTheTerminal()
{
    QTemporaryDir dir;
    QProcess setup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these removed Qt finds no display, and no platform override can force one.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    setup.setProcessEnvironment(environment);
    setup.setWorkingDirectory(dir.path());
    setup.start(QStringLiteral(TIVORA_APP_DIR "/setup"), QStringList());
    QVERIFY(setup.waitForFinished(30000));
    QCOMPARE(setup.exitStatus(), QProcess::NormalExit);
    QCOMPARE(setup.exitCode(), 0);
    // The terminal line is the caption, a colon and space, then the message text.
    QCOMPARE(QString::fromLocal8Bit(setup.readAllStandardError()),
             "TivoraLauncherTarget.exe: Can not find target program:  " + kProgram + "\n");
}

QTEST_MAIN(LauncherTest)
#include "tst_launcher.moc"
