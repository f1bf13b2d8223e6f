#pragma once

#include <QSettings>
#include <QString>

#include <functional>

// One read-modify-write of print.ini that cannot undo another process's keys.
//
// QSettings re-reads the file before it writes only when size or time stamp
// changed, and notes them outside its lock: a writer in another process can
// slip in between, and the next write puts back the old contents. Here the
// file is read and replaced while holding the lock file QSettings itself
// uses, so QSettings writers in other processes wait for us.
namespace IniFileUpdate {
// change gets the current contents (UTF-8 INI) and returns whether it changed
// anything; only then is the file replaced. False when the file is missing,
// locked for longer than lockWaitMs, or cannot be read or replaced.
bool apply(const QString& iniPath, const std::function<bool(QSettings&)>& change, int lockWaitMs = 5000);
} // namespace IniFileUpdate
