/*
 * Reports whether a window can be opened; only Linux-like Unix systems check environment
 * variables.
 */
#include "DisplayAvailable.h"

#include <QtGlobal>

bool displayAvailable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY") ||
           qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}
