#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The autorun launcher: two relative candidates, tried in order
// against the working directory, then one message when neither starts.
namespace AutorunLauncher {
// "bin/tivora", "Base/tivora" here; "bin\tivora.exe", "Base\tivora.exe" on Windows.
QStringList candidates();
QString messageText();    // "Can not find target program:  tivora" ("tivora.exe" on Windows)
QString messageCaption(); // "TivoraLauncherTarget.exe"

using StartFunction = std::function<bool(const QString& commandLine)>;
using MessageFunction = std::function<void(const QString& text, const QString& caption)>;

// Tries the candidates in order with `start` until one starts; when none
// does, calls `showMessage` once. Returns the index of the candidate that
// started, or -1.
int launch(const StartFunction& start, const MessageFunction& showMessage);

// Starts one candidate without arguments and without waiting for it.
bool startCandidate(const QString& commandLine);

// The modal message with an OK button and no owner; needs a QApplication.
void showMessageBox(const QString& text, const QString& caption);
} // namespace AutorunLauncher
