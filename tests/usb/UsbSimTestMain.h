/*
 * Gives a QtTest program a main() that first calls relaunchUnderSimulator and only then builds the
 * QCoreApplication and runs the test object. When UMOCKDEV_DIR is unset, relaunchUnderSimulator
 * replaces the process with usb-printer-sim, passing it the config file, a "--" separator, the
 * test's own absolute path and the original arguments. Under the simulator that variable is set,
 * so the second run returns at once and goes on to execute the tests.
 */
#pragma once

// main() for a QtTest that needs the emulated USB printers: started outside
// the simulator, the test starts itself again under it.

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QVector>
#include <QtTest>

#include <cstdlib>
#include <unistd.h>

namespace UsbSim {
inline void relaunchUnderSimulator(int argc, char** argv, const char* configFile)
{
    if (qEnvironmentVariableIsSet("UMOCKDEV_DIR"))
        return;
    // umockdev's socket paths must fit in 108 bytes.
    if (qEnvironmentVariable("TMPDIR").size() > 40)
        qputenv("TMPDIR", "/tmp");
    QVector<QByteArray> args = {QByteArray(TIVORA_APP_DIR "/usb-printer-sim"), QByteArray("--config"),
                                QByteArray(configFile), QByteArray("--"),
                                QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toLocal8Bit()};
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    // The char pointers point into the QByteArrays held in args, so args must stay alive until
    // execv. The trailing nullptr ends the vector as execv requires.
    QVector<char*> raw;
    for (QByteArray& a : args)
        raw.append(a.data());
    raw.append(nullptr);
    execv(raw.first(), raw.data());
    // This line is reached only when execv returns, which happens only when it failed to start the
    // simulator.
    qFatal("cannot start %s", raw.first());
}
} // namespace UsbSim

// The relaunch happens before QCoreApplication exists, so the untouched argc/argv are the ones
// forwarded to the simulator.
#define USBSIM_TEST_MAIN(TestObject, configFile)                                                                       \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        UsbSim::relaunchUnderSimulator(argc, argv, configFile);                                                        \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
