#include "MemoryAdvice.h"

#include <windows.h>

void MemoryAdvice::dropMappedPages(const uchar* begin, qint64 length)
{
    // Unlocking pages that were never locked takes them out of the working set.
    VirtualUnlock(const_cast<uchar*>(begin), SIZE_T(length));
}
