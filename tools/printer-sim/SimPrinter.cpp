/*
 * Simulates one network printer over TCP. A server on port 9100 hands each accepted socket to an
 * ImageConnection, which counts and hashes the image bytes under the configured read limits and
 * reports one ImageRecord back to the printer. A server on port 80 answers one HTTP request per
 * connection with a small page. A complete image normally leads to beginRestart, which closes both
 * servers, and then to endRestart, which marks the printer as restarted, may switch its version
 * and listens again. SNMP values are built on demand from the config and the current version, and
 * counter changes are announced through signals.
 */
#include "SimPrinter.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

#include <sys/socket.h>

namespace psim {

namespace {
// Port on which images arrive; every accepted connection here becomes one ImageConnection.
constexpr quint16 kImagePort = 9100;
constexpr quint16 kHttpPort = 80;
// Period of the slow reader's timer; the chunk per tick is bytesPerSecond * kSlowTickMs / 1000, so
// 2000 bytes per second reads 100 bytes each tick.
constexpr int kSlowTickMs = 50;
// What the printer takes from the network at a time, as a printer's own
// receive buffer would: without a bound the socket class reads whatever has
// queued up, and the memory it then asks for per read slows this printer
// down for fast senders only.
constexpr qint64 kReceiveBufferSize = 65536;
// How long an HTTP client may take to finish its request headers before the answer is sent anyway.
constexpr int kHttpRequestWaitMs = 2000;
// Kernel receive buffer requested on the listening image socket in slow-reader mode.
constexpr int kSlowReceiveBuffer = 4096;
} // namespace

// The address text is taken once from the config, and m_version starts as the configured version,
// which endRestart may later replace.
SimPrinter::SimPrinter(const PrinterConfig& config, QObject* parent)
    : QObject(parent), m_config(config), m_addressText(config.address.toString()), m_version(config.version)
{
    // Single-shot, so each beginRestart arms exactly one timeout and that timeout ends the
    // restart.
    m_restartTimer.setSingleShot(true);
    connect(&m_restartTimer, &QTimer::timeout, this, &SimPrinter::endRestart);
}

// A silent printer opens no ports and still reports success; answersSnmp also stays false for it,
// so it exists only in the state file.
bool SimPrinter::start(QString* error)
{
    if (m_config.silent)
        return true;
    return listen(error);
}

// Both servers are created on the first call and reused after every restart. Only a server that is
// not already listening is opened, so a later call after a partial failure retries just the
// missing port.
bool SimPrinter::listen(QString* error)
{
    if (!m_imageServer) {
        m_imageServer = new QTcpServer(this);
        connect(m_imageServer, &QTcpServer::newConnection, this, &SimPrinter::onImageConnection);
    }
    if (!m_httpServer) {
        m_httpServer = new QTcpServer(this);
        connect(m_httpServer, &QTcpServer::newConnection, this, &SimPrinter::onHttpConnection);
    }
    if (!m_imageServer->isListening()) {
        if (!m_imageServer->listen(m_config.address, kImagePort)) {
            *error = QStringLiteral("cannot listen on %1:%2: %3")
                         .arg(m_addressText)
                         .arg(kImagePort)
                         .arg(m_imageServer->errorString());
            return false;
        }
        if (m_config.slowReaderBytesPerSecond > 0) {
            // Accepted connections inherit a small receive buffer, so that a
            // sender feels the slow reader after a few kilobytes.
            const int size = kSlowReceiveBuffer;
            ::setsockopt(int(m_imageServer->socketDescriptor()), SOL_SOCKET, SO_RCVBUF, &size, sizeof(size));
        }
    }
    // The image port is opened first, so when this bind fails false is returned while port 9100
    // stays listening.
    if (!m_httpServer->isListening() && !m_httpServer->listen(m_config.address, kHttpPort)) {
        *error = QStringLiteral("cannot listen on %1:%2: %3")
                     .arg(m_addressText)
                     .arg(kHttpPort)
                     .arg(m_httpServer->errorString());
        return false;
    }
    return true;
}

// close() only stops accepting; connections already accepted are separate sockets and carry on, so
// an image in progress is not cut by a restart.
void SimPrinter::stopListening()
{
    if (m_imageServer)
        m_imageServer->close();
    if (m_httpServer)
        m_httpServer->close();
}

// Only ExtraInfo can be absent, and only when the config has none; every other object always
// exists here.
bool SimPrinter::hasObject(SnmpObject object) const
{
    return object != SnmpObject::ExtraInfo || m_config.hasExtraInfo;
}

// Gives NoSuchName for objects listed in noSuchName or absent per hasObject, leaving *value
// untouched; otherwise fills *value and gives Value.
SimPrinter::ValueResult SimPrinter::snmpValue(SnmpObject object, QByteArray* value) const
{
    if (m_config.noSuchName.contains(object) || !hasObject(object))
        return ValueResult::NoSuchName;
    switch (object) {
    case SnmpObject::Description:
        *value = m_config.description.toUtf8();
        break;
    case SnmpObject::Serial:
        *value = m_config.serial.toUtf8();
        break;
    case SnmpObject::Model:
        *value = (m_config.unsupportedModel ? m_config.unsupportedModelName : m_config.model).toUtf8();
        break;
    case SnmpObject::ExtraInfo:
        *value = m_config.extraInfo.toUtf8();
        break;
    case SnmpObject::Version:
        *value = m_version.toUtf8();
        break;
    // The status block is built with m_afterRestart, so it reads differently once the first
    // restart has ended.
    case SnmpObject::Status:
        *value = m_config.statusBlock(m_afterRestart);
        break;
    }
    // Padding only lengthens: with longValueLength 300 and a 12-byte serial, 288 '#' bytes are
    // appended, while a value of 300 bytes or more is left as it is.
    if (m_config.longValue && object == m_config.longValueObject && value->size() < m_config.longValueLength) {
        // Texts are padded with '#', the status block with zero bytes, so
        // that its first bytes keep their meaning.
        const char pad = object == SnmpObject::Status ? '\0' : '#';
        value->append(QByteArray(m_config.longValueLength - value->size(), pad));
    }
    return ValueResult::Value;
}

void SimPrinter::countSnmpRequest()
{
    // One countersChanged per counted request; the Simulator merges bursts of these into one state
    // write.
    ++m_snmpRequests;
    emit countersChanged();
}

void SimPrinter::recordImage(const ImageRecord& record)
{
    // Records accumulate for the whole run in arrival order, including incomplete ones.
    m_images.append(record);
    emit imageRecorded(this, record);
}

void SimPrinter::beginRestart()
{
    // A second call during a running restart is ignored, so the count rises once per restart and
    // the timer is not re-armed.
    if (m_restarting)
        return;
    m_restarting = true;
    ++m_restarts;
    // From here new TCP connections are refused, and answersSnmp reports false until endRestart.
    stopListening();
    emit restartBegan(this);
    // restartSeconds is whole seconds; 5 arms the timer for 5000 ms.
    m_restartTimer.start(m_config.restartSeconds * 1000);
}

// Runs from the restart timer. m_afterRestart stays true from now on, and the version becomes
// newVersion unless oldVersionAfterRestart keeps the old one.
void SimPrinter::endRestart()
{
    m_restarting = false;
    m_afterRestart = true;
    if (!m_config.oldVersionAfterRestart)
        m_version = m_config.newVersion;
    // A failure to listen again is only logged; restartEnded is emitted either way, so the printer
    // then stays without TCP ports.
    if (!m_config.silent) {
        QString error;
        if (!listen(&error))
            qWarning("printer-sim: %s", qPrintable(error));
    }
    emit restartEnded(this);
}

void SimPrinter::onImageConnection()
{
    // ImageConnection is parented to this printer and deletes itself when done, so no pointer to
    // it is kept here.
    while (QTcpSocket* socket = m_imageServer->nextPendingConnection())
        new ImageConnection(this, socket);
}

void SimPrinter::onHttpConnection()
{
    // Each socket gets its own buffer, timer and answered flag, shared between the read handler
    // and the timeout, so whichever fires first answers and the other then does nothing.
    while (QTcpSocket* socket = m_httpServer->nextPendingConnection()) {
        // Parented to the printer until deleteLater runs on disconnect.
        socket->setParent(this);
        auto buffer = std::make_shared<QByteArray>();
        // The timer is a child of the socket, so it is destroyed with the socket and cannot fire
        // an answer after it.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        auto answered = std::make_shared<bool>(false);
        auto answer = [this, socket, answered]() {
            if (*answered)
                return;
            *answered = true;
            // Counted when answering, so a client that times out before ending its headers is
            // still counted once.
            ++m_httpRequests;
            emit countersChanged();
            QByteArray body;
            // A configured body replaces the generated page; otherwise the page shows model,
            // serial and current version, each HTML-escaped.
            if (!m_config.httpBody.isEmpty()) {
                body = m_config.httpBody.toUtf8();
            } else {
                const QString model =
                    (m_config.unsupportedModel ? m_config.unsupportedModelName : m_config.model).toHtmlEscaped();
                body = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1>"
                                      "<p>Serial number: %2</p><p>Firmware version: %3</p></body></html>\n")
                           .arg(model, m_config.serial.toHtmlEscaped(), m_version.toHtmlEscaped())
                           .toUtf8();
            }
            // Any status other than 200 gets the reason phrase "Status".
            const QByteArray reason =
                m_config.httpStatus == 200 ? QByteArrayLiteral("OK") : QByteArrayLiteral("Status");
            // Content-Length is the size of the UTF-8 body in bytes, and Connection: close matches
            // the disconnect that follows at once.
            QByteArray head =
                "HTTP/1.1 " + QByteArray::number(m_config.httpStatus) + ' ' + reason +
                "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + QByteArray::number(body.size()) +
                "\r\nConnection: close\r\n\r\n";
            socket->write(head + body);
            socket->disconnectFromHost();
        };
        // The request is taken as complete at a blank line, with CRLF or bare LF, or after more
        // than 65536 bytes; its content is never parsed.
        connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, answer]() {
            buffer->append(socket->readAll());
            if (buffer->contains("\r\n\r\n") || buffer->contains("\n\n") || buffer->size() > 65536)
                answer();
        });
        connect(timer, &QTimer::timeout, socket, answer);
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        timer->start(kHttpRequestWaitMs);
    }
}

