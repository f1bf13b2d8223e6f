/*
 * Talks to the upgrade service for one printer at a time. postSigned builds each signed JSON POST,
 * and waitForReply blocks the caller in a local event loop until the reply finishes, is aborted or
 * is deleted. The finished handlers turn the body into a record through ServiceAnswerParser and
 * emit it. The token of a check answer feeds requestDownloadUrl, whose answer gives the URL and
 * MD5 that downloadFirmware fetches into a verified file. Once m_cancelled is set, nothing new is
 * sent and finished replies are dropped without a signal, while the three QPointer members let
 * abortPending reach whatever is still running.
 */
#include "PostRequestFW.h"

#include "AppConfig.h"
#include "ServiceAnswerParser.h"
#include "VerifiedDownloadFile.h"

#include <QDebug>
#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslSocket>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {
// Name of the dynamic property that holds, on each reply, the serial number it was signed for, so
// a handler reports that number rather than whatever setPrinterInfo set since.
const char* const kSnProperty = "tivoraSn";
// A failed answer is reported after this pause.
constexpr unsigned long kFailurePauseMs = 1000;
// 1 << 18 is 262144 bytes, the most the reply buffers before readyRead drains it into the file.
constexpr qint64 kDownloadReadBuffer = 1 << 18;

// The serial number travels in a header: a line break in it would end the
// header and let the printer's text add headers of its own.
bool fitsInHeader(const QString& text)
{
    // Refuses every code below 0x20 (tab, CR and LF among them) and DEL 0x7f; empty text passes,
    // since none_of over no characters is true.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString threadId()
{
    // The native thread handle is cast through quintptr because it may be a pointer; the number
    // only tags log lines.
    return QString::number(quintptr(QThread::currentThreadId()));
}

// Reads a finished check or address reply into record. A usable answer
// sets every field; a failure (network error, time-out, a body that is not
// a JSON object) is logged, paused over and leaves only code 0. unreachable
// tells whether no HTTP answer came at all.
template <typename Record>
void readAnswer(QNetworkReply* reply, Record& record, ServiceAnswerParser::Outcome (*parse)(const QByteArray&, Record&),
                const char* idLabel, bool& unreachable)
{
    // Reset first, so a usable answer always leaves unreachable false.
    unreachable = false;
    // A transport error skips parsing, and a NoError reply whose body is not a JSON object falls
    // through to the same failure path below.
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray body = reply->readAll();
        qDebug() << "POST Response:" << body;
        const auto outcome = parse(body, record);
        if (outcome == ServiceAnswerParser::Outcome::Usable) {
            qDebug() << idLabel << threadId();
            return;
        }
        // An array body only gets its own log line; it is still handled as a failure.
        if (outcome == ServiceAnswerParser::Outcome::JsonArray)
            qDebug() << "Response Array:" << body;
    }
    qDebug() << "POST Error:" << reply->errorString();
    qDebug() << "POST Error:" << reply->error();
    // A missing status attribute means no HTTP response arrived at all, as after a refused
    // connection or the time-out's abort; an HTTP 404 has a status and counts as reachable.
    unreachable = !reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // The one-second pause blocks the calling thread before the failure is emitted, so three
    // failures in a row cost at least three seconds.
    QThread::msleep(kFailurePauseMs);
    // Only code is reset, so the other fields may still hold an earlier answer's values; code 0 is
    // what marks the record as failed.
    record.code = 0;
}
} // namespace

// Delegates with settings read from AppConfig's print.ini; a missing file yields the built-in
// defaults.
PostRequestFW::PostRequestFW(QObject* parent)
    : PostRequestFW(ServiceSettings::read(AppConfig::instance().iniPath()), parent)
{
}

// The SSL configuration is built once here, so a CA file changed later is not picked up; the
// download file name stays relative until setDownloadFileName.
PostRequestFW::PostRequestFW(const ServiceSettings& settings, QObject* parent)
    : QObject(parent), m_settings(settings), m_manager(new QNetworkAccessManager(this)),
      m_sslConfiguration(settings.sslConfiguration()), m_downloadFile(QStringLiteral("downloaded_file.acl"))
{
    // Without this registration the reply records could not travel through queued connections to
    // another thread.
    registerServiceMetaTypes();
}

PostRequestFW::~PostRequestFW()
{
    // Set before aborting, because abort emits finished and the handlers must then return without
    // emitting from an object being destroyed.
    m_cancelled.storeRelease(1);
    abortPending();
}

