/*
 * Reads the Service group of print.ini over the defaults held in ServiceSettings, and builds the
 * TLS configuration from the platform's CAs plus an optional PEM file.
 */
#include "ServiceSettings.h"

#include "RegistryFile.h"

#include <QSslCertificate>

ServiceSettings ServiceSettings::read(const QString& iniPath)
{
    ServiceSettings settings;
    // Without the file, every field keeps its default.
    if (!RegistryFile::exists(iniPath))
        return settings;
    const auto ini = RegistryFile::open(iniPath);
    const auto text = [&ini](const char* key, const QString& fallback) {
        const QString value = ini->value(QLatin1String(key)).toString();
        // An empty value keeps the default just as a missing key does.
        return value.isEmpty() ? fallback : value;
    };
    settings.baseUrl = text("Service/BaseUrl", settings.baseUrl);
    while (settings.baseUrl.endsWith('/'))
        settings.baseUrl.chop(1);
    settings.appKey = text("Service/AppKey", settings.appKey);
    settings.appSecret = text("Service/AppSecret", settings.appSecret);
    settings.caCertificates = text("Service/CaCertificates", QString());
    const int replySeconds = RegistryFile::readInt(*ini, "Service/ReplyTimeoutSeconds");
    // A zero, negative or absent value keeps the default; 45 becomes 45000 ms.
    if (replySeconds > 0)
        settings.replyTimeoutMs = replySeconds * 1000;
    const int stallSeconds = RegistryFile::readInt(*ini, "Service/DownloadStallSeconds");
    if (stallSeconds > 0)
        settings.downloadStallMs = stallSeconds * 1000;
    return settings;
}

QSslConfiguration ServiceSettings::sslConfiguration() const
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!caCertificates.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(caCertificates, QSsl::Pem);
        // A file with no certificate in it only produces a warning, and the platform's CAs remain.
        if (extra.isEmpty())
            qWarning() << "Service/CaCertificates holds no certificate:" << caCertificates;
        configuration.setCaCertificates(configuration.caCertificates() + extra);
    }
    return configuration;
}
