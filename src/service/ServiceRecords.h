#pragma once

#include <QMetaType>
#include <QString>

// Answer of getLatestVersion, as it travels through queued signals.
struct GET_LATEST_VERSION_REPLY
{
    qint32 requestKind = 0;
    bool success = false;
    qint32 code = 0;
    QString sn;
    QString msg;
    QString name;
    QString token;
    QString size;
    QString md5;
    QString latestVersion;
    QString log;
    QString title;
    QString language;
    QString releaseTime;
};

// Answer of getDownloadUrl.
struct GET_LATEST_VERSION_URL_REPLY
{
    qint32 requestKind = 1;
    bool success = false;
    qint32 code = 0;
    QString sn;
    QString msg;
    QString url;
    QString size;
    QString md5;
    QString token;
};

Q_DECLARE_METATYPE(GET_LATEST_VERSION_REPLY)
Q_DECLARE_METATYPE(GET_LATEST_VERSION_URL_REPLY)

// Makes both records usable in queued connections; safe to call repeatedly.
void registerServiceMetaTypes();
