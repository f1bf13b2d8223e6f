#pragma once

#include <QByteArray>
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
    // Read and sent at a time: small enough to stay in the processor's cache
    // on its way into the socket, which keeps a loopback or nearby printer
    // reading at full speed.
    static constexpr qint64 kPieceSize = 32768;
    static constexpr int kProgressPeriodMs = 1000;
    // How long a printer may keep the connection open once it has every byte.
    static constexpr qint64 kCloseWaitMs = 120000;
    static constexpr int kDefaultNoProgressMs = 60000;

    using Progress = std::function<void(int percent)>;
    // Fills data with length bytes of the image from offset; false when they
    // cannot be read. Called in order, once per piece.
    using Reader = std::function<bool(qint64 offset, char* data, qint64 length)>;

    TcpFirmwareSender(const QString& host, Progress progress, QObject* parent = nullptr);

    // The job fails when the printer acknowledges no new byte for this long.
    void setNoProgressLimitMs(int milliseconds) { m_noProgressLimitMs = milliseconds; }

    // 0 when the printer acknowledged every byte and closed the connection
    // (or kept it open past the close wait); -2 on no connection, a failed
    // write, a socket error, no progress within the limit, or a printer that
    // hung up before it had acknowledged every byte.
    // -2 as well when a piece of the image cannot be read.
    int send(const Reader& read, qint64 length);

private:
    enum class Ending
    {
        None,
        PrinterClosed,
        SocketError,
        ImageUnreadable,
        NoProgress,
        CloseWaitOver
    };

    int transfer();
    bool connectToPrinter(qintptr* link);
    Ending exchange();
    int result(Ending ending);
    void sendMore();
    bool readPiece();
    void readIncoming();
    void checkProgress();
    void end(Ending ending);
    qint64 acknowledged() const;

    QString m_host;
    Progress m_progress;
    int m_noProgressLimitMs = kDefaultNoProgressMs;
    QEventLoop m_eventLoop;
    Reader m_read;
    QByteArray m_piece;
    qint64 m_pieceStart = 0; // image offset of m_piece's first byte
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
