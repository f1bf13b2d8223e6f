// Owns the printers and the SNMP front end, prints the event lines on
// standard output and keeps the state file current.
#pragma once

#include "SimConfig.h"
#include "SimPrinter.h"

#include <QObject>
#include <QTimer>

namespace psim {

class SnmpFrontEnd;

class Simulator : public QObject
{
    Q_OBJECT
public:
    explicit Simulator(QObject* parent = nullptr);
    ~Simulator() override;

    // Starts every printer; false with a reason.
    bool start(const SimConfig& config, const QString& stateDir, QString* error);
    void stop();

    QString stateFilePath() const { return m_stateFile; }
    QStringList broadcastAddresses() const;
    int printerCount() const { return m_printers.size(); }

    // Writes the state file now (atomically). False with a reason.
    bool writeState(QString* error = nullptr);

private:
    void onImage(SimPrinter* printer, const ImageRecord& record);
    void onRestartBegan(SimPrinter* printer);
    void onRestartEnded(SimPrinter* printer);
    void scheduleWrite();

    QList<SimPrinter*> m_printers;
    SnmpFrontEnd* m_snmp = nullptr;
    QString m_stateFile;
    QTimer m_writeTimer;
};

// One line on standard output, flushed at once.
void printLine(const QString& line);

} // namespace psim
