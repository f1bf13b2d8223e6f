#include "SenderExitCode.h"

// The whole 32-bit exit code survives: negative codes stay negative.
int SenderExitCode::fromProcess(int exitCode)
{
    return exitCode;
}
