#include "AutorunPlatform.h"

#include <QMessageBox>
#include <QProcess>

bool AutorunPlatform::startProgram(const QString& commandLine)
{
    // A program text with a '/' is taken relative to the working directory,
    // and the call fails when the file cannot be executed.
    return QProcess::startDetached(commandLine, QStringList());
}

void AutorunPlatform::showMessage(const QString& text, const QString& caption)
{
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec();
}
