#include "PrivateImageFile.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

PrivateImageFile::~PrivateImageFile()
{
    close();
}

bool PrivateImageFile::create(const QString& folder)
{
    close();
    const QByteArray path = QFile::encodeName(folder);
    // Never linked into the folder: nobody else can open, truncate or rewrite
    // it. Written past the cache where possible: a copy through the cache of
    // the file system costs several times the copying itself.
    int fd = ::open(path.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC | O_DIRECT, 0600);
    m_direct = fd >= 0;
    if (fd < 0 && errno == EINVAL)
        fd = ::open(path.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // File systems without unnamed files: a named one, unlinked at once.
        QByteArray pattern = path + "/tivora-image-XXXXXX";
        fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd >= 0)
            ::unlink(pattern.constData());
    }
    if (fd < 0) {
        qDebug() << "private image file not created in" << folder << ":" << std::strerror(errno);
        return false;
    }
    m_handle = fd;
    return true;
}

void PrivateImageFile::reserve(qint64 length)
{
    // Blocks allocated up front spare the file system its per-page bookkeeping
    // of delayed allocation; a refusal only costs that saving.
    if (m_handle >= 0 && length > 0)
        ::fallocate(int(m_handle), FALLOC_FL_KEEP_SIZE, 0, off_t(length));
}

bool PrivateImageFile::append(const char* data, qint64 length)
{
    // An unaligned piece (the last one, or a short read): the cache from here on.
    if (quintptr(data) % kAlignment != 0 || length % kAlignment != 0 || m_size % kAlignment != 0) {
        if (!leaveDirectMode())
            return false;
    }
    while (length > 0) {
        const ssize_t written = ::write(int(m_handle), data, size_t(length));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            qDebug() << "private image file not written:" << std::strerror(written < 0 ? errno : ENOSPC);
            return false;
        }
        data += written;
        length -= written;
        m_size += written;
    }
    return true;
}

bool PrivateImageFile::leaveDirectMode()
{
    if (!m_direct)
        return true;
    const int flags = ::fcntl(int(m_handle), F_GETFL);
    if (flags < 0 || ::fcntl(int(m_handle), F_SETFL, flags & ~O_DIRECT) < 0) {
        qDebug() << "private image file left in direct mode:" << std::strerror(errno);
        return false;
    }
    m_direct = false;
    return true;
}

bool PrivateImageFile::finishWriting()
{
    if (!leaveDirectMode())
        return false;
    // Read back in the background while the connection is made: the copy
    // is sent from the cache at the pace of the printer, not of the disk.
    ::posix_fadvise(int(m_handle), 0, 0, POSIX_FADV_WILLNEED);
    return true;
}

const char* PrivateImageFile::map()
{
    if (m_mapped && m_mappedSize == m_size)
        return static_cast<const char*>(m_mapped);
    unmap();
    if (m_handle < 0 || m_size == 0)
        return nullptr;
    void* mapped = ::mmap(nullptr, size_t(m_size), PROT_READ, MAP_SHARED, int(m_handle), 0);
    if (mapped == MAP_FAILED) {
        qDebug() << "private image file not mapped:" << std::strerror(errno);
        return nullptr;
    }
    m_mapped = mapped;
    m_mappedSize = m_size;
    return static_cast<const char*>(m_mapped);
}

void PrivateImageFile::unmap()
{
    if (m_mapped)
        ::munmap(m_mapped, size_t(m_mappedSize));
    m_mapped = nullptr;
    m_mappedSize = 0;
}

void PrivateImageFile::close()
{
    unmap();
    if (m_handle >= 0)
        ::close(int(m_handle));
    m_handle = -1;
    m_size = 0;
    m_direct = false;
}
