/*
 * Lifts the soft open-file limit to the hard one on Unix. Elsewhere, or when getrlimit fails, it
 * does nothing.
 */
#include "OpenFileLimit.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

namespace OpenFileLimit {
void raiseToHardLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
#endif
}
} // namespace OpenFileLimit
