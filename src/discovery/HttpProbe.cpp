/*
 * Sends one plain HTTP GET and waits for it in a local event loop, bounded by a single-shot
 * deadline and a byte cap on the body. The readyRead handler copies at most MaxBodyBytes and
 * aborts once the cap is reached. The deadline's handler aborts the reply and marks the outcome as
 * timed out. After the loop, one final read drains what is left, and the outcome's error text is
 * chosen, with the deadline taking precedence.
 */
#include "HttpProbe.h"

#include <QDebug>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

HttpProbe::Outcome HttpProbe::probe(const QString& address, int timeoutMs, quint16 port)
{
    Outcome outcome;
    QNetworkAccessManager manager;
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address);
    url.setPort(port);
    QNetworkRequest request(url);
    // The transfer time-out only sees silence; the timer below bounds the whole exchange.
    request.setTransferTimeout(timeoutMs);
    // Declared after the manager, so the reply is destroyed before the manager that created it.
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Qt buffers no more than this before we read it.
    reply->setReadBufferSize(MaxBodyBytes);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // Reads only the room left under the cap. Reaching the cap before the reply has finished marks
    // the outcome truncated and aborts, which ends the loop through the finished signal.
    const auto readCapped = [&] {
        const qint64 room = MaxBodyBytes - outcome.body.size();
        if (room > 0)
            outcome.body += reply->read(room);
        if (outcome.body.size() >= MaxBodyBytes && !reply->isFinished()) {
            outcome.truncated = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, readCapped);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        outcome.timedOut = true;
        reply->abort();
    });
    // A reply that has already finished, such as one that failed at once, skips the loop and the
    // deadline.
    if (!reply->isFinished()) {
        deadline.start(timeoutMs);
        loop.exec();
    }
    // Picks up data that arrived together with the finished signal; after an abort nothing more is
    // read.
    if (!outcome.truncated && !outcome.timedOut)
        readCapped();
    // Data still buffered beyond a full body means the device sent more than the cap.
    if (outcome.body.size() >= MaxBodyBytes && reply->bytesAvailable() > 0)
        outcome.truncated = true;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // An invalid attribute converts to 0, as happens when no HTTP answer came.
    outcome.statusCode = status.toInt();
    qDebug() << "Status code:" << status;
    if (outcome.timedOut) {
        outcome.error = QStringLiteral("no complete answer within %1 ms").arg(timeoutMs);
        qDebug() << "Error:" << outcome.error;
    } else if (reply->error() != QNetworkReply::NoError && !outcome.truncated) {
        outcome.error = reply->errorString();
        qDebug() << "Error:" << outcome.error;
    } else {
        // What a device sends may be anything: logged only in part.
        const QString text = QString::fromUtf8(outcome.body);
        qDebug() << "Response:" << text.left(MaxLoggedCharacters);
    }
    return outcome;
}
