#pragma once

#include <QString>
#include <QtGlobal>

// The code under test logs every step; at fuzzing speed that output would
// cost more than the parsing. Keeps only fatal messages.
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            qFatal("%s", qPrintable(message));
    });
}
