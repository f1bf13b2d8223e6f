/*
 * Windows implementation of the launcher's platform calls. It uses WinExec to start the program
 * and MessageBoxW to show the message.
 */
#include "AutorunPlatform.h"

#include <windows.h>

bool AutorunPlatform::startProgram(const QString& commandLine)
{
    // Values below 32 are WinExec's error codes.
    const UINT result = WinExec(commandLine.toLocal8Bit().constData(), SW_SHOWNORMAL);
    return int(result) >= 31;
}

void AutorunPlatform::showMessage(const QString& text, const QString& caption)
{
    MessageBoxW(nullptr, reinterpret_cast<LPCWSTR>(text.utf16()), reinterpret_cast<LPCWSTR>(caption.utf16()), MB_OK);
}
