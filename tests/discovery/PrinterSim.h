#pragma once

// tools/printer-sim as the discovery tests' network printers: started with a
// JSON configuration in a folder of its own, ready once it prints its ready
// line. Started from inside a network namespace it runs there too.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class PrinterSim
{
public:
    explicit PrinterSim(const QByteArray& config)
    {
        QFile file(m_dir.filePath("sim.json"));
        if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly))
            return;
        file.write(config);
        file.close();
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(TIVORA_BINARY_DIR "/tools/bin/printer-sim",
                        {"--config", file.fileName(), "--state-dir", m_dir.filePath("state")});
        while (!m_output.contains("printer-sim: ready") && m_process.waitForReadyRead(10000))
            m_output += m_process.readAllStandardOutput();
    }
    ~PrinterSim()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    PrinterSim(const PrinterSim&) = delete;
    PrinterSim& operator=(const PrinterSim&) = delete;

    bool isReady() const { return m_output.contains("printer-sim: ready"); }
    QByteArray output() const { return m_output; }

    // Requests the printer accepted (right community or v3 user), from the
    // state file: it follows the counters within 200 ms.
    int snmpRequests(const QString& address) const
    {
        QFile file(m_dir.filePath("state/state.json"));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QJsonArray printers = QJsonDocument::fromJson(file.readAll()).object().value("printers").toArray();
        for (const QJsonValue& printer : printers) {
            if (printer["address"].toString() == address)
                return printer["snmpRequests"].toInt();
        }
        return -1;
    }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_output;
};
