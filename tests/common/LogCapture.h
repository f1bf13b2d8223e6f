/*
 * Collects Qt log messages while one LogCapture is alive. The constructor empties a process-wide
 * list and installs a handler that appends each message under a mutex. The destructor puts back
 * whichever handler was installed before. The list and mutex are function-local statics, so every
 * instance shares them and lines() and clear() need no object.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

// Collects the log lines of one test case, from whichever thread logs them.
class LogCapture
{
public:
    LogCapture()
    {
        clear();
        // The previous handler is kept only so it can be reinstated; messages are never passed on
        // to it while capturing.
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A snapshot of the lines so far.
    static QStringList lines()
    {
        QMutexLocker lock(&mutex());
        return captured();
    }
    static void clear()
    {
        QMutexLocker lock(&mutex());
        captured().clear();
    }
    bool contains(const QString& text) const
    {
        // Matches against a copy taken under the lock, so a thread that logs meanwhile cannot
        // change the list being walked.
        const QStringList snapshot = lines();
        for (const QString& line : snapshot) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

private:
    static QStringList& captured()
    {
        static QStringList lines;
        return lines;
    }
    static QMutex& mutex()
    {
        static QMutex lock;
        return lock;
    }
    static void handler(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        QMutexLocker lock(&mutex());
        captured().append(message);
    }
    QtMessageHandler m_previous = nullptr;
};
