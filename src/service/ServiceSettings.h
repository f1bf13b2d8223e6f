#pragma once

#include <QSslConfiguration>
#include <QString>

// The "Service" group of print.ini: where the upgrade service is, the
// credentials the requests are signed with, extra trusted CAs and the bounds
// of every wait.
struct ServiceSettings
{
    QString baseUrl = QStringLiteral("https://upgrade.invalid");
    QString appKey = QStringLiteral("TQ-M4X83P2D");
    QString appSecret = QStringLiteral("Wd4*hL8^tR6~qA1+mYs3=gF7?nU");
    QString caCertificates; // PEM file of CAs trusted beside the platform's
    int replyTimeoutMs = 30000;
    int downloadStallMs = 60000;

    // Defaults for whatever print.ini (or the file itself) lacks.
    static ServiceSettings read(const QString& iniPath);

    // The platform's configuration plus the CAs of caCertificates.
    QSslConfiguration sslConfiguration() const;
};
