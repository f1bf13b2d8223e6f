/*
 * Keeps one running copy per user. The constructor makes a single try for a lock file in the temp
 * folder, and the copy that gets it listens on a local socket whose name is built from the same
 * identifier and user tag. A later copy finds the lock taken and uses sendMessage to hand over one
 * line. The first copy answers with one acknowledgement byte and re-emits the line as
 * messageReceived, which setActivationWindow can tie to bringing a window to the front.
 */
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>
#include <QWidget>

namespace {
const char kAck = '\x06';

// Per-user: two users on one machine each run their own copy.
QString userTag()
{
    // The tag is the first 12 hex digits of the SHA-1 of the home folder path, so lock and socket
    // names differ between users but match for every start by one user.
    const QByteArray home = QDir::homePath().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(12));
}
} // namespace

SingleInstance::SingleInstance(const QString& identifier, QObject* parent)
    : QObject(parent), m_identifier(identifier),
      m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(identifier + "-" + userTag() + ".lock")))
{
    m_lock->setStaleLockTime(0);
    m_primary = m_lock->tryLock(0);
    if (m_primary)
        startListening();
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::serverName() const
{
    return m_identifier + "-" + userTag();
}

bool SingleInstance::isRunning() const
{
    return !m_primary;
}

void SingleInstance::startListening()
{
    m_server = new QLocalServer(this);
    // Only processes of the same user may connect to the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file left by a crashed run is stale.
    QLocalServer::removeServer(serverName());
    m_server->listen(serverName());
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::readMessage);
}

void SingleInstance::readMessage()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A message ends at '\n'. Until the whole line has arrived the handler returns and
            // waits for the next readyRead, and chopped(1) later drops that newline.
            if (!socket->canReadLine())
                return;
            const QString message = QString::fromUtf8(socket->readLine()).chopped(1);
            // The acknowledgement goes out before the signal is emitted, so the sender's wait does
            // not depend on how long the slots take.
            socket->write(&kAck, 1);
            socket->flush();
            qDebug() << "SingleInstance: message from another start:" << message;
            emit messageReceived(message);
        });
    }
}

bool SingleInstance::sendMessage(const QString& message, int timeoutMs)
{
    // The copy that holds the lock has nobody to send to, so the call returns false at once there.
    if (!isRunning())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    // The running copy may still be starting: keep trying until the deadline.
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(serverName());
        // Only a failed connection is retried, after a 50 ms pause. Once connected, a failed write
        // or a missing reply ends with false.
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(message.toUtf8() + '\n');
            if (socket.waitForBytesWritten(int(deadline.remainingTime())) &&
                socket.waitForReadyRead(int(deadline.remainingTime())))
                return socket.read(1) == QByteArray(1, kAck);
            return false;
        }
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::setActivationWindow(QWidget* window, bool activateOnMessage)
{
    m_window = window;
    if (activateOnMessage)
        connect(this, &SingleInstance::messageReceived, this, &SingleInstance::activateWindow, Qt::UniqueConnection);
}

void SingleInstance::activateWindow()
{
    if (!m_window)
        return;
    // Only the minimized flag is cleared, so a maximized or full-screen window keeps that state.
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
}