void PostRequestFW::setPrinterInfo(const QJsonObject& printer)
{
    // Going through toVariant lets a numeric sn or version arrive as text; a missing key gives
    // empty text, which checkLatestVersion refuses.
    m_strPrinterSN = printer.value("sn").toVariant().toString();
    m_strPrinterOldFWVersion = printer.value("version").toVariant().toString();
}

QNetworkReply* PostRequestFW::postSigned(const QString& path, const RequestSigner::Parameters& parameters,
                                         const QJsonObject& body, const QString& sn, bool logVersion)
{
    // The signature covers these sorted query parameters, not the body; both carry the same
    // values, so their order here does not matter.
    const QString query = RequestSigner::query(parameters);
    const QString timestamp = RequestSigner::makeTimestamp();
    const QString nonce = RequestSigner::makeNonce(32);
    // A fresh timestamp and nonce per request go out as headers beside the signature, so the
    // service can recompute it from the headers and the query.
    const QString signature = RequestSigner::signature(query, sn, nonce, timestamp, m_settings.appSecret);

    QNetworkRequest request(QUrl(m_settings.baseUrl + path));
    request.setSslConfiguration(m_sslConfiguration);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setRawHeader("sn", sn.toUtf8());
    request.setRawHeader("encryptVersion", RequestSigner::kEncryptVersion);
    request.setRawHeader("nonce", nonce.toUtf8());
    request.setRawHeader("signature", signature.toUtf8());
    request.setRawHeader("timestamp", timestamp.toUtf8());
    request.setRawHeader("appkey", m_settings.appKey.toUtf8());

    if (logVersion)
        qDebug() << QSslSocket::sslLibraryBuildVersionString();
    qDebug() << "sn" << sn;
    if (logVersion)
        qDebug() << "old version" << m_strPrinterOldFWVersion;
    qDebug() << "nonce" << nonce;
    qDebug() << "signature" << signature;
    qDebug() << "timestamp" << timestamp;

    QNetworkReply* reply = m_manager->post(request, QJsonDocument(body).toJson(QJsonDocument::Indented));
    // Storing sn on the reply lets a later handler report the number this request signed, even if
    // setPrinterInfo changed it meanwhile.
    reply->setProperty(kSnProperty, sn);
    return reply;
}

void PostRequestFW::waitForReply(QNetworkReply* reply, int timeoutMs)
{
    // The reply may be deleted by abortPending while the loop runs, so the time-out checks the
    // guard before touching it.
    QPointer<QNetworkReply> guard(reply);
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    // The deadline aborts instead of quitting: abort emits finished, so the handler still runs and
    // reports a failure, and the finished connection then ends the loop.
    connect(&deadline, &QTimer::timeout, &loop, [guard] {
        if (guard && guard->isRunning()) {
            qDebug() << "Request timed out:" << guard->url().toString();
            guard->abort();
        }
    });
    // Connected after the caller's handler, so that handler runs and emits before the loop quits
    // and the blocking call returns.
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(reply, &QObject::destroyed, &loop, &QEventLoop::quit);
    // A reply that is already finished has emitted finished already, so exec would otherwise wait
    // with nothing left to end it.
    if (reply->isFinished())
        return;
    // A timeoutMs of 0, as downloadFirmware passes, means no deadline at all.
    if (timeoutMs > 0)
        deadline.start(timeoutMs);
    loop.exec();
}

void PostRequestFW::checkLatestVersion()
{
    // Each refusal here returns without any request or signal, so nothing reaches
    // GET_LATEST_VERSION_FINISHED for this printer.
    if (m_strPrinterSN.isEmpty()) {
        qDebug() << "SN is NULL";
        return;
    }
    if (m_strPrinterOldFWVersion.isEmpty()) {
        qDebug() << "m_strPrinterOldFWVersion is NULL";
        return;
    }
    if (!fitsInHeader(m_strPrinterSN)) {
        qDebug() << "SN holds control characters, not sent:" << m_strPrinterSN;
        return;
    }
    if (m_cancelled.loadAcquire())
        return;
    QJsonObject body{{"sn", m_strPrinterSN}, {"version", m_strPrinterOldFWVersion}};
    m_requestKind = CheckRequest;
    m_latestReply.requestKind = CheckRequest;
    QNetworkReply* reply =
        postSigned("/upgrade/printer/getLatestVersion", {{"sn", m_strPrinterSN}, {"version", m_strPrinterOldFWVersion}},
                   body, m_strPrinterSN, true);
    m_checkReply = reply;
    // This handler runs inside waitForReply's loop, so the record is emitted before
    // checkLatestVersion returns.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onCheckFWFinished(reply); });
    waitForReply(reply, m_settings.replyTimeoutMs);
}

