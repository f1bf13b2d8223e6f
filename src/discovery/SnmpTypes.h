#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QtGlobal>

#include <cstring>

// One SNMP target and the answer the client hands back for it. Callers zero it
// (SNMP_HOST host{}) before filling it; it is copied by value into signals.
struct SNMP_HOST
{
    qint32 version;          // 0 = v1, 1 = v2c, 3 = v3
    char peer[256];          // dotted IPv4 address
    char community[64];      // v1/v2c
    char userName[64];       // v3 security name
    char authPassPhrase[64]; // v3, MD5
    char privPassPhrase[64]; // v3, DES
    void* session;           // open single-session handle, set by sendRequests
    qint32 answerState;      // 0 after an answer or "End of MIB", -1 after a time-out
    qint32 completed;        // requests of this target that have ended
    char answerOid[128];
    qint32 answerOidLength;
    unsigned char answerValue[512];
    qint32 answerValueLength;
};
Q_DECLARE_METATYPE(SNMP_HOST)

// One object to ask. Zeroed by the caller; requestType is 0xA0 (GET).
struct SnmpOidEntry
{
    char oidText[128];
    qint32 requestType;
    unsigned long subIds[128];
    qint32 subIdCount;
};

// Copies text into a fixed field, always zero-terminated, cut at the field size.
template <size_t N> void copyField(char (&field)[N], const QByteArray& text)
{
    const size_t length = qMin(size_t(text.size()), N - 1);
    memcpy(field, text.constData(), length);
    field[length] = '\0';
}

void registerSnmpHostMetaType();
