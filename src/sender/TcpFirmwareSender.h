#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class QSocketNotifier;

// Streams a firmware image to the printer's raw port, half-closes after the
// last byte and waits for the printer to close the connection. Progress and
// the result follow the bytes the printer acknowledged.
class TcpFirmwareSender : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 9100;
    static constexpr int kConnectTimeoutMs = 30000;
    static constexpr qint64 kChunkSize = 1048576;
    static constexpr int kProgressPeriodMs = 1000;
    // How long a printer may keep the connection open once it has every byte.
    static constexpr qint64 kCloseWaitMs = 120000;
    static constexpr int kDefaultNoProgressMs = 60000;

    using Progress = std::function<void(int percent)>;

    TcpFirmwareSender(const QString& host, Progress progress, QObject* parent = nullptr);

    // The job fails when the printer acknowledges no new byte for this long.
    void setNoProgressLimitMs(int milliseconds) { m_noProgressLimitMs = milliseconds; }

    // 0 when the printer acknowledged every byte and closed the connection
    // (or kept it open past the close wait); -2 on no connection, a failed
    // write, a socket error, no progress within the limit, or a printer that
    // hung up before it had acknowledged every byte.
    int send(const char* image, qint64 length);
    // The same with the image read from an open file of this length.
    int sendFile(qintptr fileHandle, qint64 length);

private:
    enum class Ending
    {
        None,
        PrinterClosed,
        SocketError,
        NoProgress,
        CloseWaitOver
    };

    int transfer();
    bool connectToPrinter(qintptr* link);
    Ending exchange();
    int result(Ending ending);
    void sendMore();
    void readIncoming();
    void checkProgress();
    void end(Ending ending);
    qint64 acknowledged() const;

    QString m_host;
    Progress m_progress;
    int m_noProgressLimitMs = kDefaultNoProgressMs;
    QEventLoop m_eventLoop;
    const char* m_image = nullptr;
    qintptr m_file = -1;
    qint64 m_length = 0;
    qintptr m_link = -1;
    qint64 m_handed = 0;
    qint64 m_acknowledged = 0;
    bool m_halfClosed = false;
    Ending m_ending = Ending::None;
    QString m_error;
    QElapsedTimer m_sinceProgress;
    QElapsedTimer m_sinceLastByte;
    QSocketNotifier* m_writable = nullptr;
};
