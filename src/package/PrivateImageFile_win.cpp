#include "PrivateImageFile.h"

#include <QDebug>
#include <QDir>
#include <QUuid>

#include <windows.h>

PrivateImageFile::~PrivateImageFile()
{
    close();
}

bool PrivateImageFile::create(const QString& folder)
{
    close();
    const QString path = QDir::toNativeSeparators(folder + "/tivora-image-" +
                                                  QUuid::createUuid().toString(QUuid::WithoutBraces) + ".tmp");
    // Not shared with anyone and deleted when closed.
    const HANDLE file =
        CreateFileW(reinterpret_cast<const wchar_t*>(path.utf16()), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                    CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_HIDDEN, nullptr);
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
    FILE_ALLOCATION_INFO allocation{};
    allocation.AllocationSize.QuadPart = length;
    // A refusal only costs the saving.
    SetFileInformationByHandle(HANDLE(m_handle), FileAllocationInfo, &allocation, sizeof allocation);
}

bool PrivateImageFile::append(const char* data, qint64 length)
{
    while (length > 0) {
        DWORD written = 0;
        const DWORD piece = DWORD(qMin<qint64>(length, 1 << 30));
        if (!WriteFile(HANDLE(m_handle), data, piece, &written, nullptr) || written == 0) {
            qDebug() << "private image file not written: error" << GetLastError();
            return false;
        }
        data += written;
        length -= written;
        m_size += written;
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
    const HANDLE mapping = CreateFileMappingW(HANDLE(m_handle), nullptr, PAGE_READONLY, 0, 0, nullptr);
    if (!mapping) {
        qDebug() << "private image file not mapped: error" << GetLastError();
        return nullptr;
    }
    m_mapping = qintptr(mapping);
    m_mapped = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
    if (!m_mapped) {
        qDebug() << "private image file not mapped: error" << GetLastError();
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
    unmap();
    if (m_handle >= 0)
        CloseHandle(HANDLE(m_handle));
    m_handle = -1;
    m_size = 0;
}
