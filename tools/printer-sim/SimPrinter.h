// One simulated network printer: its state, its raw TCP 9100 port that takes
// firmware images, its HTTP answer on port 80 and its restart after an image.
// The SNMP side lives in SnmpFrontEnd, which asks the printer for values.
#pragma once

#include "SimConfig.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QTcpServer;
class QTcpSocket;

namespace psim {

struct ImageRecord
{
    qint64 length = 0;
    QByteArray sha256; // hexadecimal, lower case
    bool complete = false;
    QString peer;
    QDateTime time;
};

class SimPrinter : public QObject
{
    Q_OBJECT
public:
    explicit SimPrinter(const PrinterConfig& config, QObject* parent = nullptr);

    const PrinterConfig& config() const { return m_config; }
    QString addressText() const { return m_addressText; }

    // Opens the TCP ports (unless the printer is silent). False with a reason.
    bool start(QString* error);

    // SNMP: false when the printer gives no answer at all right now.
    bool answersSnmp() const { return !m_config.silent && !m_restarting; }
    enum class ValueResult
    {
        Value,
        NoSuchName,
    };
    ValueResult snmpValue(SnmpObject object, QByteArray* value) const;
    bool hasObject(SnmpObject object) const;
    void countSnmpRequest();

    QString currentVersion() const { return m_version; }
    bool restarting() const { return m_restarting; }
    int restarts() const { return m_restarts; }
    qint64 snmpRequests() const { return m_snmpRequests; }
    qint64 httpRequests() const { return m_httpRequests; }
    const QList<ImageRecord>& images() const { return m_images; }

    // Called by an image connection.
    void recordImage(const ImageRecord& record);
    void beginRestart();

signals:
    void imageRecorded(psim::SimPrinter* printer, const psim::ImageRecord& record);
    void restartBegan(psim::SimPrinter* printer);
    void restartEnded(psim::SimPrinter* printer);
    void countersChanged();

private:
    void onImageConnection();
    void onHttpConnection();
    void endRestart();
    bool listen(QString* error);
    void stopListening();

    PrinterConfig m_config;
    QString m_addressText;
    QTcpServer* m_imageServer = nullptr;
    QTcpServer* m_httpServer = nullptr;
    QTimer m_restartTimer;
    QString m_version;
    bool m_afterRestart = false;
    bool m_restarting = false;
    int m_restarts = 0;
    qint64 m_snmpRequests = 0;
    qint64 m_httpRequests = 0;
    QList<ImageRecord> m_images;
};

// One connection on port 9100.
class ImageConnection : public QObject
{
    Q_OBJECT
public:
    ImageConnection(SimPrinter* printer, QTcpSocket* socket);

private:
    void onReadyRead();
    void onSlowTick();
    void onIdle();
    void onDisconnected();
    void consume(const QByteArray& data);
    void finishImage(bool complete);

    SimPrinter* m_printer;
    QTcpSocket* m_socket;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_length = 0;
    bool m_recorded = false;
    bool m_restartPending = false;
    QTimer m_idle;
    QTimer m_slowTick;
    int m_slowChunk = 0;
    bool m_stoppedReading = false;
    QString m_peer;
};

} // namespace psim
