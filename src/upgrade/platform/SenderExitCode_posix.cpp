#include "SenderExitCode.h"

#include <QtGlobal>

// Only the low 8 bits of an exit status survive here: -2 arrives as 254.
int SenderExitCode::fromProcess(int exitCode)
{
    return int(qint8(quint8(exitCode & 0xff)));
}
