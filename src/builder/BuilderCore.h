#pragma once

#include "PackageFormat.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// What both modes of the package builder share.
namespace BuilderCore {
constexpr int kMaxNameBytes = PackageFormat::kNameSize; // 32
constexpr int kMaxVersionBytes = 10;

// Window type list: Alder 1, Birch 2, Cedar 3, Dogwood 4, Elmwood 5.
QStringList windowTypeNames();
int windowTypeCode(const QString& name);
// Command line: Alder 1, Birch 2, Firwood 3, Dogwood 4, anything else 0.
int commandLineTypeCode(const QString& name);

// Hexadecimal text as the builder reads it; text that does not parse gives 0.
qint32 parseHex(const QString& text);

enum class ImageStatus
{
    Ok,
    Unreadable,
    Empty,
    EncryptionFailed
};
// Reads the firmware image whole and encrypts it with the key text "Dravel".
// A file that cannot be read, an empty file and a failed encryption all leave
// ciphertext empty: no package may be written then.
ImageStatus encryptImageFile(const QString& path, QByteArray* ciphertext, qint64* imageSize);

// Recursive copy: creates the target (with parents), skips "." and "..",
// copies hidden files too, replaces files already present.
bool copyFolder(const QString& source, const QString& target);
} // namespace BuilderCore
