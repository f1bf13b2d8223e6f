#include "TcpFirmwareSender.h"

#include "ProgressReporter.h"
#include "TcpLink.h"

#include <QDebug>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>

namespace {
// Sent per wake-up at most, so that the progress timer is not held off.
constexpr qint64 kBytesPerWakeUp = 16 * 1048576;
} // namespace

TcpFirmwareSender::TcpFirmwareSender(const QString& host, Progress progress, QObject* parent)
    : QObject(parent), m_host(host), m_progress(std::move(progress))
{
}

int TcpFirmwareSender::send(const Reader& read, qint64 length)
{
    m_read = read;
    m_length = length;
    m_piece.clear();
    m_pieceStart = 0;
    return transfer();
}

int TcpFirmwareSender::transfer()
{
    m_handed = 0;
    m_acknowledged = 0;
    m_ending = Ending::None;
    m_error.clear();
    m_sinceLastByte.invalidate();
    m_halfClosed = false;
    if (!connectToPrinter(&m_link))
        return -2;
    const int outcome = result(exchange());
    // A failed job resets the connection: the printer must not take a cut
    // image for a whole one.
    TcpLink::release(m_link, outcome != 0);
    m_link = -1;
    return outcome;
}

bool TcpFirmwareSender::connectToPrinter(qintptr* link)
{
    QTcpSocket socket;
    qDebug() << "proxyProxyType --------- " << socket.proxy().type();
    socket.setProxy(QNetworkProxy(QNetworkProxy::NoProxy, QString(), 0, QString(), QString()));

    // An address literal only: a name is never looked up.
    const QHostAddress address(m_host);
    if (!address.isNull())
        socket.connectToHost(address, kPort, QIODevice::ReadWrite);
    if (address.isNull() || !socket.waitForConnected(kConnectTimeoutMs)) {
        qDebug() << "Failed to disconnect: "
                 << (address.isNull() ? QStringLiteral("not an IP address: ") + m_host : socket.errorString());
        return false;
    }
    qDebug() << "Connected to server successfully!";
    // The data phase runs on a descriptor of our own: the socket class would
    // neither say what the printer acknowledged nor leave its close to us.
    *link = TcpLink::takeOver(socket.socketDescriptor());
    socket.abort();
    if (*link < 0) {
        qDebug() << "TCP write error: cannot take over the connection:" << TcpLink::lastError();
        return false;
    }
    // The system gives up on unacknowledged bytes a little after this job
    // would, so that a stalled printer is reported as such.
    if (!TcpLink::setUserTimeout(*link, m_noProgressLimitMs + 2 * kProgressPeriodMs))
        qDebug() << "TCP user time-out refused:" << TcpLink::lastError();
    return true;
}

TcpFirmwareSender::Ending TcpFirmwareSender::exchange()
{
    QSocketNotifier writable(m_link, QSocketNotifier::Write);
    QSocketNotifier readable(m_link, QSocketNotifier::Read);
    QTimer timer;
    m_writable = &writable;
    connect(&writable, &QSocketNotifier::activated, this, &TcpFirmwareSender::sendMore);
    connect(&readable, &QSocketNotifier::activated, this, &TcpFirmwareSender::readIncoming);
    connect(&timer, &QTimer::timeout, this, &TcpFirmwareSender::checkProgress);
    timer.start(kProgressPeriodMs);
    m_sinceProgress.start();
    // The system's buffer is filled first, so that the printer goes on taking
    // bytes while print.ini is rewritten.
    sendMore(); // an empty image has nothing to send and is half-closed at once
    m_progress(0);
    if (m_ending == Ending::None)
        m_eventLoop.exec();
    m_writable = nullptr;
    return m_ending;
}

void TcpFirmwareSender::sendMore()
{
    qint64 budget = kBytesPerWakeUp;
    while (m_handed < m_length && budget > 0) {
        if (m_handed == m_pieceStart + m_piece.size() && !readPiece())
            return;
        const qint64 inPiece = m_handed - m_pieceStart;
        const qint64 taken = TcpLink::sendMemory(m_link, m_piece.constData() + inPiece, m_piece.size() - inPiece);
        if (taken < 0) {
            qDebug() << "TCP write error:" << TcpLink::lastError();
            m_error = TcpLink::lastError();
            end(Ending::SocketError);
            return;
        }
        if (taken == 0)
            return; // the system's buffer is full: wait until it is writable
        m_handed += taken;
        budget -= taken;
    }
    if (m_handed < m_length || m_sinceLastByte.isValid())
        return;
    m_writable->setEnabled(false);
    m_sinceLastByte.start();
    // The raw port has no framing: without the end of the stream the printer
    // only ends the image after an idle time of its own.
    m_halfClosed = TcpLink::shutDownSending(m_link);
    if (!m_halfClosed)
        qDebug() << "TCP half-close refused; waiting for the printer to close:" << TcpLink::lastError();
}

