/*
 * Starts the target program by trying a fixed list of relative paths in order and reports failure
 * through a caller-supplied message function. launch only decides the order and when to give up.
 * Starting a program and showing the message are passed in as functions, so main can plug in the
 * platform calls while other callers can plug in their own.
 */
#include "AutorunLauncher.h"

#include "AutorunPlatform.h"
#include "ExecutableName.h"

QStringList AutorunLauncher::candidates()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("bin\\tivora.exe"), QStringLiteral("Base\\tivora.exe")};
#else
    const QString program = ExecutableName::forProgram(QStringLiteral("tivora"));
    return {QStringLiteral("bin/") + program, QStringLiteral("Base/") + program};
#endif
}

QString AutorunLauncher::messageText()
{
    // The program as this platform names it: "tivora.exe" on Windows, "tivora" here.
    return QStringLiteral("Can not find target program:  ") + ExecutableName::forProgram(QStringLiteral("tivora"));
}

QString AutorunLauncher::messageCaption()
{
    return QStringLiteral("TivoraLauncherTarget.exe");
}

int AutorunLauncher::launch(const StartFunction& start, const MessageFunction& showMessage)
{
    const QStringList list = candidates();
    for (int i = 0; i < list.size(); ++i) {
        // Stops at the first candidate that starts. For example, if "bin" fails and "Base"
        // succeeds, launch returns 1 and no message is shown.
        if (start(list.at(i)))
            return i;
    }
    // This is reached only when every candidate failed, so the message is shown at most once per
    // call.
    showMessage(messageText(), messageCaption());
    return -1;
}

bool AutorunLauncher::startCandidate(const QString& commandLine)
{
    return AutorunPlatform::startProgram(commandLine);
}

void AutorunLauncher::showMessageBox(const QString& text, const QString& caption)
{
    AutorunPlatform::showMessage(text, caption);
}
