/*
 * Launches a command as a child process with the umockdev preload library put in front of
 * LD_PRELOAD, then blocks in a GLib main loop until the child ends. start must run first: it sets
 * m_pid, which wait uses for the child watch, for signal forwarding and for g_spawn_close_pid.
 * wait returns the code that the child-watch callback stored in m_exitCode.
 */
#include "ChildRunner.h"

#include <glib-unix.h>
#include <signal.h>
#include <sys/wait.h>

bool ChildRunner::start(const QStringList& command, QString* error)
{
    // UMOCKDEV_DIR is already in our environment: the test bed set it.
    gchar** env = g_get_environ();
    const gchar* old = g_environ_getenv(env, "LD_PRELOAD");
    QByteArray preload("libumockdev-preload.so.0");
    // Existing preload entries are kept after ours. For example, "libx.so" becomes
    // "libumockdev-preload.so.0:libx.so".
    if (old && *old)
        preload += ':' + QByteArray(old);
    env = g_environ_setenv(env, "LD_PRELOAD", preload.constData(), TRUE);

    // args owns the bytes and argv only points into them, so args must stay alive until
    // g_spawn_async has returned.
    QVector<QByteArray> args;
    for (const QString& a : command)
        args.append(a.toLocal8Bit());
    QVector<gchar*> argv;
    for (QByteArray& a : args)
        argv.append(a.data());
    argv.append(nullptr);

    GError* gerror = nullptr;
    // G_SPAWN_DO_NOT_REAP_CHILD leaves the exit status for the g_child_watch_add in wait.
    const gboolean ok =
        g_spawn_async(nullptr, argv.data(), env,
                      GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_CHILD_INHERITS_STDIN),
                      nullptr, nullptr, &m_pid, &gerror);
    g_strfreev(env);
    if (!ok) {
        *error = QString::fromUtf8(gerror->message);
        g_error_free(gerror);
        return false;
    }
    return true;
}

int ChildRunner::wait(GMainLoop* loop)
{
    struct Watch
    {
        ChildRunner* runner;
        GMainLoop* loop;
    } watch{this, loop};
    g_child_watch_add(
        m_pid,
        [](GPid, gint status, gpointer p) {
            auto* w = static_cast<Watch*>(p);
            // A normal exit yields its status. Death by SIGTERM (15) yields 143. Any other status
            // leaves m_exitCode unchanged, which is 1 on a fresh runner.
            if (WIFEXITED(status))
                w->runner->m_exitCode = WEXITSTATUS(status);
            else if (WIFSIGNALED(status))
                w->runner->m_exitCode = 128 + WTERMSIG(status);
            g_main_loop_quit(w->loop);
        },
        &watch);
    // Returns G_SOURCE_CONTINUE, so every later SIGINT or SIGTERM is forwarded again, not just the
    // first.
    auto forward = [](gpointer p) -> gboolean {
        kill(static_cast<ChildRunner*>(p)->m_pid, SIGTERM);
        return G_SOURCE_CONTINUE;
    };
    const guint term = g_unix_signal_add(SIGTERM, forward, this);
    const guint intr = g_unix_signal_add(SIGINT, forward, this);
    g_main_loop_run(loop);
    g_source_remove(term);
    g_source_remove(intr);
    g_spawn_close_pid(m_pid);
    return m_exitCode;
}
