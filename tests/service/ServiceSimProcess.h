/*
 * Runs the service simulator as a child process of a test, working out of one directory that holds
 * the generated firmware files, the catalogue and the state file. makeFirmware writes firmware
 * files there. start then writes the catalogue, launches the simulator under python3 and blocks
 * until its ready line gives the base URL and CA path, which stay empty until a start succeeds.
 * state() and requests() re-read the state file on every call, so they show what the simulator has
 * recorded up to that moment. The destructor stops a simulator that is still running.
 */
#pragma once

// tools/service-sim as a process of the test: a catalogue written by the
// test, the ready line read, the state file parsed on demand.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

class ServiceSimProcess
{
public:
    explicit ServiceSimProcess(const QString& workDir) : m_dir(workDir) {}
    ~ServiceSimProcess() { stop(); }

    // A firmware file of `size` pseudo-random bytes; returns its MD5.
    QString makeFirmware(const QString& name, qint64 size, quint32 seed)
    {
        QFile file(m_dir + "/" + name);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        QCryptographicHash md5(QCryptographicHash::Md5);
        QByteArray block(64 * 1024, '\0');
        // The same seed always gives the same bytes: each byte is bits 16 to 23 of a state stepped
        // by a fixed multiply-and-add. The returned MD5 covers exactly the bytes written, and an
        // empty string means the file could not be opened.
        quint32 x = seed * 2654435761u + 1;
        for (qint64 done = 0; done < size; done += block.size()) {
            for (int i = 0; i < block.size(); ++i) {
                x = x * 1103515245u + 12345u;
                block[i] = char(x >> 16);
            }
            // The last block is cut to what remains: a size of 5000 comes out as a single
            // 5000-byte part, and a size of 0 writes nothing.
            const QByteArray part = block.left(int(qMin<qint64>(block.size(), size - done)));
            file.write(part);
            md5.addData(part);
        }
        return QString::fromLatin1(md5.result().toHex());
    }

    // entries: serial number → {latestVersion, file, token, notes, faults}.
    bool start(const QString& listen, const QJsonObject& printers, const QStringList& extraArgs = {})
    {
        QFile catalogue(m_dir + "/catalogue.json");
        if (!catalogue.open(QIODevice::WriteOnly))
            return false;
        catalogue.write(QJsonDocument(QJsonObject{{"printers", printers}}).toJson());
        catalogue.close();
        m_process.setProgram("/usr/bin/python3");
        m_process.setArguments(QStringList{TIVORA_BINARY_DIR "/tools/bin/service-sim", "--listen", listen,
                                           "--catalogue", catalogue.fileName(), "--state", statePath(), "--cert-dir",
                                           m_dir + "/certs"} +
                               extraArgs);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Waits up to 15 s for each burst of output until a whole line is there. The second word
        // must be "ready", the third is taken as the base URL, and the fourth, minus its first
        // three characters, as the CA path.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(15000))
                return false;
        }
        const QStringList words = QString::fromUtf8(m_process.readLine()).trimmed().split(' ');
        if (words.size() < 4 || words.at(1) != "ready")
            return false;
        m_baseUrl = words.at(2);
        m_caPath = words.at(3).mid(3);
        return true;
    }

    void stop()
    {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        // A simulator that does not end within 5 s of terminate is killed.
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }

    QString baseUrl() const { return m_baseUrl; }
    QString caPath() const { return m_caPath; }
    QString statePath() const { return m_dir + "/state.json"; }

    QJsonObject state() const
    {
        QFile file(statePath());
        if (!file.open(QIODevice::ReadOnly))
            return QJsonObject();
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    // Requests of one endpoint ("getLatestVersion", …) the service saw.
    QJsonArray requests(const QString& endpoint) const
    {
        QJsonArray matching;
        for (const QJsonValue& request : state().value("requests").toArray()) {
            if (request.toObject().value("endpoint").toString() == endpoint)
                matching.append(request);
        }
        return matching;
    }

private:
    QString m_dir;
    QProcess m_process;
    QString m_baseUrl;
    QString m_caPath;
};
