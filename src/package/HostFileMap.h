#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A host file opened read-only and mapped into memory (or, where mapping is
// impossible, read whole). The bytes stay valid until close() or destruction.
class HostFileMap
{
public:
    HostFileMap() = default;
    ~HostFileMap();
    HostFileMap(const HostFileMap&) = delete;
    HostFileMap& operator=(const HostFileMap&) = delete;

    // False when the file cannot be opened for reading.
    bool open(const QString& path);
    void close();

    const char* data() const { return m_data; }
    qint64 size() const { return m_size; }
    bool isMapped() const { return m_mapped != nullptr; }

    // Lets the system drop the mapped pages of [from, to) from this process's
    // memory; the bytes stay readable (they are read again from the file when
    // touched). Does nothing for a file that was read instead of mapped.
    void release(qint64 from, qint64 to) const;

private:
    QFile m_file;
    uchar* m_mapped = nullptr;
    QByteArray m_copy;
    const char* m_data = nullptr;
    qint64 m_size = 0;
};
