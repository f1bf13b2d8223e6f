/*
 * Runs the whole simulation: one SimPrinter per configured printer, the single SNMP front end over
 * all of them, and a state.json file that mirrors every printer's state. Images and restarts
 * rewrite the file at once and print one event line; counter changes only arm a short timer, so a
 * burst of SNMP or HTTP requests leads to a single write. start opens the ports first and writes
 * the file last, and stop shuts the SNMP library down and flushes any write still pending.
 */
#include "Simulator.h"

#include "SnmpFrontEnd.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>

namespace psim {

namespace {
constexpr int kCounterWriteDelayMs = 200;
}

void printLine(const QString& line)
{
    // Writes UTF-8 bytes directly and flushes after each line, so a process reading the pipe sees
    // every event as it happens.
    const QByteArray bytes = line.toUtf8() + '\n';
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    fflush(stdout);
}

Simulator::Simulator(QObject* parent) : QObject(parent)
{
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(kCounterWriteDelayMs);
    connect(&m_writeTimer, &QTimer::timeout, this, [this]() { writeState(); });
}

Simulator::~Simulator()
{
    stop();
}

// The first printer that fails to start ends start at once with its reason; printers created
// before it remain children of this object.
bool Simulator::start(const SimConfig& config, const QString& stateDir, QString* error)
{
    QDir dir(stateDir);
    if (!dir.mkpath(QStringLiteral("."))) {
        *error = QStringLiteral("cannot create the state folder %1").arg(stateDir);
        return false;
    }
    m_stateFile = dir.absoluteFilePath(QStringLiteral("state.json"));

    for (const PrinterConfig& pc : config.printers) {
        auto* p = new SimPrinter(pc, this);
        connect(p, &SimPrinter::imageRecorded, this, &Simulator::onImage);
        connect(p, &SimPrinter::restartBegan, this, &Simulator::onRestartBegan);
        connect(p, &SimPrinter::restartEnded, this, &Simulator::onRestartEnded);
        connect(p, &SimPrinter::countersChanged, this, &Simulator::scheduleWrite);
        m_printers.append(p);
        if (!p->start(error))
            return false;
    }
    m_snmp = new SnmpFrontEnd(this);
    if (!m_snmp->start(m_printers, dir.absoluteFilePath(QStringLiteral("net-snmp")), error))
        return false;
    // The first state file is written only after all ports and the SNMP side are open, so its
    // presence follows a full start.
    return writeState(error);
}

void Simulator::stop()
{
    // The SNMP front end is shut down and deleted before the final write, and it is null
    // afterwards, so a second stop skips it.
    if (m_snmp) {
        m_snmp->shutdown();
        delete m_snmp;
        m_snmp = nullptr;
    }
    // A write still waiting on the timer is done now, so the file holds the last counters.
    if (m_writeTimer.isActive()) {
        m_writeTimer.stop();
        writeState();
    }
}

QStringList Simulator::broadcastAddresses() const
{
    return m_snmp ? m_snmp->broadcastAddresses() : QStringList();
}

void Simulator::scheduleWrite()
{
    // Arming only when idle keeps the first change's deadline: changes within the next 200 ms join
    // that write instead of postponing it.
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
}

bool Simulator::writeState(QString* error)
{
    // Any pending timed write is cancelled, since this write already covers it.
    m_writeTimer.stop();
    QJsonArray printers;
    // Every write rebuilds the whole file from the printers' current state.
    for (const SimPrinter* p : qAsConst(m_printers)) {
        QJsonArray images;
        for (const ImageRecord& r : p->images()) {
            images.append(QJsonObject{
                {QStringLiteral("length"), double(r.length)},
                {QStringLiteral("sha256"), QString::fromLatin1(r.sha256)},
                {QStringLiteral("complete"), r.complete},
                {QStringLiteral("peer"), r.peer},
                {QStringLiteral("time"), r.time.toString(Qt::ISODateWithMs)},
            });
        }
        printers.append(QJsonObject{
            {QStringLiteral("address"), p->addressText()},
            {QStringLiteral("serial"), p->config().serial},
            {QStringLiteral("model"), p->config().model},
            {QStringLiteral("version"), p->currentVersion()},
            {QStringLiteral("restarting"), p->restarting()},
            {QStringLiteral("restarts"), p->restarts()},
            {QStringLiteral("snmpRequests"), double(p->snmpRequests())},
            {QStringLiteral("httpRequests"), double(p->httpRequests())},
            {QStringLiteral("images"), images},
        });
    }
    const QJsonObject root{
        {QStringLiteral("pid"), double(QCoreApplication::applicationPid())},
        {QStringLiteral("printers"), printers},
    };
    // QSaveFile writes to a temporary file and replaces state.json only on commit, so a reader
    // never sees half a file.
    QSaveFile f(m_stateFile);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(m_stateFile, f.errorString());
        return false;
    }
    f.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
    if (!f.commit()) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(m_stateFile, f.errorString());
        return false;
    }
    return true;
}

void Simulator::onImage(SimPrinter* printer, const ImageRecord& record)
{
    // The file is written before the line is printed, so whoever reacts to the line finds the
    // image already in state.json.
    writeState();
    printLine(QStringLiteral("printer-sim: image %1 %2 %3 length=%4 sha256=%5 peer=%6")
                  .arg(printer->addressText(), printer->config().serial,
                       record.complete ? QStringLiteral("complete") : QStringLiteral("incomplete"))
                  .arg(record.length)
                  .arg(QString::fromLatin1(record.sha256), record.peer));
}

void Simulator::onRestartBegan(SimPrinter* printer)
{
    // Written before the line, so "restarting" is already true in the file when the begin line
    // appears.
    writeState();
    printLine(QStringLiteral("printer-sim: restart %1 %2 begin seconds=%3")
                  .arg(printer->addressText(), printer->config().serial)
                  .arg(printer->config().restartSeconds));
}

void Simulator::onRestartEnded(SimPrinter* printer)
{
    writeState();
    printLine(QStringLiteral("printer-sim: restart %1 %2 end version=%3")
                  .arg(printer->addressText(), printer->config().serial, printer->currentVersion()));
}

} // namespace psim
