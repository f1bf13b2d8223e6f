/*
 * Locks print.ini, changes a temporary copy of its bytes through QSettings, then replaces the
 * original atomically, all while the lock is held.
 */
#include "IniFileUpdate.h"

#include "RegistryFile.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QTemporaryFile>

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

bool IniFileUpdate::apply(const QString& iniPath, const std::function<bool(QSettings&)>& change, int lockWaitMs)
{
    if (!RegistryFile::exists(iniPath))
        return false;
    // This is the lock file name QSettings uses, so its writers elsewhere wait until lock is
    // destroyed at return.
    QLockFile lock(iniPath + QStringLiteral(".lock"));
    if (!lock.tryLock(lockWaitMs))
        return false;

    QByteArray contents;
    if (!readWhole(iniPath, &contents))
        return false;
    // A private copy under a fresh name: nothing cached about print.ini is used.
    QTemporaryFile copy(iniPath + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush())
        return false;
    copy.close();
    {
        const auto settings = RegistryFile::open(copy.fileName());
        // With no change the result is true and the original is untouched; the temporary copy goes
        // away with copy.
        if (!change(*settings))
            return true;
        settings->sync();
        if (settings->status() != QSettings::NoError)
            return false;
    }
    // settings is already destroyed here, so everything it wrote is in the copy when it is read
    // back.
    if (!readWhole(copy.fileName(), &contents))
        return false;
    // QSaveFile writes beside the target and renames on commit, so readers see either the old file
    // or the whole new one.
    QSaveFile out(iniPath);
    return out.open(QIODevice::WriteOnly) && out.write(contents) == contents.size() && out.commit();
}
