/*
 * Routes Qt's message output through one handler, using process-wide atomics for the mode, the
 * info switch and the line format. In File mode, each accepted message is appended to the log file
 * while a mutex is held. That mutex also guards the file name, because installLog and
 * installFileLog can change the name while other threads are logging. A mode other than
 * DefaultOutput installs the handler; in Silent mode the handler drops everything.
 */
#include "DiagnosticLog.h"

#include "AppConfig.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QTemporaryFile>
#include <QTextStream>

#include <atomic>

namespace {
std::atomic<int> g_logMode{DiagnosticLog::Silent};
std::atomic<int> g_logInfoMessages{0};
std::atomic<bool> g_detailedLines{false};
// This name is used only until installLog or installFileLog sets a full path.
QString g_logFile = QStringLiteral("tivoralog.txt");

QMutex& writeLock()
{
    static QMutex mutex;
    return mutex;
}

// The log may name printers and addresses: a new log file is its owner's
// alone from its first byte. A private temporary file (created owner-only)
// takes the name unless another writer was first.
void createOwnerOnly(const QString& path)
{
    if (QFile::exists(path))
        return;
    // The six X's are replaced with random characters, so the temporary file sits beside the
    // target path and can be renamed into place.
    QTemporaryFile file(path + QStringLiteral(".XXXXXX"));
    if (!file.open())
        return;
    file.close();
    // QFile::rename fails when the target already exists. The temporary file then keeps
    // auto-remove and is deleted, so the other writer's file is kept.
    if (QFile::rename(file.fileName(), path))
        file.setAutoRemove(false);
}

QString formatLine(const QMessageLogContext& context, const QString& message)
{
    // Plain mode writes the bare message. Detailed mode prefixes it with source file, line and
    // function, using empty text when the context has none.
    if (!g_detailedLines)
        return message + '\n';
    return QString::fromLocal8Bit(context.file ? context.file : "") + '(' + QString::number(context.line) +
           ") : " + QString::fromLocal8Bit(context.function ? context.function : "") + " : " + message + '\n';
}
} // namespace

void DiagnosticLog::installLog(int mode, int infoMessages, bool detailedLines)
{
    g_logMode = mode;
    g_logInfoMessages = infoMessages;
    g_detailedLines = detailedLines;
    // DefaultOutput restores Qt's own handler rather than installing this one.
    if (mode == DefaultOutput) {
        qInstallMessageHandler(nullptr);
        return;
    }
    qInstallMessageHandler(logMessageHandler);
    if (mode == File) {
        // AppConfig's directory is used when init has set it; otherwise the executable's folder is
        // used.
        QString dir = AppConfig::instance().appDir();
        if (dir.isEmpty())
            dir = QCoreApplication::applicationDirPath();
        {
            QMutexLocker lock(&writeLock());
            g_logFile = dir + "/tivoraLog.txt";
        }
        // This line goes through the new handler, so it is also the first line written to the
        // file.
        qDebug() << "m_strLogFile  =" << logFilePath();
    }
}

void DiagnosticLog::installFileLog(const QString& path)
{
    g_logMode = File;
    g_logInfoMessages = 1;
    g_detailedLines = false;
    {
        QMutexLocker lock(&writeLock());
        g_logFile = path;
    }
    qInstallMessageHandler(logMessageHandler);
}

void DiagnosticLog::installFromSwitches(int enableLogFile, int outputMsg)
{
    // EnableLogFile 1 logs to the file, and OutputMsg 1 also keeps info messages. EnableLogFile 2
    // uses the platform output. Any other value, 0 included, silences everything.
    if (enableLogFile == 1)
        installLog(File, outputMsg, false);
    else if (enableLogFile == 2)
        installLog(DefaultOutput, 0, false);
    else
        installLog(Silent, 0, false);
}

void DiagnosticLog::logMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The mode is checked on every call because installLog may switch to Silent while the handler
    // stays installed.
    if (g_logMode != File)
        return;
    if (type == QtInfoMsg && g_logInfoMessages != 1)
        return;
    const QString line = formatLine(context, message);

    QMutexLocker lock(&writeLock());
    // The file is created before it is opened for append, so it exists owner-only before its first
    // line is written.
    createOwnerOnly(g_logFile);
    QFile file(g_logFile);
    // Opened and closed per line so that an abrupt end loses nothing.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    QTextStream stream(&file);
    stream.setCodec("System");
    stream << line;
    stream.flush();
    file.close();
}

void DiagnosticLog::writeStartBanner()
{
    qDebug().noquote() << "--------------------- Init -----------------------";
    qDebug().noquote() << "Date: " + QDateTime::currentDateTime().toString("yyyy-MM-dd hh:mm:ss.zzz");
    qDebug().noquote() << "--------------------------------------------------";
}

QString DiagnosticLog::logFilePath()
{
    QMutexLocker lock(&writeLock());
    return g_logFile;
}

int DiagnosticLog::logMode()
{
    return g_logMode;
}
