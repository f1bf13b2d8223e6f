#pragma once

#include <QString>
#include <QtGlobal>

// Where qDebug and its siblings go: a log file beside the program, the
// platform's default output, or nowhere.
namespace DiagnosticLog {
enum Mode
{
    Silent = 0,
    DefaultOutput = 1,
    File = 2
};

// mode 2 writes <appDir>/tivoraLog.txt; appDir comes from AppConfig.
void installLog(int mode, int infoMessages, bool detailedLines);

// Every message, info included, to the given file (created owner-only);
// for tools that keep a log of their own beside the program.
void installFileLog(const QString& path);

// The start-up mapping of "Debug/EnableLogFile" and "Debug/OutputMsg".
void installFromSwitches(int enableLogFile, int outputMsg);

void logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The three lines that mark a new run of the main program.
void writeStartBanner();

QString logFilePath();
int logMode();
} // namespace DiagnosticLog
