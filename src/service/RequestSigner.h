#pragma once

#include <QPair>
#include <QString>
#include <QVector>

// The upgrade service's request signature.
namespace RequestSigner {
using Parameters = QVector<QPair<QString, QString>>;

extern const char* const kEncryptVersion;

// Whole seconds since the epoch, in decimal.
QString makeTimestamp();
// length characters of A-Z, a-z, 0-9 from the system's cryptographic generator.
QString makeNonce(int length = 32);
// SHA-256 of the UTF-8 bytes, lower-case hexadecimal.
QString sha256Hex(const QString& text);
// name=value pairs sorted by name, joined by '&', values not escaped.
QString query(Parameters parameters);
// First 32 hex digits of sha256(query + sn + nonce + encryptVersion +
// timestamp + key), key being the first 32 of sha256(sn + secret).
QString signature(const QString& query, const QString& sn, const QString& nonce, const QString& timestamp,
                  const QString& appSecret);
} // namespace RequestSigner