// ---------------------------------------------------------------------------

ImageConnection::ImageConnection(SimPrinter* printer, QTcpSocket* socket)
    : QObject(printer), m_printer(printer), m_socket(socket)
{
    // The socket moves from the printer to this connection and is destroyed with it.
    socket->setParent(this);
    // Kept as address:port text for the ImageRecord, since the peer may be unknown once
    // disconnected.
    m_peer = socket->peerAddress().toString() + QLatin1Char(':') + QString::number(socket->peerPort());
    const PrinterConfig& c = printer->config();
    m_idle.setSingleShot(true);
    // The idle timer marks the image complete after imageIdleMs without new bytes; consume
    // restarts it on every accepted chunk.
    m_idle.setInterval(c.imageIdleMs);
    connect(&m_idle, &QTimer::timeout, this, &ImageConnection::onIdle);
    connect(socket, &QTcpSocket::readyRead, this, &ImageConnection::onReadyRead);
    connect(socket, &QTcpSocket::disconnected, this, &ImageConnection::onDisconnected);
    socket->setReadBufferSize(kReceiveBufferSize);
    if (c.slowReaderBytesPerSecond > 0) {
        // With 2000 bytes per second the chunk is 100 bytes; below 20 bytes per second the product
        // rounds to 0 and qMax raises it to 1.
        m_slowChunk = qMax(1, c.slowReaderBytesPerSecond * kSlowTickMs / 1000);
        // Keep both the kernel's and Qt's buffers small so that the sender
        // feels the slow reader at once.
        socket->setReadBufferSize(m_slowChunk);
        m_slowTick.setInterval(kSlowTickMs);
        connect(&m_slowTick, &QTimer::timeout, this, &ImageConnection::onSlowTick);
        m_slowTick.start();
    }
    // A limit of 0 or more turns on stop-reading mode; a negative value turns it off.
    if (c.stopReadingAfterBytes >= 0) {
        // Small buffers on this side, so that what the printer does not read
        // stays unacknowledged at the sender.
        socket->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 65536);
        // The read buffer is the limit clamped to 1..65536: a limit of 1000 gives 1000, 0 gives 1,
        // 200000 gives 65536.
        socket->setReadBufferSize(qMax<qint64>(1, qMin<qint64>(c.stopReadingAfterBytes, 65536)));
    }
    // closeAfterBytes 0 records an empty, incomplete image and aborts before any byte is read.
    if (c.closeAfterBytes == 0) {
        finishImage(false);
        return;
    }
    // Bytes may already be buffered before readyRead was connected above; the queued call reads
    // them once the constructor has returned.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &ImageConnection::onReadyRead, Qt::QueuedConnection);
}

