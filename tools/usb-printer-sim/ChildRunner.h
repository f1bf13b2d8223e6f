#pragma once

#include <QStringList>

#include <glib.h>

// Starts the command with the preload library in front and waits for it on
// the GLib main loop; SIGINT and SIGTERM are passed on to it.
class ChildRunner
{
public:
    bool start(const QStringList& command, QString* error);
    // Runs loop until the child has ended; returns its exit code (128 + signal when killed).
    int wait(GMainLoop* loop);

private:
    GPid m_pid = 0;
    int m_exitCode = 1;
};
