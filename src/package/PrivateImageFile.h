#pragma once

#include <QString>
#include <QtGlobal>

// A temporary file that no other process can name or change: the private
// copy of a firmware image, written while it is hashed and sent from there.
// It disappears with this object. One file per platform.
class PrivateImageFile
{
public:
    PrivateImageFile() = default;
    ~PrivateImageFile();
    PrivateImageFile(const PrivateImageFile&) = delete;
    PrivateImageFile& operator=(const PrivateImageFile&) = delete;

    // False (with a log line) when no such file can be made in folder.
    bool create(const QString& folder);
    // Sets aside room for about this many bytes, which makes the writes
    // cheaper; the file's size stays what was written.
    void reserve(qint64 length);
    // False (with a log line) when the bytes cannot all be written.
    bool append(const char* data, qint64 length);
    qint64 size() const { return m_size; }
    // For sending: the open file.
    qintptr handle() const { return m_handle; }
    // The bytes written so far, mapped read-only; null when empty or unmappable.
    const char* map();

private:
    void unmap();
    void close();

    qintptr m_handle = -1;
    qint64 m_size = 0;
    void* m_mapped = nullptr;
    qint64 m_mappedSize = 0;
    qintptr m_mapping = 0; // Windows: the mapping object
};
