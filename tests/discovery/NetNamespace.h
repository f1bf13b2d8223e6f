#pragma once

// main() for a test that needs an interface with a broadcast address: the
// test starts itself again in a network namespace of its own (root only),
// where it sets up veth interfaces on a private test subnet. The namespace
// ends with the process, whatever the test's outcome.

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QVector>
#include <QtTest>

#include <unistd.h>

namespace NetNamespace {
inline void relaunchInNamespace(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet("TIVORA_TEST_NETNS") || getuid() != 0)
        return;
    qputenv("TIVORA_TEST_NETNS", "1");
    QVector<QByteArray> args = {"/usr/bin/unshare", "--net", "--",
                                QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteFilePath().toLocal8Bit()};
    for (int i = 1; i < argc; ++i)
        args.append(QByteArray(argv[i]));
    QVector<char*> raw;
    for (QByteArray& a : args)
        raw.append(a.data());
    raw.append(nullptr);
    execv(raw.first(), raw.data());
    qputenv("TIVORA_TEST_NETNS", QByteArray());
}

inline bool inNamespace()
{
    return qEnvironmentVariable("TIVORA_TEST_NETNS") == QLatin1String("1");
}

inline bool run(const QStringList& args)
{
    return QProcess::execute("/usr/sbin/ip", args) == 0;
}
} // namespace NetNamespace

#define NETNS_TEST_MAIN(TestObject)                                                                                    \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        NetNamespace::relaunchInNamespace(argc, argv);                                                                 \
        QCoreApplication app(argc, argv);                                                                              \
        TestObject tc;                                                                                                 \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
