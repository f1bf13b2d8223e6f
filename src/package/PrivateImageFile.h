#pragma once

#include <QString>
#include <QtGlobal>

class Md5Stream;
class QFile;

// A temporary file that no other process can name or change: the private
// copy of a firmware image, hashed as it stands and sent from there.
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
    // Copies source from where it stands to its end (room set aside first)
    // and adds the copy's bytes, read back from this file, to md5: the digest
    // is that of what will be sent. False (with a log line) on an error.
    bool copyAndHash(QFile& source, Md5Stream* md5);
    // Reads back length bytes at offset; false (with a log line) when they
    // cannot all be read.
    bool readAt(qint64 offset, char* data, qint64 length) const;
    qint64 size() const { return m_size; }
    // The bytes written so far, mapped read-only; null when empty or unmappable.
    const char* map();

private:
    // Sets aside room for about this many bytes, which makes the writes
    // cheaper; the file's size stays what was written.
    void reserve(qint64 length);
    // Copies up to maxLength bytes of the open file `source`, from where it
    // stands, to the end of this one; inside the system where it can (the
    // writes from a buffer of ours cost several times as much there).
    // Returns the bytes copied, 0 at the end of the source, -1 (with a log
    // line) on an error.
    qint64 appendFrom(QFile& source, qint64 maxLength);
    void unmap();
    void close();

    qintptr m_handle = -1;
    qint64 m_size = 0;
    void* m_mapped = nullptr;
    qint64 m_mappedSize = 0;
    qintptr m_mapping = 0; // Windows: the mapping object
};
