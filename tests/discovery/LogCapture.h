/*
 * The constructor empties a static list and installs a handler that appends every message to it.
 * The destructor restores the previous handler. lines() returns the list itself, so callers can
 * read or change it directly.
 */
#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the log lines of one test case.
class LogCapture
{
public:
    LogCapture()
    {
        lines().clear();
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        static QStringList captured;
        return captured;
    }
    static bool contains(const QString& text)
    {
        for (const QString& line : lines()) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message) { lines().append(message); }
    QtMessageHandler m_previous = nullptr;
};
