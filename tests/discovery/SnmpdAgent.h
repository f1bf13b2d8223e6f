/*
 * Starts snmpd in the foreground with a configuration and a pass script written to a temporary
 * folder, and stops it on destruction. Only the three-argument constructor does the work; the
 * others forward to it with default credentials. A failing QVERIFY returns from that constructor
 * early, leaving isReady() false.
 */
#pragma once

// Debian's snmpd set up as a printer on one loopback address: v1 and v2c
// communities, an SNMPv3 user with MD5/DES at authPriv, and the printer's
// private objects served by a `pass` script.

#include "DiscoveryTestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class SnmpdAgent
{
public:
    // These equal the Credentials defaults; the constructor reads only its Credentials argument.
    static constexpr const char* Community1 = "public";
    static constexpr const char* Community2 = "v2cviewer";
    static constexpr const char* User = "Snmpv3_user";
    static constexpr const char* AuthPass = "chwch4_fdkr_vvi_5294";
    static constexpr const char* PrivPass = "kyoqa4_bjqa_cnr_7803";

    using Credentials = DiscoveryTest::Credentials;

    // objects: dotted OID (no leading dot) → string value; OIDs under
    // 1.3.6.1.4.1.57319 and 1.3.6.1.2.1.25.3.2.1.3 can be served.
    SnmpdAgent(const QString& address, const QMap<QString, QByteArray>& objects)
        : SnmpdAgent(QStringList{address}, objects)
    {
    }
    // One agent answering on several addresses.
    SnmpdAgent(const QStringList& addresses, const QMap<QString, QByteArray>& objects)
        : SnmpdAgent(addresses, objects, Credentials())
    {
    }
    // addresses must not be empty: m_address is its first entry, while snmpd listens on all of
    // them.
    SnmpdAgent(const QStringList& addresses, const QMap<QString, QByteArray>& objects, const Credentials& credentials)
        : m_address(addresses.first())
    {
        QVERIFY(m_dir.isValid());
        const QString script = m_dir.filePath("pass.sh");
        QFile scriptFile(script);
        QVERIFY(scriptFile.open(QIODevice::WriteOnly));
        // Answers only GET (-g) by printing the OID, the type and the value. Keys get a leading
        // dot to match the OID snmpd passes. Other OIDs and requests print nothing.
        QByteArray text = "#!/bin/sh\n[ \"$1\" = \"-g\" ] || exit 0\ncase \"$2\" in\n";
        for (auto it = objects.cbegin(); it != objects.cend(); ++it)
            text += "." + it.key().toLatin1() + ") echo \"$2\"; echo string; echo '" + it.value() + "';;\n";
        text += "esac\n";
        scriptFile.write(text);
        scriptFile.close();
        scriptFile.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QString conf = m_dir.filePath("snmpd.conf");
        QFile confFile(conf);
        QVERIFY(confFile.open(QIODevice::WriteOnly));
        // Both communities are read-only from any source; the v3 user may read only at authPriv;
        // each pass line hands its subtree to the script.
        confFile.write("rocommunity " + credentials.community1 + " default\n" + "rocommunity " +
                       credentials.community2 + " default\n" + "createUser " + credentials.user + " MD5 \"" +
                       credentials.authPass + "\" DES \"" + credentials.privPass + "\"\n" + "rouser " +
                       credentials.user + " priv\n" + "pass .1.3.6.1.4.1.57319 " + script.toLatin1() + "\n" +
                       "pass .1.3.6.1.2.1.25.3.2.1.3 " + script.toLatin1() + "\n");
        confFile.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Keeps snmpd's persistent files inside the temporary folder; an empty MIBS loads no MIB
        // modules.
        env.insert("SNMP_PERSISTENT_DIR", m_dir.filePath("persist"));
        env.insert("MIBS", "");
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps snmpd a foreground child, -Lo logs to stdout where the banner is read, and -C
        // skips every config file but the one given.
        m_process->start("/usr/sbin/snmpd",
                         {"-f", "-Lo", "-C", "-c", conf, "-p", m_dir.filePath("snmpd.pid"), listenSpec(addresses)});
        QVERIFY(m_process->waitForStarted(5000));
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        // The test fails at once if snmpd exits, or after 10 s without the version banner.
        while (!output.contains("NET-SNMP version") && clock.elapsed() < 10000) {
            m_process->waitForReadyRead(200);
            output += m_process->readAll();
            QVERIFY2(m_process->state() == QProcess::Running, output.constData());
        }
        QVERIFY2(output.contains("NET-SNMP version"), output.constData());
        m_ready = true;
    }
    ~SnmpdAgent()
    {
        if (m_process && m_process->state() == QProcess::Running) {
            m_process->terminate();
            if (!m_process->waitForFinished(3000))
                m_process->kill();
            m_process->waitForFinished(1000);
        }
    }
    SnmpdAgent(const SnmpdAgent&) = delete;
    SnmpdAgent& operator=(const SnmpdAgent&) = delete;

    bool isReady() const { return m_ready; }
    QString address() const { return m_address; }

private:
    static QString listenSpec(const QStringList& addresses)
    {
        QStringList specs;
        for (const QString& address : addresses)
            specs.append("udp:" + address + ":161");
        return specs.join(',');
    }

    QString m_address;
    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_process;
    bool m_ready = false;
};
