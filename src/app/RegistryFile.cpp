#include "RegistryFile.h"

#include "platform/FileReplace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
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

// Calls `visit(number, start, length, next)` for every line: its 1-based number, where it
// starts, its length without the line end, and where the next line starts.
// Line ends are \n, \r\n or \r.
template <typename Visit> void forEachLine(const QByteArray& text, Visit visit)
{
    int start = 0;
    int number = 1;
    while (start < text.size()) {
        int end = start;
        while (end < text.size() && text.at(end) != '\n' && text.at(end) != '\r')
            ++end;
        int next = end;
        if (next < text.size())
            next += (text.at(next) == '\r' && next + 1 < text.size() && text.at(next + 1) == '\n') ? 2 : 1;
        visit(number++, start, end - start, next);
        start = next;
    }
}

bool isMalformed(const QByteArray& line)
{
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';'))
        return false;
    if (trimmed.startsWith('['))
        return !trimmed.contains(']');
    return !trimmed.contains('=');
}

// Each bad line of a file is logged once per process, not at every write.
void logMalformedOnce(const QString& iniPath, const QVector<int>& lines, bool dropped)
{
    static QMutex mutex;
    static QSet<QString> logged;
    QMutexLocker lock(&mutex);
    for (int line : lines) {
        const QString key = iniPath + QLatin1Char(':') + QString::number(line);
        if (logged.contains(key))
            continue;
        logged.insert(key);
        // The line itself is not logged: it may be part of a pass phrase.
        qWarning().noquote() << QStringLiteral("%1: line %2 is not a key=value line and is skipped%3")
                                    .arg(QFileInfo(iniPath).fileName())
                                    .arg(line)
                                    .arg(dropped ? QStringLiteral("; dropped from the file") : QString());
    }
}

QByteArray withoutLines(const QByteArray& text, const QVector<int>& lines)
{
    QByteArray kept;
    kept.reserve(text.size());
    forEachLine(text, [&](int number, int start, int, int next) {
        if (!lines.contains(number))
            kept.append(text.constData() + start, next - start);
    });
    return kept;
}

struct ObserverSlot
{
    QMutex mutex;
    RegistryFile::RefusalObserver observe;
};

ObserverSlot& refusalObserver()
{
    static ObserverSlot slot;
    return slot;
}

// Logged in English, reported to the user in their language.
bool refuse(const QString& iniPath, const char* reason, QString* refusal)
{
    qWarning().noquote() << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(iniPath),
                                                         QString::fromLatin1(reason));
    const QString translated = QCoreApplication::translate("RegistryFile", reason);
    if (refusal)
        *refusal = translated;
    ObserverSlot& slot = refusalObserver();
    QMutexLocker lock(&slot.mutex);
    if (slot.observe)
        slot.observe(iniPath, translated);
    return false;
}
} // namespace

void RegistryFile::setRefusalObserver(RefusalObserver observer)
{
    ObserverSlot& slot = refusalObserver();
    QMutexLocker lock(&slot.mutex);
    slot.observe = std::move(observer);
}

bool RegistryFile::exists(const QString& iniPath)
{
    return QFileInfo(iniPath).isFile();
}

std::unique_ptr<QSettings> RegistryFile::open(const QString& iniPath)
{
    auto settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    settings->setIniCodec(QTextCodec::codecForName("UTF-8"));
    // The reader goes on past a bad line; only say where it is.
    if (settings->status() == QSettings::FormatError) {
        QByteArray contents;
        if (readWhole(iniPath, &contents))
            logMalformedOnce(iniPath, malformedLines(contents), false);
    }
    return settings;
}

QVector<int> RegistryFile::malformedLines(const QByteArray& iniText)
{
    QVector<int> lines;
    forEachLine(iniText, [&](int number, int start, int length, int) {
        if (isMalformed(iniText.mid(start, length)))
            lines.append(number);
    });
    return lines;
}

int RegistryFile::printerCount(const QSettings& settings)
{
    int count = qBound(0, readInt(settings, QStringLiteral("PRINTNUM/count")), kMaxPrinters);
    if (count == 0)
        return 0;
    QSet<int> present;
    const QString prefix = QStringLiteral("PRINT_");
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        bool ok = false;
        const int number = group.startsWith(prefix) ? group.midRef(prefix.size()).toInt(&ok) : 0;
        if (ok && number > 0 && number <= count)
            present.insert(number);
    }
    while (count > 0 && !present.contains(count))
        --count;
    return count;
}

bool RegistryFile::update(const QString& iniPath, const std::function<bool(QSettings&)>& change, int lockWaitMs,
                          QString* refusal)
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
            return refuse(
                iniPath, QT_TRANSLATE_NOOP("RegistryFile", "print.ini was not saved: another program keeps it locked."),
                refusal);
        QThread::msleep(5);
    }

    QByteArray contents;
    if (!readWhole(iniPath, &contents))
        return refuse(iniPath, QT_TRANSLATE_NOOP("RegistryFile", "print.ini was not saved: it cannot be read."),
                      refusal);
    const QVector<int> badLines = malformedLines(contents);
    if (!badLines.isEmpty()) {
        logMalformedOnce(iniPath, badLines, true);
        contents = withoutLines(contents, badLines);
    }
    // A private copy under a fresh name, so no cached view of print.ini is used.
    QTemporaryFile copy(iniPath + QStringLiteral(".XXXXXX"));
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush())
        return refuse(
            iniPath,
            QT_TRANSLATE_NOOP("RegistryFile", "print.ini was not saved: no copy of it can be written in its folder."),
            refusal);
    copy.close();
    {
        const auto settings = open(copy.fileName());
        if (!change(*settings))
            return true;
        settings->sync();
        if (settings->status() != QSettings::NoError)
            return refuse(
                iniPath,
                QT_TRANSLATE_NOOP("RegistryFile", "print.ini was not saved: the changed settings cannot be written."),
                refusal);
    }
    // The edited copy takes the file's place in one step, with the file's
    // permissions for its owner only: it holds SNMP pass phrases.
    const QFileDevice::Permissions kept =
        QFile::permissions(iniPath) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QFile::setPermissions(copy.fileName(), kept);
    if (!replaceFile(copy.fileName(), iniPath))
        return refuse(iniPath, QT_TRANSLATE_NOOP("RegistryFile", "print.ini was not saved: it cannot be replaced."),
                      refusal);
    return true;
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
