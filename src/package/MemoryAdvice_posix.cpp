/*
 * Drops only the pages that lie wholly inside the range, by calling madvise with MADV_DONTNEED.
 */
#include "MemoryAdvice.h"

#include <sys/mman.h>
#include <unistd.h>

void MemoryAdvice::dropMappedPages(const uchar* begin, qint64 length)
{
    static const quintptr page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr from = quintptr(begin);
    // With 4096-byte pages, a begin of 5000 and a length of 10000 give first 8192 and last 12288,
    // so exactly one page is dropped.
    const quintptr first = (from + page - 1) / page * page;
    const quintptr last = (from + quintptr(length)) / page * page;
    if (last > first)
        madvise(reinterpret_cast<void*>(first), size_t(last - first), MADV_DONTNEED);
}
