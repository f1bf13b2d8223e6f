#include "PrivateImageFile.h"

#include <QDebug>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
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
    // it. Written through the cache on purpose: the copy is sent from there
    // right away, while a copy written past the cache would be read back from
    // the disk at the disk's pace during the send.
    int fd = ::open(path.constData(), O_TMPFILE | O_RDWR | O_EXCL | O_CLOEXEC, 0600);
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

qint64 PrivateImageFile::appendFrom(QFile& source, qint64 maxLength)
{
    for (;;) {
        // From the source's own position; the copy's file offset moves on by itself.
        const ssize_t copied = ::sendfile(int(m_handle), source.handle(), nullptr, size_t(maxLength));
        if (copied < 0 && errno == EINTR)
            continue;
        if (copied < 0) {
            qDebug() << "private image file not written:" << std::strerror(errno);
            return -1;
        }
        m_size += copied;
        return copied;
    }
}

bool PrivateImageFile::readAt(qint64 offset, char* data, qint64 length) const
{
    while (length > 0) {
        const ssize_t got = ::pread(int(m_handle), data, size_t(length), off_t(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            qDebug() << "private image file not read back:" << (got < 0 ? std::strerror(errno) : "too short");
            return false;
        }
        data += got;
        offset += got;
        length -= got;
    }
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
}
