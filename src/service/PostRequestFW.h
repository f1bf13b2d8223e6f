#pragma once

#include "RequestSigner.h"
#include "ServiceRecords.h"
#include "ServiceSettings.h"

#include <QAtomicInt>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

// Client of the upgrade service for one printer at a time. Every operation
// blocks its caller (in a local event loop) until the answer has been
// handled or its time bound has passed. Used only on the thread that made it;
// cancelRequests may be called from any thread.
class PostRequestFW : public QObject
{
    Q_OBJECT
public:
    enum RequestKind
    {
        CheckRequest = 0,
        DownloadUrlRequest = 1,
        DownloadRequest = 2,
        ProgressRequest = 3
    };

    // Settings from print.ini (AppConfig's path).
    explicit PostRequestFW(QObject* parent = nullptr);
    PostRequestFW(const ServiceSettings& settings, QObject* parent);
    ~PostRequestFW() override;

    void setPrinterInfo(const QJsonObject& printer);
    void checkLatestVersion();
    void requestDownloadUrl(const GET_LATEST_VERSION_REPLY& reply);

    // The download file becomes <application folder>/name; returns that path.
    QString setDownloadFileName(const QString& name);
    // GET of an https URL into the download file. The bytes go to a temporary
    // file beside it that replaces the download file only when complete and
    // its MD5 equals expectedMd5. Returns whether that happened.
    bool downloadFirmware(const QString& url, const QString& expectedMd5);
    // Returns whether the service took the report (HTTP 200, "code" 200).
    bool reportUpgradeProgress(const QString& id, int progress, const QString& message);

    // Thread-safe: aborts whatever request or download is running; the
    // object sends nothing more.
    void cancelRequests();

    // Whether the last check or address request got no HTTP answer at all
    // (no connection, TLS refused, time-out).
    bool lastRequestUnreachable() const { return m_lastRequestUnreachable; }
    double downloadProgress() const { return m_downloadProgress; }
    const ServiceSettings& settings() const { return m_settings; }

signals:
    void GET_LATEST_VERSION_FINISHED(GET_LATEST_VERSION_REPLY reply);
    void GET_LATEST_VERSION_URL_FINISHED(GET_LATEST_VERSION_URL_REPLY reply);
    // The TLS library is missing: the service cannot be reached. Connect it
    // queued to whoever tells the user.
    void notSupportsSsl();
    // Percent of the running download, when its size is known.
    void downloadProgressChanged(double percent);

public slots:
    void onCheckFWFinished(QNetworkReply* reply);
    void onGetFWUrlFinished(QNetworkReply* reply);

private:
    QNetworkReply* postSigned(const QString& path, const RequestSigner::Parameters& parameters, const QJsonObject& body,
                              const QString& sn, bool logVersion);
    // Waits for reply->finished; past timeoutMs the reply is aborted.
    void waitForReply(QNetworkReply* reply, int timeoutMs);
    void abortPending();

    ServiceSettings m_settings;
    QNetworkAccessManager* m_manager = nullptr;
    QSslConfiguration m_sslConfiguration;
    QString m_strPrinterSN;
    QString m_strPrinterOldFWVersion;
    GET_LATEST_VERSION_REPLY m_latestReply;
    GET_LATEST_VERSION_URL_REPLY m_urlReply;
    QPointer<QNetworkReply> m_checkReply;
    QPointer<QNetworkReply> m_urlRequestReply;
    QPointer<QNetworkReply> m_otherReply; // download or progress report
    int m_requestKind = CheckRequest;
    QAtomicInt m_cancelled;
    bool m_lastRequestUnreachable = false;
    QString m_downloadFile;
    double m_downloadProgress = 0;
};
