#include "ReadLease.h"

// Windows turns writers away instead of holding them until the reader lets
// go; a refused download or edit would be a new failure for the admin, so
// the image is always copied privately there.
bool ReadLease::take(qintptr fileHandle)
{
    Q_UNUSED(fileHandle)
    return false;
}

bool ReadLease::intact() const
{
    return false;
}

void ReadLease::release()
{
    m_handle = -1;
}
