#include "ExitStatus.h"

#include <QtGlobal>

namespace {
#ifndef Q_OS_WIN
// Read back as a signed byte, 1 ... 127 stay positive.
constexpr int kLargestPositive = 127;
#endif
} // namespace

int ExitStatus::forProcess(int result)
{
#ifdef Q_OS_WIN
    return result;
#else
    return result > kLargestPositive ? kLargestPositive : result;
#endif
}
