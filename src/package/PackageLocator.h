#pragma once

#include "PackageFormat.h"

#include <QByteArray>
#include <QList>

#include <functional>

// Which program reads: only the "cannot position" log line differs.
enum class PackageReader
{
    Tivora,
    Quillon
};

// The result of locatePackage.
struct PackageLocation
{
    qint64 endPos = 0;             // E: first byte of the END marker; 0 when none was found
    qint64 payloadStart = 0;       // F: first byte after the HEAD marker; 0 when none was found
    bool positioned = false;       // END, a HEAD before it, and room for the last record after F
    PackageModelRecord lastRecord; // the 68 bytes at E - 68 (only when positioned)
    qint32 modelCount = 0;         // N of the last record
    qint32 tableSize = 0;          // T of the last record
    bool embedded = false;         // positioned, VID test passed, and T fits between F and E

    // Offsets of the model records in reading order: E - 68, E - 136, ...,
    // at most N of them and none that would start before F. Empty unless embedded.
    QList<qint64> recordOffsets() const;
    // The payload range F .. E - T (empty unless embedded).
    qint64 payloadOffset() const { return embedded ? payloadStart : 0; }
    qint64 payloadLength() const { return embedded ? endPos - tableSize - payloadStart : 0; }
};

// Told which bytes the search will not read again ([from, to)), so that the
// owner of a memory map may drop them from memory. Optional.
using ScanRelease = std::function<void(qint64 from, qint64 to)>;

// Searches a whole host file from its end and logs
// "First pos: ... End pos: ..." and, when nothing can be positioned, the
// reader's "cannot position" line. Never reads outside [data, data + size).
PackageLocation locatePackage(const char* data, qint64 size, PackageReader reader,
                              const ScanRelease& release = ScanRelease());
PackageLocation locatePackage(const QByteArray& host, PackageReader reader);

// The model records of an embedded package, last record first.
QList<PackageModelRecord> packageModelRecords(const char* data, qint64 size, const PackageLocation& location);

// The VID test: lower-case hexadecimal of the 32-bit value contains "6D1F", ignoring case.
bool vidCarriesVendor(qint32 vid);
