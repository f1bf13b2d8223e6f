#include "HeldImageFile.h"

#include "Md5Stream.h"
#include "PrivateImageFile.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <chrono>

namespace {
constexpr qint64 kHashPieceSize = 262144;
// How soon a process that waits to change the file is let through.
constexpr std::chrono::milliseconds kWatchPeriod(100);
} // namespace

HeldImageFile::HeldImageFile() = default;

HeldImageFile::~HeldImageFile()
{
    // The members let the file go: the lease before the file closes.
    stopWatching();
}

bool HeldImageFile::holdAndHash(const QString& path)
{
    m_file = std::make_unique<QFile>(path);
    if (!m_file->open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !m_lease.take(m_file->handle())) {
        m_file.reset();
        return false;
    }
    m_size = m_file->size();
    Md5Stream md5;
    QByteArray buffer(int(kHashPieceSize), Qt::Uninitialized);
    for (qint64 hashed = 0; hashed < m_size;) {
        const qint64 length = qMin(kHashPieceSize, m_size - hashed);
        // Checked after the read: bytes read while the hold stood are the file's own.
        if (!readHeldFile(hashed, buffer.data(), length) || !m_lease.intact()) {
            qDebug() << "the firmware file is being changed while it is hashed; it is copied privately instead";
            letGo();
            return false;
        }
        md5.addData(buffer.constData(), length);
        hashed += length;
    }
    m_md5 = md5.hexResult();
    qDebug() << "the firmware file is held against changes and sent as it stands";
    m_watch = std::thread([this] { watch(); });
    return true;
}

bool HeldImageFile::readAt(qint64 offset, char* data, qint64 length)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_copy && !m_lost && m_file) {
        if (readHeldFile(offset, data, length) && m_lease.intact()) {
            if (offset + length >= m_size)
                letGo(); // the last byte is out: others may write again
            return true;
        }
        copyBeforeLettingGo();
    }
    if (m_copy)
        return m_copy->readAt(offset, data, length);
    qDebug() << "the firmware image cannot be read as it was hashed at byte" << offset;
    return false;
}

PrivateImageFile* HeldImageFile::privateCopy()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_copy && !m_lost)
        copyBeforeLettingGo();
    return m_copy.get();
}

bool HeldImageFile::readHeldFile(qint64 offset, char* data, qint64 length) const
{
    // Read in order, the file's position is already there: no seek to ask for.
    if (m_file && (m_file->pos() == offset || m_file->seek(offset))) {
        while (length > 0) {
            const qint64 got = m_file->read(data, length);
            if (got <= 0)
                break;
            data += got;
            length -= got;
        }
    }
    if (length == 0)
        return true;
    qDebug() << "the held firmware file cannot be read at byte" << offset;
    return false;
}

void HeldImageFile::copyBeforeLettingGo()
{
    // Writers wait while the copy is taken; the digest shows whether the
    // system's patience ran out before it was done.
    qDebug() << "another process wants to change the firmware file: it is copied privately first";
    auto copy = std::make_unique<PrivateImageFile>();
    Md5Stream md5;
    const bool copied = m_file && m_file->seek(0) && copy->create(QDir::tempPath()) &&
                        copy->copyAndHash(*m_file, &md5) && copy->size() == m_size && md5.hexResult() == m_md5;
    letGo();
    if (copied) {
        m_copy = std::move(copy);
        return;
    }
    m_lost = true;
    qDebug() << "the firmware file changed before it could be copied; the image cannot be sent as hashed";
}

void HeldImageFile::letGo()
{
    m_lease.release();
    m_file.reset();
}

void HeldImageFile::watch()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    while (!m_stopWatching && m_file) {
        // Also while the sender waits for the printer: a writer is let
        // through within a period, not when the send ends.
        if (!m_lease.intact())
            copyBeforeLettingGo();
        m_wake.wait_for(lock, kWatchPeriod);
    }
}

void HeldImageFile::stopWatching()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopWatching = true;
    }
    m_wake.notify_all();
    if (m_watch.joinable())
        m_watch.join();
}
