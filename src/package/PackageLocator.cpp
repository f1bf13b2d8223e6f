#include "PackageLocator.h"

#include <QDebug>
#include <QString>

#include <cstring>
#if defined(__GLIBC__)
#include <string.h> // memrchr
#endif

namespace {
// Bytes examined per step of the backward search before the scanned part is
// reported as released.
constexpr qint64 kScanWindow = 8 * 1024 * 1024;

const char* lastByteBefore(const char* begin, const char* end, char byte)
{
#if defined(__GLIBC__)
    return static_cast<const char*>(memrchr(begin, byte, size_t(end - begin)));
#else
    for (const char* p = end; p != begin;) {
        --p;
        if (*p == byte)
            return p;
    }
    return nullptr;
#endif
}

// The largest position p in [0, limit - marker size] where the marker starts,
// or -1. Positions are examined from the largest down.
qint64 findBackward(const char* data, qint64 limit, const QByteArray& marker, const ScanRelease& release)
{
    const qint64 m = marker.size();
    if (limit < m)
        return -1;
    const char first = marker.at(0);
    qint64 high = limit - m + 1; // candidate positions are < high
    qint64 releasedFrom = limit;
    while (high > 0) {
        const qint64 low = std::max<qint64>(0, high - kScanWindow);
        const char* begin = data + low;
        const char* end = data + high;
        while (end > begin) {
            const char* hit = lastByteBefore(begin, end, first);
            if (!hit)
                break;
            if (std::memcmp(hit, marker.constData(), size_t(m)) == 0)
                return hit - data;
            end = hit;
        }
        // Positions below `low` read bytes below low + m - 1 only.
        if (release && low + m < releasedFrom) {
            release(low + m, releasedFrom);
            releasedFrom = low + m;
        }
        high = low;
    }
    return -1;
}
} // namespace

bool vidCarriesVendor(qint32 vid)
{
    return QString::number(quint32(vid), 16).contains(QLatin1String("6D1F"), Qt::CaseInsensitive);
}

PackageLocation locatePackage(const char* data, qint64 size, PackageReader reader, const ScanRelease& release)
{
    using namespace PackageFormat;
    PackageLocation location;
    if (!data || size < 0)
        size = 0;

    const qint64 end = findBackward(data, size, endMarker(), release);
    qint64 head = -1;
    if (end >= 0) {
        location.endPos = end;
        head = findBackward(data, end, headMarker(), release);
        if (head >= 0)
            location.payloadStart = head + kHeadMarkerSize;
    }
    qDebug() << "First pos: " << location.payloadStart << "End pos: " << location.endPos;

    // Besides finding both markers, the last record must lie after the
    // payload start: a record that would overlap the HEAD marker or the host
    // is no record, and a tiny file can never make us read before its start.
    location.positioned = end >= 0 && head >= 0 && location.payloadStart < location.endPos &&
                          location.endPos - location.payloadStart >= kRecordSize;
    if (!location.positioned) {
        if (reader == PackageReader::Quillon)
            qDebug() << "info, cannot position FW!!!!";
        else
            qDebug() << "Error, cannot position FW";
        return location;
    }

    location.lastRecord = PackageModelRecord::fromBytes(data + location.endPos - kRecordSize);
    location.modelCount = location.lastRecord.modelCount;
    location.tableSize = location.lastRecord.tableSize;

    if (!vidCarriesVendor(location.lastRecord.vid))
        return location;
    // A table size that is negative or larger than the package leaves no
    // payload range at all: such a package carries no usable firmware.
    if (location.tableSize < 0 || location.tableSize > location.endPos - location.payloadStart) {
        qDebug() << "Error, model table size out of range: " << location.tableSize;
        return location;
    }
    location.embedded = true;
    return location;
}

PackageLocation locatePackage(const QByteArray& host, PackageReader reader)
{
    return locatePackage(host.constData(), host.size(), reader);
}

QList<qint64> PackageLocation::recordOffsets() const
{
    QList<qint64> offsets;
    if (!embedded)
        return offsets;
    for (qint64 k = 1; k <= modelCount; ++k) {
        const qint64 offset = endPos - PackageFormat::kRecordSize * k;
        if (offset < payloadStart)
            break;
        offsets.append(offset);
    }
    return offsets;
}

QList<PackageModelRecord> packageModelRecords(const char* data, qint64 size, const PackageLocation& location)
{
    QList<PackageModelRecord> records;
    const QList<qint64> offsets = location.recordOffsets();
    for (const qint64 offset : offsets) {
        if (offset < 0 || offset + PackageFormat::kRecordSize > size)
            break;
        records.append(PackageModelRecord::fromBytes(data + offset));
    }
    return records;
}
