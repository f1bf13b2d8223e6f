#pragma once

#include "ReadLease.h"

#include <QString>
#include <QtGlobal>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class PrivateImageFile;
class QFile;

// A downloaded firmware file sent as it stands, without a private copy, while
// the system holds it against changes for us. When another process wants to
// change it before its last byte was read, the file is first copied
// privately and the copy's digest checked against the one taken, and the
// rest is read from the copy: what is sent is always what was hashed.
class HeldImageFile
{
public:
    HeldImageFile();
    ~HeldImageFile();
    HeldImageFile(const HeldImageFile&) = delete;
    HeldImageFile& operator=(const HeldImageFile&) = delete;

    // Holds the file at path and hashes it, once per object. False when the system will not
    // hold it, or a writer came while it was hashed: nothing is held then
    // and the caller copies the file privately instead.
    bool holdAndHash(const QString& path);
    // The MD5 (lower-case hex) taken by holdAndHash.
    QString md5() const { return m_md5; }
    qint64 size() const { return m_size; }

    // Reads length bytes at offset, in order and once each; after the last
    // byte the file is let go. False (with a log line) when the bytes cannot
    // be read as hashed.
    bool readAt(qint64 offset, char* data, qint64 length);
    // The image as a private copy, taken now if it is not yet; null when the
    // file changed before it could be copied.
    PrivateImageFile* privateCopy();

private:
    bool readHeldFile(qint64 offset, char* data, qint64 length) const;
    void copyBeforeLettingGo();
    void letGo();
    void watch();
    void stopWatching();

    std::unique_ptr<QFile> m_file;
    ReadLease m_lease;
    std::unique_ptr<PrivateImageFile> m_copy;
    QString m_md5;
    qint64 m_size = 0;
    bool m_lost = false; // the file changed before the copy was taken

    std::mutex m_mutex; // guards all of the above once the watch runs
    std::condition_variable m_wake;
    bool m_stopWatching = false;
    std::thread m_watch;
};
