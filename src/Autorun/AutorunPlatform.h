#pragma once

#include <QString>

// What the launcher needs from the platform; one implementation per platform.
namespace AutorunPlatform {
// Starts a program without arguments and without waiting for it; the
// relative command line is resolved against the working directory.
bool startProgram(const QString& commandLine);
// A modal message with an OK button and no owner window.
void showMessage(const QString& text, const QString& caption);
} // namespace AutorunPlatform