bool TcpFirmwareSender::readPiece()
{
    const qint64 length = qMin(kPieceSize, m_length - m_handed);
    m_piece.resize(int(length));
    m_pieceStart = m_handed;
    if (m_read(m_pieceStart, m_piece.data(), length))
        return true;
    m_piece.clear();
    end(Ending::ImageUnreadable);
    return false;
}

void TcpFirmwareSender::readIncoming()
{
    switch (TcpLink::drainIncoming(m_link)) {
    case TcpLink::PeerState::Open:
        break;
    case TcpLink::PeerState::Closed:
        end(Ending::PrinterClosed);
        break;
    case TcpLink::PeerState::Failed:
        m_error = TcpLink::lastError();
        end(Ending::SocketError);
        break;
    }
}

qint64 TcpFirmwareSender::acknowledged() const
{
    qint64 waiting = TcpLink::unacknowledged(m_link);
    // Without the system's count, bytes handed over are all that is known.
    if (waiting < 0)
        return m_handed;
    // The end of the stream takes one place in the count until it is acknowledged.
    if (m_halfClosed)
        waiting = qMax<qint64>(0, waiting - 1);
    return qMax<qint64>(0, m_handed - waiting);
}

void TcpFirmwareSender::checkProgress()
{
    const qint64 now = acknowledged();
    if (now > m_acknowledged) {
        m_acknowledged = now;
        m_sinceProgress.restart();
    }
    m_progress(ProgressReporter::percentOf(m_acknowledged, m_length));
    qDebug() << "TCP waiting: acknowledged" << m_acknowledged << "of" << m_length << "bytes, handed over" << m_handed;
    if (m_acknowledged < m_length && m_sinceProgress.elapsed() >= m_noProgressLimitMs)
        end(Ending::NoProgress);
    else if (m_sinceLastByte.isValid() && m_sinceLastByte.elapsed() >= kCloseWaitMs)
        end(Ending::CloseWaitOver);
}

void TcpFirmwareSender::end(Ending ending)
{
    if (m_ending != Ending::None)
        return;
    m_ending = ending;
    m_eventLoop.quit();
}

int TcpFirmwareSender::result(Ending ending)
{
    m_acknowledged = qMax(m_acknowledged, acknowledged());
    const bool everyByteTaken = m_handed == m_length && m_acknowledged == m_length;
    switch (ending) {
    case Ending::PrinterClosed:
        if (everyByteTaken) {
            m_progress(100);
            qDebug() << "TCP transmit finished:"
                     << "the printer closed the connection after" << m_length << "bytes";
            return 0;
        }
        qDebug() << "TCP transmit incomplete: the printer closed the connection with" << m_acknowledged << "of"
                 << m_length << "bytes acknowledged";
        return -2;
    case Ending::CloseWaitOver:
        if (everyByteTaken) {
            m_progress(100);
            qDebug() << "TCP transmit finished: the printer kept the connection open for" << kCloseWaitMs
                     << "ms after the last byte";
            return 0;
        }
        qDebug() << "TCP transmit incomplete: after the close wait" << m_acknowledged << "of" << m_length
                 << "bytes are acknowledged";
        return -2;
    case Ending::NoProgress:
        qDebug() << "TCP transmit stalled: no progress for" << m_noProgressLimitMs << "ms," << m_acknowledged << "of"
                 << m_length << "bytes acknowledged";
        return -2;
    case Ending::ImageUnreadable:
        qDebug() << "TCP transmit failed: the image could not be read at byte" << m_pieceStart;
        return -2;
    case Ending::SocketError:
    case Ending::None:
        break;
    }
    qDebug() << "TCP transmit failed:" << m_error << "bytes acknowledged:" << m_acknowledged << "of" << m_length;
    return -2;
}
