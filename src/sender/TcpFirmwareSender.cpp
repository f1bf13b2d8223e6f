#include "TcpFirmwareSender.h"

#include "ProgressReporter.h"
#include "SendDirection.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {
// Queued in the socket at most; the rest waits in the image buffer.
constexpr qint64 kQueuedBytes = 4 * TcpFirmwareSender::kChunkSize;
} // namespace

TcpFirmwareSender::TcpFirmwareSender(const QString& host, Progress progress, QObject* parent)
    : QObject(parent), m_host(host), m_progress(std::move(progress))
{
}

int TcpFirmwareSender::send(const char* image, qint64 length)
{
    auto socket = std::make_unique<QTcpSocket>();
    m_socket = socket.get();
    m_image = image;
    m_length = length;
    m_handed = 0;
    m_sent = 0;
    m_writeFailed = false;
    m_sourceChanged = false;
    m_lastByteLeft.invalidate();

    qDebug() << "proxyProxyType --------- " << socket->proxy().type();
    socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0, QString(), QString()));

    // An address literal only: a name is never looked up.
    const QHostAddress address(m_host);
    if (!address.isNull())
        socket->connectToHost(address, kPort, QIODevice::ReadWrite);
    if (address.isNull() || !socket->waitForConnected(kConnectTimeoutMs)) {
        qDebug() << "Failed to disconnect: "
                 << (address.isNull() ? QStringLiteral("not an IP address: ") + m_host : socket->errorString());
        m_socket = nullptr;
        return -2;
    }
    qDebug() << "Connected to server successfully!";

    connect(socket.get(), &QTcpSocket::bytesWritten, this, &TcpFirmwareSender::onBytesWritten);
    connect(socket.get(), &QTcpSocket::disconnected, &m_eventLoop, &QEventLoop::quit);
    connect(socket.get(), &QAbstractSocket::errorOccurred, &m_eventLoop, &QEventLoop::quit);
    feed();
    noteLastByteLeft(); // an empty image has nothing to wait for

    int result = -2;
    if (m_writeFailed) {
        // logged by feed()
    } else {
        switch (waitForPrinter()) {
        case Ending::PrinterClosed:
            if (bytesUnsent() == 0) {
                m_progress(100);
                qDebug() << "TCP transmit finished:" << socket->error() << socket->errorString();
                result = 0;
            } else {
                qDebug() << "TCP transmit incomplete: the printer closed the connection with" << bytesUnsent() << "of"
                         << m_length << "bytes unsent";
            }
            break;
        case Ending::CloseWaitOver:
            m_progress(100);
            qDebug() << "TCP transmit finished: the printer kept the connection open for" << kCloseWaitMs
                     << "ms after the last byte";
            result = 0;
            break;
        case Ending::SocketError:
            qDebug() << "TCP transmit failed:" << socket->error() << socket->errorString()
                     << "bytes unsent:" << bytesUnsent();
            break;
        }
    }

    disconnect(socket.get(), nullptr, this, nullptr);
    disconnect(socket.get(), nullptr, &m_eventLoop, nullptr);
    if (m_sourceChanged)
        socket->abort();
    socket->disconnectFromHost();
    socket->close();
    m_socket = nullptr;
    return result;
}

void TcpFirmwareSender::feed()
{
    while (!m_writeFailed && m_handed < m_length && m_socket->bytesToWrite() < kQueuedBytes) {
        const qint64 chunk = qMin(kChunkSize, m_length - m_handed);
        if (m_socket->write(m_image + m_handed, chunk) == -1) {
            qDebug() << "TCP write error:" << m_socket->error() << m_socket->errorString();
            m_writeFailed = true;
            m_eventLoop.quit();
            return;
        }
        m_handed += chunk;
        if (!sourceStillValid())
            return;
    }
}

bool TcpFirmwareSender::sourceStillValid()
{
    if (!m_sourceCheck || m_sourceCheck())
        return true;
    qDebug() << "TCP transmit stopped: the firmware file changed after its digest was checked";
    m_sourceChanged = true;
    m_writeFailed = true;
    m_eventLoop.quit();
    return false;
}

void TcpFirmwareSender::onBytesWritten(qint64 bytes)
{
    // Counted as the socket hands bytes to the system: a printer that hangs
    // up early leaves this short even after the socket drops its buffer.
    m_sent += bytes;
    noteLastByteLeft();
    feed();
}

void TcpFirmwareSender::noteLastByteLeft()
{
    if (bytesUnsent() != 0 || m_lastByteLeft.isValid())
        return;
    m_lastByteLeft.start();
    // The raw port has no framing: without the end of the stream the printer
    // only ends the image after an idle time of its own.
    if (!SendDirection::shutDown(m_socket->socketDescriptor()))
        qDebug() << "TCP half-close refused; waiting for the printer to close";
}

TcpFirmwareSender::Ending TcpFirmwareSender::waitForPrinter()
{
    QTimer timer;
    connect(&timer, &QTimer::timeout, &m_eventLoop, &QEventLoop::quit);
    timer.start(kProgressPeriodMs);
    for (;;) {
        const int percent = ProgressReporter::percentOf(m_sent, m_length);
        // The system's buffer is filled first, so that the printer goes on
        // taking bytes while print.ini is rewritten.
        if (m_socket->state() == QAbstractSocket::ConnectedState && !m_writeFailed)
            m_socket->flush();
        m_progress(percent);
        if (m_socket->state() == QAbstractSocket::ConnectedState && !m_writeFailed)
            m_eventLoop.exec();
        if (m_writeFailed)
            return Ending::SocketError;
        // Qt reports UnknownSocketError while nothing went wrong.
        const QAbstractSocket::SocketError error = m_socket->error();
        if (error == QAbstractSocket::RemoteHostClosedError)
            return Ending::PrinterClosed;
        if (error != QAbstractSocket::UnknownSocketError)
            return Ending::SocketError;
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            return Ending::SocketError;
        if (!timer.isActive())
            timer.start(kProgressPeriodMs);
        qDebug() << "TCP waiting:" << error << m_socket->errorString() << "sent:" << m_sent << "of" << m_length;
        if (m_lastByteLeft.isValid() && m_lastByteLeft.elapsed() >= kCloseWaitMs)
            return Ending::CloseWaitOver;
    }
}