void PostRequestFW::onCheckFWFinished(QNetworkReply* reply)
{
    // After cancellation the answer is dropped without emitting anything.
    if (m_cancelled.loadAcquire()) {
        reply->deleteLater();
        return;
    }
    readAnswer(reply, m_latestReply, &ServiceAnswerParser::parseLatestVersion,
               "Check FW reply id :", m_lastRequestUnreachable);
    m_latestReply.requestKind = CheckRequest;
    // The serial number comes from the reply's property, not from m_strPrinterSN.
    m_latestReply.sn = reply->property(kSnProperty).toString();
    emit GET_LATEST_VERSION_FINISHED(m_latestReply);
    // deleteLater, because this runs inside the reply's own finished signal.
    reply->deleteLater();
}

void PostRequestFW::requestDownloadUrl(const GET_LATEST_VERSION_REPLY& latest)
{
    if (m_cancelled.loadAcquire())
        return;
    // A missing TLS library only produces a warning and a signal; the request below is sent
    // regardless.
    if (!QSslSocket::supportsSsl()) {
        // Widgets belong to the GUI thread: whoever shows the message
        // listens to this signal.
        qWarning() << "notSupportsSsl";
        emit notSupportsSsl();
    }
    m_requestKind = DownloadUrlRequest;
    m_urlReply.requestKind = DownloadUrlRequest;
    // Only the token is signed and sent, while the sn header comes from the check answer.
    QNetworkReply* reply = postSigned("/upgrade/printer/getDownloadUrl", {{"token", latest.token}},
                                      QJsonObject{{"token", latest.token}}, latest.sn, false);
    m_urlRequestReply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onGetFWUrlFinished(reply); });
    waitForReply(reply, m_settings.replyTimeoutMs);
}

void PostRequestFW::onGetFWUrlFinished(QNetworkReply* reply)
{
    if (m_cancelled.loadAcquire()) {
        reply->deleteLater();
        return;
    }
    readAnswer(reply, m_urlReply, &ServiceAnswerParser::parseDownloadUrl,
               "request thread id :", m_lastRequestUnreachable);
    m_urlReply.requestKind = DownloadUrlRequest;
    m_urlReply.sn = reply->property(kSnProperty).toString();
    emit GET_LATEST_VERSION_URL_FINISHED(m_urlReply);
    reply->deleteLater();
}

QString PostRequestFW::setDownloadFileName(const QString& name)
{
    // name is appended as given to the application folder.
    m_downloadFile = AppConfig::instance().appDir() + "/" + name;
    return m_downloadFile;
}