void ImageConnection::onReadyRead()
{
    // In slow mode readyRead does nothing, so the data waits in the small buffers until
    // onSlowTick.
    if (m_slowChunk > 0)
        return; // the tick reads
    const qint64 stopAfter = m_printer->config().stopReadingAfterBytes;
    if (stopAfter < 0) {
        consume(m_socket->readAll());
        return;
    }
    // Reads up to the limit, then never again: the socket's buffers fill and
    // the sender is held with the rest unacknowledged.
    if (m_length < stopAfter)
        consume(m_socket->read(stopAfter - m_length));
    // Stopping the idle timer keeps onIdle from ever recording this image; only onDisconnected
    // records it, as incomplete.
    if (m_length >= stopAfter && !m_stoppedReading) {
        m_stoppedReading = true;
        m_idle.stop();
    }
}

void ImageConnection::onSlowTick()
{
    // At most one chunk per tick, which sets the rate the sender sees.
    if (m_socket->bytesAvailable() > 0)
        consume(m_socket->read(m_slowChunk));
}

void ImageConnection::consume(const QByteArray& data)
{
    // Hashes and counts data up to closeAfterBytes and records the image when that limit is
    // reached.
    if (data.isEmpty())
        return;
    // Both flags mean the image is settled, so nothing more may change its length or hash.
    if (m_recorded || m_stoppedReading)
        return; // bytes after a recorded image (never-close mode) or past the read limit are dropped
    const qint64 limit = m_printer->config().closeAfterBytes;
    QByteArray part = data;
    // Example: limit 1000, 900 counted, 300 arriving: the part is cut to 100, the length reaches
    // 1000 and the image is recorded as incomplete.
    if (limit >= 0 && m_length + part.size() >= limit)
        part.truncate(int(limit - m_length));
    m_hash.addData(part);
    m_length += part.size();
    if (limit >= 0 && m_length >= limit) {
        finishImage(false);
        return;
    }
    m_idle.start();
}

