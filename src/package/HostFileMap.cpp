/*
 * Opens a host file read-only and exposes its bytes through m_data and m_size, using a memory map
 * when the file allows it and otherwise a full read into m_copy. close() undoes either path, and
 * release() passes page dropping on only for a map.
 */
#include "HostFileMap.h"

#include "MemoryAdvice.h"

HostFileMap::~HostFileMap()
{
    close();
}

bool HostFileMap::open(const QString& path)
{
    close();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly))
        return false;
    m_size = m_file.size();
    // An empty file stays open with null data and size 0, and open() still returns true.
    if (m_size > 0) {
        m_mapped = m_file.map(0, m_size);
        if (m_mapped) {
            m_data = reinterpret_cast<const char*>(m_mapped);
        } else {
            m_copy = m_file.readAll();
            // readAll may return fewer bytes than size() reported, so m_size is taken from the
            // copy.
            m_size = m_copy.size();
            m_data = m_copy.constData();
        }
    }
    return true;
}

void HostFileMap::close()
{
    if (m_mapped)
        m_file.unmap(m_mapped);
    m_mapped = nullptr;
    m_copy.clear();
    m_data = nullptr;
    m_size = 0;
    if (m_file.isOpen())
        m_file.close();
}

void HostFileMap::release(qint64 from, qint64 to) const
{
    if (!m_mapped)
        return;
    from = std::max<qint64>(0, from);
    to = std::min(to, m_size);
    if (to > from)
        MemoryAdvice::dropMappedPages(m_mapped + from, to - from);
}