bool PostRequestFW::downloadFirmware(const QString& url, const QString& expectedMd5)
{
    // Progress is reset before the cancel check, so a refused download reads 0.
    m_requestKind = DownloadRequest;
    m_downloadProgress = 0;
    if (m_cancelled.loadAcquire())
        return false;
    const QUrl source(url);
    if (!source.isValid() || source.scheme() != QLatin1String("https")) {
        qDebug() << "Download failed: not an https URL:" << url;
        return false;
    }

    VerifiedDownloadFile file(m_downloadFile);
    bool openFailed = false;
    bool stalled = false;
    QNetworkRequest request(source);
    request.setSslConfiguration(m_sslConfiguration);
    // A file service may hand the download on, but never to plain http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = m_manager->get(request);
    // Without a bound Qt keeps reading while the file is written and hashed,
    // holding up to the whole image in memory; the bound also makes the
    // transfer faster here.
    reply->setReadBufferSize(kDownloadReadBuffer);
    m_otherReply = reply;

    // No byte for downloadStallMs ends the download as failed.
    QTimer stall;
    // Every readyRead restarts the timer, so it bounds the silence between chunks, not the whole
    // transfer: with the default 60000 ms, a long download that gets a chunk each second never
    // stalls.
    stall.setSingleShot(true);
    stall.setInterval(m_settings.downloadStallMs);
    // stalled lets the check after the wait tell a stall from other aborts, since abort alone
    // leaves only an error code.
    connect(&stall, &QTimer::timeout, reply, [reply, &stalled] {
        qDebug() << "Download stalled: nothing received";
        stalled = true;
        reply->abort();
    });
    // The file opens on the first chunk, and each chunk is written as it arrives; after a failed
    // open or write, openFailed stops further writes and abort ends the wait.
    connect(reply, &QNetworkReply::readyRead, reply, [&] {
        stall.start();
        if (openFailed)
            return;
        if (!file.isOpen() && !file.open()) {
            qDebug() << "Failed to open file for writing:" << m_downloadFile;
            openFailed = true;
            reply->abort();
            return;
        }
        if (!file.write(reply->readAll())) {
            qDebug() << "Failed to write file:" << m_downloadFile << file.errorString();
            openFailed = true;
            reply->abort();
        }
    });
    // total is 0 or -1 when the size is unknown, and then no progress is emitted.
    connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64 total) {
        if (total <= 0)
            return;
        m_downloadProgress = double(received) * 100.0 / double(total);
        qDebug() << "Download progress:" << QString::number(m_downloadProgress, 'g', 6) + "%";
        emit downloadProgressChanged(m_downloadProgress);
    });
    stall.start();
    QPointer<QNetworkReply> guard(reply);
    waitForReply(reply, 0);
    stall.stop();

    bool ok = false;
    // A null guard means abortPending deleted the reply during the wait.
    if (!guard) {
        qDebug() << "Download failed: cancelled";
        file.discard();
        return false;
    }
    // Cancellation, a network error, a write failure or a stall each discards the partial
    // temporary file.
    if (m_cancelled.loadAcquire() || reply->error() != QNetworkReply::NoError || openFailed || stalled) {
        qDebug() << "Download failed:" << reply->errorString();
        file.discard();
    } else {
        // The last readAll takes bytes left after the final readyRead; for an empty body, where
        // readyRead never fired, this is where the file first opens.
        if (!file.isOpen() && !file.open()) {
            qDebug() << "Failed to open file for writing:" << m_downloadFile;
        } else if (!file.write(reply->readAll())) {
            qDebug() << "Failed to write file:" << m_downloadFile << file.errorString();
            file.discard();
        } else if (!file.finish(expectedMd5)) {
            qDebug() << "Download failed: MD5 mismatch, expected" << expectedMd5 << "got" << file.actualMd5();
        } else {
            qDebug() << "Download completed successfully!";
            ok = true;
        }
    }
    reply->deleteLater();
    return ok;
}

bool PostRequestFW::reportUpgradeProgress(const QString& id, int progress, const QString& message)
{
    if (m_cancelled.loadAcquire())
        return false;
    if (!fitsInHeader(m_strPrinterSN)) {
        qDebug() << "SN holds control characters, not sent:" << m_strPrinterSN;
        return false;
    }
    m_requestKind = ProgressRequest;
    const QJsonObject body{{"id", id}, {"progress", progress}, {"message", message}};
    // progress is signed as decimal text, while the body carries it as a JSON number.
    QNetworkReply* reply = postSigned("/upgrade/printer/upgradeProgress",
                                      {{"id", id}, {"message", message}, {"progress", QString::number(progress)}}, body,
                                      m_strPrinterSN, true);
    m_otherReply = reply;
    QPointer<QNetworkReply> guard(reply);
    waitForReply(reply, m_settings.replyTimeoutMs);
    if (!guard) {
        qDebug() << "Error:"
                 << "cancelled";
        return false;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    qDebug() << "Status code:" << status.toInt();
    bool accepted = false;
    if (reply->error() == QNetworkReply::NoError) {
        const QByteArray answer = reply->readAll();
        qDebug() << "Response:" << answer;
        // Acceptance needs both HTTP 200 and a JSON "code" of 200; a body that is not an object
        // reads code 0 and is refused.
        accepted = status.toInt() == 200 && QJsonDocument::fromJson(answer).object().value("code").toInt() == 200;
    } else {
        qDebug() << "Error:" << reply->errorString();
    }
    reply->deleteLater();
    return accepted;
}

void PostRequestFW::cancelRequests()
{
    // The flag takes effect at once from any thread, while the abort is queued to the object's
    // thread, where a blocked operation's local loop runs it.
    m_cancelled.storeRelease(1);
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { abortPending(); }, Qt::QueuedConnection);
        return;
    }
    abortPending();
}

void PostRequestFW::abortPending()
{
    // Each tracked reply is aborted, scheduled for deletion and cleared; QPointer skips replies
    // already deleted.
    for (QPointer<QNetworkReply>* pending : {&m_urlRequestReply, &m_checkReply, &m_otherReply}) {
        if (*pending) {
            (*pending)->abort();
            (*pending)->deleteLater();
        }
        *pending = nullptr;
    }
}
