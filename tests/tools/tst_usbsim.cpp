/*
 * Runs the usb-printer-sim binary as a child process and checks what it does from the outside: its
 * exit codes and messages for each command line, the environment it hands to the command it wraps
 * and to that command's own children, and the state file it writes. Every test goes through
 * runSimulator, which starts the simulator, waits for it and collects its exit code and both
 * output streams into a Run. commandLine is table-driven: each row of commandLine_data gives the
 * arguments, the exit code to expect and a piece of text that the combined output must contain.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Absolute path built from a directory fixed at build time, so the tests do not depend on PATH.
const QString simulator = QStringLiteral(TIVORA_APP_DIR "/usb-printer-sim");

struct Run
{
    // Stays -1 when the simulator times out or crashes, so neither case can match an expected
    // code.
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

Run runSimulator(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Pins TMPDIR to /tmp, whatever the caller's environment holds.
    env.insert("TMPDIR", "/tmp");
    p.setProcessEnvironment(env);
    p.start(simulator, args);
    Run r;
    // On a 30 second timeout the empty Run is returned as it is.
    if (!p.waitForFinished(30000))
        return r;
    // A crash of the simulator itself gives -1. A command killed by a signal is a different case:
    // the simulator reports it as an ordinary exit code, as the "killed command" row shows.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}
} // namespace

class TestUsbSim : public QObject
{
    Q_OBJECT

private slots:
    void commandLine_data();
    void commandLine();
    void commandAndItsChildrenSeeTheBed();
    void stateFileInGivenFolder();
};

void TestUsbSim::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    // The output column is a substring to find, so an empty string matches any output.
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: usb-printer-sim --config";
    QTest::newRow("no config") << QStringList{"--", "true"} << 2 << "Usage:";
    QTest::newRow("missing config") << QStringList{"--config", "/nonexistent.json", "--", "true"} << 2
                                    << "cannot read /nonexistent.json";
    QTest::newRow("exit code passed on") << QStringList{"--config", USBSIM_CONFIG, "--", "sh", "-c", "exit 7"} << 7
                                         << "";
    // 128 + 9 = 137, the shell's convention for a command ended by signal 9.
    QTest::newRow("killed command") << QStringList{"--config", USBSIM_CONFIG, "--", "sh", "-c", "kill -9 $$"} << 128 + 9
                                    << "";
    // 127 is the shell's convention for a command that cannot be run.
    QTest::newRow("command not found") << QStringList{"--config", USBSIM_CONFIG, "--", "/nonexistent/cmd"} << 127
                                       << "cannot start /nonexistent/cmd";
}

void TestUsbSim::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    const Run r = runSimulator(args);
    QCOMPARE(r.exitCode, exitCode);
    // Standard output and standard error are joined, so a message passes on either stream. Both
    // streams are shown on failure.
    QVERIFY2(QString::fromLocal8Bit(r.out + r.err).contains(output), r.out + r.err);
}

void TestUsbSim::commandAndItsChildrenSeeTheBed()
{
    // The grandchild reports what it sees: as tivora starting quillon would.
    const Run r =
        runSimulator({"--config", USBSIM_CONFIG, "--", "sh", "-c",
                      "sh -c 'echo $LD_PRELOAD; test -d $UMOCKDEV_DIR/sys/devices/usb1/1-3/1-3.2 && echo hub; "
                      "test -e $UMOCKDEV_DIR/dev/bus/usb/001/002 && echo node; "
                      "test -f $USB_PRINTER_SIM_STATE_DIR/state.json && echo state'"});
    QCOMPARE(r.exitCode, 0);
    const QList<QByteArray> lines = r.out.trimmed().split('\n');
    // Each check echoes only on success, so exactly four lines means the preload is set and the
    // hub directory, device node and state file all exist.
    QCOMPARE(lines.size(), 4);
    // Checked with startsWith, so anything may follow the library's name.
    QVERIFY(lines.at(0).startsWith("libumockdev-preload.so.0"));
    QCOMPARE(lines.at(1), QByteArray("hub"));
    QCOMPARE(lines.at(2), QByteArray("node"));
    QCOMPARE(lines.at(3), QByteArray("state"));
}

void TestUsbSim::stateFileInGivenFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const Run r = runSimulator({"--config", USBSIM_CONFIG, "--state-dir", dir.path(), "--", "true"});
    QCOMPARE(r.exitCode, 0);
    QFile file(dir.filePath("state.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray devices = QJsonDocument::fromJson(file.readAll()).array();
    // 16 is the number of devices the state file must hold for USBSIM_CONFIG, the first being
    // SN-A001 and present.
    QCOMPARE(devices.size(), 16);
    QCOMPARE(devices.first().toObject().value("serial").toString(), QStringLiteral("SN-A001"));
    QCOMPARE(devices.first().toObject().value("present").toBool(), true);
}

QTEST_GUILESS_MAIN(TestUsbSim)
#include "tst_usbsim.moc"
