/*
 * Windows side of the private image file: a hidden temporary file, opened unshared and deleted on
 * close, that receives the firmware copy through a buffer and is then read back or mapped.
 * create() must come first. appendFrom() grows m_size, which is the written length that map() and
 * the readers rely on. Every write and read passes its offset in an OVERLAPPED, so the handle's
 * own position never matters. map() keeps one mapping object and one view, which unmap() and
 * close() release.
 */
#include "PrivateImageFile.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QUuid>

#include <windows.h>

PrivateImageFile::~PrivateImageFile()
{
    close();
}

bool PrivateImageFile::create(const QString& folder)
{
    close();
    // A fresh UUID in the name together with CREATE_NEW means a leftover file of the same name
    // makes creation fail instead of being reused.
    const QString path = QDir::toNativeSeparators(folder + "/tivora-image-" +
                                                  QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tmp");
    // Not shared with anyone and deleted when closed.
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_HIDDEN, nullptr);
    // On failure m_handle stays -1 from close(), so the other methods see no file.
    if (file == INVALID_HANDLE_VALUE) {
        qDebug() << "private image file not created in" << folder << ": error" << GetLastError();
        return false;
    }
    m_handle = qintptr(file);
    return true;
}

void PrivateImageFile::reserve(qint64 length)
{
    if (m_handle < 0 || length <= 0)
        return;
    // This sets only the allocation; the end of file stays at what was written, so reserved but
    // unwritten bytes are never read.
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = length;
    // A refusal only costs the saving.
    SetFileInformationByHandle(HANDLE(m_handle), FileAllocationInfo, &allocation, sizeof allocation);
}

qint64 PrivateImageFile::appendFrom(QFile& source, qint64 maxLength)
{
    // No copy inside the system for two plain handles: through a buffer.
    QByteArray buffer(int(qMin<qint64>(maxLength, 1 << 20)), Qt::Uninitialized);
    // The read starts at the source's current position, so successive calls walk through it; 0 at
    // its end skips the loop and returns 0.
    const qint64 got = source.read(buffer.data(), buffer.size());
    if (got < 0) {
        qDebug() << "firmware file not read:" << source.errorString();
        return -1;
    }
    const char* data = buffer.constData();
    qint64 end = m_size;
    // WriteFile may write less than asked, so the loop goes on from end until the whole piece is
    // in. For example, with got at 1048576 and a first write of 600000, the next write starts
    // 600000 further with 448576 left.
    for (DWORD left = DWORD(got); left > 0;) {
        // At the end by offset: reading back moves the handle's own position.
        OVERLAPPED at{};
        at.Offset = DWORD(end & 0xffffffff);
        at.OffsetHigh = DWORD(end >> 32);
        DWORD written = 0;
        if (!WriteFile(HANDLE(m_handle), data, left, &written, &at) || written == 0) {
            qDebug() << "private image file not written: error" << GetLastError();
            return -1;
        }
        data += written;
        end += written;
        left -= written;
    }
    // m_size moves only after the whole piece is written.
    m_size += got;
    return got;
}

bool PrivateImageFile::readAt(qint64 offset, char* data, qint64 length) const
{
    while (length > 0) {
        OVERLAPPED at{};
        at.Offset = DWORD(offset & 0xffffffff);
        at.OffsetHigh = DWORD(offset >> 32);
        DWORD got = 0;
        // ReadFile takes a DWORD length; pieces of at most 1 << 30 bytes keep the cast exact for
        // long reads.
        const DWORD piece = DWORD(qMin<qint64>(length, 1 << 30));
        // got == 0 means the offset is at or past the end of the file, and that ends the loop
        // instead of spinning on it.
        if (!ReadFile(HANDLE(m_handle), data, piece, &got, &at) || got == 0) {
            qDebug() << "private image file not read back: error" << GetLastError();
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
    // A view of the current size is reused; once the file has grown, the old view is dropped and a
    // new one made.
    if (m_mapped && m_mappedSize == m_size)
        return static_cast<const char*>(m_mapped);
    unmap();
    if (m_handle < 0 || m_size == 0)
        return nullptr;
    const HANDLE mapping = CreateFileMappingW(HANDLE(m_handle), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping) {
        qDebug() << "private image file not mapped: error" << GetLastError();
        return nullptr;
    }
    m_mapping = qintptr(mapping);
    m_mapped = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (!m_mapped) {
        qDebug() << "private image file not mapped: error" << GetLastError();
        // unmap() also closes the mapping object stored just above, so a failed view leaves no
        // open handle.
        unmap();
        return nullptr;
    }
    m_mappedSize = m_size;
    return static_cast<const char*>(m_mapped);
}

void PrivateImageFile::unmap()
{
    if (m_mapped)
        UnmapViewOfFile(m_mapped);
    if (m_mapping)
        CloseHandle(HANDLE(m_mapping));
    m_mapped = nullptr;
    m_mapping = 0;
    m_mappedSize = 0;
}

void PrivateImageFile::close()
{
    // The view and the mapping go first, then the file handle, whose closing deletes the file.
    unmap();
    if (m_handle >= 0)
        CloseHandle(HANDLE(m_handle));
    m_handle = -1;
    m_size = 0;
}
