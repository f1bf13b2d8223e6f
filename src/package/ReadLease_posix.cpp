#include "ReadLease.h"

#include <QDebug>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>

bool ReadLease::take(qintptr fileHandle)
{
    release();
#ifdef F_SETLEASE
    // A process that wants to write makes the system signal the holder, and
    // that signal ends a process by default. The holder asks instead.
    struct sigaction current;
    std::memset(&current, 0, sizeof current);
    if (::sigaction(SIGIO, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGIO, SIG_IGN);
    if (::fcntl(int(fileHandle), F_SETLEASE, F_RDLCK) != 0) {
        qDebug() << "the firmware file cannot be held against changes:" << std::strerror(errno);
        return false;
    }
    m_handle = fileHandle;
    return true;
#else
    Q_UNUSED(fileHandle)
    return false;
#endif
}

bool ReadLease::intact() const
{
#ifdef F_GETLEASE
    // While a writer waits, the system already reports the lease it will
    // leave us: none.
    return m_handle >= 0 && ::fcntl(int(m_handle), F_GETLEASE) == F_RDLCK;
#else
    return false;
#endif
}

void ReadLease::release()
{
#ifdef F_SETLEASE
    if (m_handle >= 0)
        ::fcntl(int(m_handle), F_SETLEASE, F_UNLCK);
#endif
    m_handle = -1;
}
