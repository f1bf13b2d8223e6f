/*
 * Adds ".exe" on Windows only, and joins a folder and a program name with "/".
 */
#include "ExecutableName.h"

QString ExecutableName::forProgram(const QString& baseName)
{
#ifdef Q_OS_WIN
    return baseName + ".exe";
#else
    return baseName;
#endif
}

QString ExecutableName::pathIn(const QString& dir, const QString& baseName)
{
    return dir + "/" + forProgram(baseName);
}