// m_recorded set here makes consume drop later bytes and keeps onIdle and onDisconnected from
// recording this connection a second time.
void ImageConnection::finishImage(bool complete)
{
    m_idle.stop();
    m_recorded = true;
    ImageRecord record;
    record.length = m_length;
    // The hash is final here, as nothing is fed to it after m_recorded is set.
    record.sha256 = m_hash.result().toHex();
    record.complete = complete;
    record.peer = m_peer;
    record.time = QDateTime::currentDateTimeUtc();
    m_printer->recordImage(record);
    if (!complete) {
        // Close-after-N: drop the connection at once; the printer keeps its
        // firmware and does not restart.
        m_slowTick.stop();
        m_socket->abort();
        deleteLater();
        return;
    }
    // The record is already stored; only the restart is postponed.
    if (m_printer->config().neverClose) {
        // Keep the connection open; the restart follows when the peer closes.
        m_restartPending = true;
        return;
    }
    m_slowTick.stop();
    // A complete image closes gracefully, and the restart begins at once; onDisconnected then
    // deletes this object.
    m_socket->disconnectFromHost();
    m_printer->beginRestart();
}

void ImageConnection::onIdle()
{
    // Only a non-empty image that is still being read counts; a connection that sent nothing stays
    // open.
    if (!m_recorded && m_length > 0 && !m_stoppedReading)
        finishImage(true);
}

void ImageConnection::onDisconnected()
{
    // The sender gave up while held at the read limit, so the image is incomplete.
    if (!m_recorded && m_stoppedReading) {
        // This printer never read the whole image.
        finishImage(false);
        return;
    }
    if (!m_recorded) {
        // The peer closed first: what it sent is the image.
        consume(m_socket->readAll());
        if (!m_recorded && m_length > 0)
            finishImage(true);
    }
    // In never-close mode the restart waits for this point.
    if (m_restartPending)
        m_printer->beginRestart();
    m_slowTick.stop();
    m_idle.stop();
    deleteLater();
}

} // namespace psim
