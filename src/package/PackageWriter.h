#pragma once

#include "PackageFormat.h"

#include <QIODevice>
#include <QList>

// Writing a package after the last byte of a host file.
namespace PackageWriter {
struct AppendResult
{
    bool ok = false;              // every part written in full
    qint64 ciphertextWritten = 0; // bytes of the payload written
    qint64 lastRecordWritten = 0; // bytes written by the last record write (68 when it succeeded)
};

// Sets the model count of every record to the list length and the table size
// to list length x 68.
void setTableFields(QList<PackageModelRecord>& records);

// Seeks to the end of the open device and writes the HEAD marker, the
// ciphertext, every record in list order and the END marker.
AppendResult appendPackage(QIODevice& device, const QByteArray& ciphertext, const QList<PackageModelRecord>& records);

// The same bytes as one array (for tests and tools).
QByteArray packageBytes(const QByteArray& ciphertext, const QList<PackageModelRecord>& records);
} // namespace PackageWriter
