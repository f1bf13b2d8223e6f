#pragma once

#include <QSettings>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

// print.ini access. Readers open the file as UTF-8 INI and read a few keys.
// Writers go through update(): the sender processes write the same file at
// the same time, and a plain QSettings write can put back keys another
// process has just changed.
namespace RegistryFile {
bool exists(const QString& iniPath);

// For reading.
std::unique_ptr<QSettings> open(const QString& iniPath);

// One read-modify-write that cannot undo another process's keys: holds the
// lock file that QSettings writers also take, reads the file afresh into a
// private copy, lets `change` edit it and replaces the file in one step.
// `change` returns whether it changed anything; only then is the file
// written. False when the file is missing, stays locked for lockWaitMs, or
// cannot be read or replaced; every refusal of an existing file is logged
// and its reason (a translated sentence) put in `refusal`.
// Lines that are neither a key, a section nor a comment are logged once and
// left out of the rewritten file: they cannot be kept in place, and they
// would make every later write fail.
bool update(const QString& iniPath, const std::function<bool(QSettings&)>& change, int lockWaitMs = 5000,
            QString* refusal = nullptr);

// Called with the file and the translated reason of every refused write, on
// the writer's thread, while no other refusal is reported: whoever shows it
// to the user hands it on to their own thread. One observer per process;
// an empty function removes it.
using RefusalObserver = std::function<void(const QString& iniPath, const QString& refusal)>;
void setRefusalObserver(RefusalObserver observer);

// The same for the one writer that may create print.ini: a missing file is
// first created readable by its owner only.
bool createOrUpdate(const QString& iniPath, const std::function<bool(QSettings&)>& change);

// The most printers the registry holds.
constexpr int kMaxPrinters = 1000;

// How many groups PRINT_1.. a walk over the printers visits: "PRINTNUM/count"
// clamped to kMaxPrinters and to the last group present, so a damaged count
// cannot make a walk long.
int printerCount(const QSettings& settings);

// The 1-based numbers of lines that the settings reader cannot take (not a
// key=value pair, a [section] or a ; comment).
QVector<int> malformedLines(const QByteArray& iniText);

// Integers that are absent or not numbers read as 0.
int readInt(const QSettings& settings, const QString& key, int defaultValue = 0);
} // namespace RegistryFile
