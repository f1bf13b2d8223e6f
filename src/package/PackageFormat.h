#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <array>

// The firmware package appended to the main program's executable:
//   host | HEAD marker (36) | payload (L, multiple of 8) | N records (N x 68) | END marker (35)
// All integers are 32-bit signed little-endian.
namespace PackageFormat {
constexpr int kRecordSize = 68;
constexpr int kNameSize = 32;
constexpr int kVersionSize = 12;
constexpr int kHeadMarkerSize = 36;
constexpr int kEndMarkerSize = 35;

// The marker texts. They are assembled at run time from two halves, so that
// the constant data of our own programs never holds a whole marker that a
// reader could take for a package.
const QByteArray& headMarker();
const QByteArray& endMarker();

// The payload key text of the builder and the sender ("Dravel").
QByteArray keyText();

qint32 readInt32(const char* in);
void writeInt32(char* out, qint32 value);
} // namespace PackageFormat

// One 68-byte model record. Written and read field by field; the in-memory
// layout of this struct plays no part in the file format.
struct PackageModelRecord
{
    qint32 modelCount = 0;                                   // offset 0
    std::array<char, PackageFormat::kNameSize> modelName{};  // offset 4, Latin-1, zero-padded
    qint32 pid = 0;                                          // offset 36
    qint32 vid = 0;                                          // offset 40
    qint32 modelType = 0;                                    // offset 44
    std::array<char, PackageFormat::kVersionSize> version{}; // offset 48, zero-terminated
    qint32 firmwareSize = 0;                                 // offset 60
    qint32 tableSize = 0;                                    // offset 64

    // in must hold 68 bytes.
    static PackageModelRecord fromBytes(const char* in);
    // out must have room for 68 bytes.
    void writeTo(char* out) const;
    QByteArray toBytes() const;

    // The bytes of a field up to its first zero (all of them when none).
    QByteArray nameBytes() const;
    QByteArray versionBytes() const;
    // Copy at most the field's size; the rest of the field becomes zero.
    void setNameBytes(const QByteArray& bytes);
    void setVersionBytes(const QByteArray& bytes);

    bool operator==(const PackageModelRecord& other) const;
    bool operator!=(const PackageModelRecord& other) const { return !(*this == other); }
};
