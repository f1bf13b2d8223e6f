#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>

class QTcpSocket;

// Streams a firmware image to the printer's raw port, half-closes after the
// last byte and waits for the printer to close the connection.
class TcpFirmwareSender : public QObject
{
    Q_OBJECT
public:
    static constexpr quint16 kPort = 9100;
    static constexpr int kConnectTimeoutMs = 30000;
    static constexpr qint64 kChunkSize = 1048576;
    static constexpr int kProgressPeriodMs = 1000;
    // How long a printer may keep the connection open once every byte has left.
    static constexpr qint64 kCloseWaitMs = 120000;

    using Progress = std::function<void(int percent)>;
    // False once the image's bytes may no longer be the ones that were checked.
    using SourceCheck = std::function<bool()>;

    TcpFirmwareSender(const QString& host, Progress progress, QObject* parent = nullptr);

    // Asked after every chunk handed to the socket; a false answer ends the
    // transfer with a reset, so that the printer never sees a clean end.
    void setSourceCheck(SourceCheck check) { m_sourceCheck = std::move(check); }

    // 0 when every byte left and the printer closed the connection (or kept
    // it open past the close wait); -2 on no connection, a failed write, a
    // socket error, or a printer that hung up before it had every byte.
    int send(const char* image, qint64 length);

private:
    enum class Ending
    {
        PrinterClosed,
        SocketError,
        CloseWaitOver
    };

    // Keeps a few chunks queued in the socket instead of the whole image.
    void feed();
    bool sourceStillValid();
    void onBytesWritten(qint64 bytes);
    // Once every byte has left: starts the close wait and half-closes.
    void noteLastByteLeft();
    Ending waitForPrinter();
    qint64 bytesUnsent() const { return m_length - m_sent; }

    QString m_host;
    Progress m_progress;
    SourceCheck m_sourceCheck;
    QEventLoop m_eventLoop;
    QTcpSocket* m_socket = nullptr;
    const char* m_image = nullptr;
    qint64 m_length = 0;
    qint64 m_handed = 0;
    qint64 m_sent = 0;
    bool m_writeFailed = false;
    bool m_sourceChanged = false;
    QElapsedTimer m_lastByteLeft;
};
