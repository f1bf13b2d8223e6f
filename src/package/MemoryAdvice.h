#pragma once

#include <QtGlobal>

// Lets the system take the pages of a read-only file mapping out of this
// process's memory; they are read again from the file when next touched.
namespace MemoryAdvice {
// [begin, begin + length) must lie inside one mapping; only whole pages are dropped.
void dropMappedPages(const uchar* begin, qint64 length);
} // namespace MemoryAdvice
