/*
 * Helpers that build package test input: a model record with fixed defaults for the fields a test
 * does not care about, a host made of given bytes followed by a package whose record count and
 * table size are filled in, and a deterministic byte pattern of any length to act as the host's
 * program.
 */
#pragma once

#include "PackageFormat.h"
#include "PackageWriter.h"

#include <QByteArray>
#include <QList>

namespace PackageTestData {
inline PackageModelRecord record(const QByteArray& name, qint32 vid, qint32 pid, const QByteArray& version = "1.2.3",
                                 qint32 type = 2, qint32 size = 1000)
{
    PackageModelRecord r;
    r.setNameBytes(name);
    r.vid = vid;
    r.pid = pid;
    r.setVersionBytes(version);
    r.modelType = type;
    r.firmwareSize = size;
    return r;
}

// host + a package of the given payload and records (count and table size set).
inline QByteArray host(const QByteArray& hostBytes, const QByteArray& payload, QList<PackageModelRecord> records)
{
    // Taken by value, so setTableFields changes this copy and never the caller's list.
    PackageWriter::setTableFields(records);
    return hostBytes + PackageWriter::packageBytes(payload, records);
}

inline QByteArray fakeProgram(int size = 4096)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}
} // namespace PackageTestData
