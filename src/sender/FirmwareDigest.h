#pragma once

#include <QString>

// The check of a downloaded firmware file against the digest that the
// firmware check stored for it.
namespace FirmwareDigest {
// True only when an expected digest is present and equals the image's MD5
// (hex, letter case ignored). Logs both digests when it refuses.
bool matches(const QString& imageMd5, const QString& expectedMd5);
} // namespace FirmwareDigest
