/*
 * Builds the package tail. setTableFields stamps every record with the list's count and a table
 * size of count x 68, and the locator later reads both values from the last record. appendPackage
 * and packageBytes then lay out the HEAD marker, the ciphertext, the records and the END marker in
 * that order.
 */
#include "PackageWriter.h"

void PackageWriter::setTableFields(QList<PackageModelRecord>& records)
{
    const qint32 count = qint32(records.size());
    for (PackageModelRecord& record : records) {
        record.modelCount = count;
        // For example, three records get modelCount 3 and tableSize 204.
        record.tableSize = count * PackageFormat::kRecordSize;
    }
}

PackageWriter::AppendResult PackageWriter::appendPackage(QIODevice& device, const QByteArray& ciphertext,
                                                         const QList<PackageModelRecord>& records)
{
    AppendResult result;
    if (!device.isOpen() || !device.isWritable())
        return result;
    if (!device.seek(device.size()))
        return result;
    bool ok = device.write(PackageFormat::headMarker()) == PackageFormat::kHeadMarkerSize;
    const qint64 written = device.write(ciphertext);
    result.ciphertextWritten = std::max<qint64>(0, written);
    ok = ok && written == ciphertext.size();
    for (const PackageModelRecord& record : records) {
        const qint64 n = device.write(record.toBytes());
        result.lastRecordWritten = n;
        ok = ok && n == PackageFormat::kRecordSize;
    }
    // The END marker is written even after an earlier failure, because the write comes before &&
    // ok and so short-circuit evaluation cannot skip it.
    ok = device.write(PackageFormat::endMarker()) == PackageFormat::kEndMarkerSize && ok;
    result.ok = ok;
    return result;
}

QByteArray PackageWriter::packageBytes(const QByteArray& ciphertext, const QList<PackageModelRecord>& records)
{
    QByteArray bytes = PackageFormat::headMarker();
    bytes += ciphertext;
    for (const PackageModelRecord& record : records)
        bytes += record.toBytes();
    bytes += PackageFormat::endMarker();
    return bytes;
}
