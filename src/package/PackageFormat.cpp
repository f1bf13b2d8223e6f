/*
 * Holds the byte-level codec of the package: the two marker texts, the payload key text,
 * little-endian 32-bit access and the 68-byte model record. fromBytes and writeTo use the same
 * fixed offsets, so a record passed through writeTo reads back equal under operator==. The name
 * and version arrays are copied whole, padding included. The field helpers convert between those
 * arrays and QByteArrays that stop at the first zero.
 */
#include "PackageFormat.h"

#include <cstring>

namespace {
// Each marker is kept as two separate strings: no whole marker text is ever
// stored in the program, and the compiler cannot fold the halves together.
const char kHeadFirst[] = "##^HEAD@1^##!@#$";
const char kHeadSecond[] = "%^&*123456QWERTYUIOP";
const char kEndFirst[] = "##^END@1^##*&^%";
const char kEndSecond[] = "$#@!POIUYTREWQ654321";
const char kKeyText[] = "Dravel";

QByteArray fieldBytes(const char* field, int size)
{
    // When the field holds no zero byte, all of its bytes are kept, so a full 32-byte name has no
    // terminator.
    const void* zero = std::memchr(field, 0, size_t(size));
    const int length = zero ? int(static_cast<const char*>(zero) - field) : size;
    return QByteArray(field, length);
}

template <size_t N> void setField(std::array<char, N>& field, const QByteArray& bytes)
{
    // Zero-filling first means a shorter value leaves no bytes of the old one behind, and a longer
    // value is cut at N.
    field.fill(0);
    std::memcpy(field.data(), bytes.constData(), std::min<size_t>(N, size_t(bytes.size())));
}
} // namespace

const QByteArray& PackageFormat::headMarker()
{
    // The function-local static is built once on first use and then shared; its two halves join
    // into 36 bytes, which is kHeadMarkerSize.
    static const QByteArray marker = QByteArray(kHeadFirst) + QByteArray(kHeadSecond);
    return marker;
}

const QByteArray& PackageFormat::endMarker()
{
    // The two halves join into 35 bytes, which is kEndMarkerSize.
    static const QByteArray marker = QByteArray(kEndFirst) + QByteArray(kEndSecond);
    return marker;
}

QByteArray PackageFormat::keyText()
{
    return QByteArray(kKeyText);
}

qint32 PackageFormat::readInt32(const char* in)
{
    const auto* b = reinterpret_cast<const unsigned char*>(in);
    // Byte 0 is the least significant: the bytes 01 02 00 80 give 0x80000201, which reads as
    // negative once cast to qint32.
    const quint32 value = quint32(b[0]) | (quint32(b[1]) << 8) | (quint32(b[2]) << 16) | (quint32(b[3]) << 24);
    return qint32(value);
}

void PackageFormat::writeInt32(char* out, qint32 value)
{
    const quint32 v = quint32(value);
    out[0] = char(v & 0xff);
    out[1] = char((v >> 8) & 0xff);
    out[2] = char((v >> 16) & 0xff);
    out[3] = char((v >> 24) & 0xff);
}

PackageModelRecord PackageModelRecord::fromBytes(const char* in)
{
    using namespace PackageFormat;
    PackageModelRecord record;
    record.modelCount = readInt32(in + 0);
    // The name spans offsets 4 to 36 and the version spans 48 to 60; pid, vid and modelType fill
    // the gap between them.
    std::memcpy(record.modelName.data(), in + 4, kNameSize);
    record.pid = readInt32(in + 36);
    record.vid = readInt32(in + 40);
    record.modelType = readInt32(in + 44);
    std::memcpy(record.version.data(), in + 48, kVersionSize);
    record.firmwareSize = readInt32(in + 60);
    record.tableSize = readInt32(in + 64);
    return record;
}

void PackageModelRecord::writeTo(char* out) const
{
    using namespace PackageFormat;
    writeInt32(out + 0, modelCount);
    std::memcpy(out + 4, modelName.data(), kNameSize);
    writeInt32(out + 36, pid);
    writeInt32(out + 40, vid);
    writeInt32(out + 44, modelType);
    std::memcpy(out + 48, version.data(), kVersionSize);
    writeInt32(out + 60, firmwareSize);
    writeInt32(out + 64, tableSize);
}

QByteArray PackageModelRecord::toBytes() const
{
    QByteArray bytes(PackageFormat::kRecordSize, '\0');
    writeTo(bytes.data());
    return bytes;
}

QByteArray PackageModelRecord::nameBytes() const
{
    return fieldBytes(modelName.data(), PackageFormat::kNameSize);
}

QByteArray PackageModelRecord::versionBytes() const
{
    return fieldBytes(version.data(), PackageFormat::kVersionSize);
}

void PackageModelRecord::setNameBytes(const QByteArray& bytes)
{
    setField(modelName, bytes);
}

void PackageModelRecord::setVersionBytes(const QByteArray& bytes)
{
    setField(version, bytes);
}

bool PackageModelRecord::operator==(const PackageModelRecord& other) const
{
    // The arrays compare every byte, so two names that agree up to their first zero but differ
    // after it are unequal.
    return modelCount == other.modelCount && modelName == other.modelName && pid == other.pid && vid == other.vid &&
           modelType == other.modelType && version == other.version && firmwareSize == other.firmwareSize &&
           tableSize == other.tableSize;
}
