/*
 * Builds the pieces of the upgrade service's request signature: a decimal timestamp, a random
 * nonce, a query string sorted by name, and a truncated SHA-256 over them keyed by the serial
 * number and the app secret. PostRequestFW sends all of them as headers.
 */
#include "RequestSigner.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace RequestSigner {

const char* const kEncryptVersion = "1.0.1";

QString makeTimestamp()
{
    return QString::number(QDateTime::currentSecsSinceEpoch());
}

QString makeNonce(int length)
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString nonce;
    nonce.reserve(length);
    for (int i = 0; i < length; ++i)
        nonce.append(alphabet.at(int(QRandomGenerator::system()->bounded(quint32(alphabet.size())))));
    return nonce;
}

QString sha256Hex(const QString& text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QString query(Parameters parameters)
{
    // The sort compares names by UTF-16 code unit, so "Zone" comes before "sn"; being stable, it
    // keeps repeated names in their given order.
    std::stable_sort(
        parameters.begin(), parameters.end(),
        [](const QPair<QString, QString>& a, const QPair<QString, QString>& b) { return a.first < b.first; });
    QStringList pairs;
    for (const auto& parameter : parameters)
        pairs.append(parameter.first + "=" + parameter.second);
    return pairs.join('&');
}

QString signature(const QString& query, const QString& sn, const QString& nonce, const QString& timestamp,
                  const QString& appSecret)
{
    // The key is the first 32 of sha256Hex's 64 hex digits, and so is the final signature below.
    const QString key = sha256Hex(sn + appSecret).left(32);
    return sha256Hex(query + sn + nonce + QLatin1String(kEncryptVersion) + timestamp + key).left(32);
}

} // namespace RequestSigner
