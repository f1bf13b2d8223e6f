#pragma once

#include <QByteArray>
#include <QString>

// The check of a downloaded firmware file against the digest that the
// firmware check stored for it.
namespace FirmwareDigest {
QString md5Of(const QByteArray& image);

// True only when an expected digest is present and equals the image's MD5
// (hex, letter case ignored). Logs both digests when it refuses.
bool matches(const QByteArray& image, const QString& expectedMd5);
} // namespace FirmwareDigest
