#include "RegistryFile.h"

#include "platform/FileReplace.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QThread>

namespace {
bool readWhole(const QString& path, QByteArray* bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}
} // namespace

bool RegistryFile::exists(const QString& iniPath)
{
    return QFileInfo(iniPath).isFile();
}

std::unique_ptr<QSettings> RegistryFile::open(const QString& iniPath)
{
    auto settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    settings->setIniCodec(QTextCodec::codecForName("UTF-8"));
    return settings;
}

bool RegistryFile::update(const QString& iniPath, const std::function<bool(QSettings&)>& change, int lockWaitMs)
{
    if (!exists(iniPath))
        return false;
    // QSettings decides from size and time stamp whether to re-read before it
    // writes; two writes within one tick of the file clock look alike to it.
    // So the file is read afresh under the lock, every time.
    QLockFile lock(iniPath + QStringLiteral(".lock"));
    // Short, even turns: QLockFile's own wait backs off to seconds and loses
    // the lock again and again to a writer that comes back often.
    const QDeadlineTimer deadline(lockWaitMs);
    while (!lock.tryLock(0)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }

    QByteArray contents;
    if (!readWhole(iniPath, &contents))
        return false;
    // A private copy under a fresh name, so no cached view of print.ini is used.
    QTemporaryFile copy(iniPath + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush())
        return false;
    copy.close();
    {
        const auto settings = open(copy.fileName());
        if (!change(*settings))
            return true;
        settings->sync();
        if (settings->status() != QSettings::NoError)
            return false;
    }
    // The edited copy takes the file's place in one step, with its permissions.
    QFile::setPermissions(copy.fileName(), QFile::permissions(iniPath));
    return replaceFile(copy.fileName(), iniPath);
}

bool RegistryFile::createOrUpdate(const QString& iniPath, const std::function<bool(QSettings&)>& change)
{
    if (!exists(iniPath)) {
        QFile file(iniPath);
        // The file holds SNMP credentials later on: nobody else may read it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return update(iniPath, change);
}

int RegistryFile::readInt(const QSettings& settings, const QString& key, int defaultValue)
{
    bool ok = false;
    const int value = settings.value(key, defaultValue).toInt(&ok);
    return ok ? value : 0;
}
