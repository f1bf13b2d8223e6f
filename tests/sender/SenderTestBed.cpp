/*
 * Shared helpers for the sender tests: deterministic images, file I/O, digests, a host carrying a
 * real pkgbuilder package, and AppFolder. AppFolder is a temporary application folder with a copy
 * of quillon, an optional host "tivora" and print.ini. Tests fill it through setHost, addFile and
 * addPrinter, run or start quillon in it, and then read back print.ini values and tivoraLog.txt.
 * Every print.ini access opens a new QSettings, so values quillon wrote between calls are seen.
 * watchProgress polls one group's progress key while a process runs.
 */
#include "SenderTestBed.h"

#include <JlCompress.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTextCodec>

namespace {
// Folder of the built programs (quillon, pkgbuilder), fixed at compile time through
// TIVORA_APP_DIR.
const QString kAppDir = QStringLiteral(TIVORA_APP_DIR);

// Each call returns a new QSettings in INI format with UTF-8 text. QSettings writes pending
// changes when it is destroyed, so a caller that lets the object go leaves its values on disk.
std::unique_ptr<QSettings> openIni(const QString& path)
{
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->setIniCodec(QTextCodec::codecForName("UTF-8"));
    return settings;
}
} // namespace

QByteArray SenderTest::imageOf(int size, int seed)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251 + seed * 13 + 1) & 0xff);
    return bytes;
}

QByteArray SenderTest::readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, the same as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SenderTest::writeFile(const QString& path, const QByteArray& bytes)
{
    // Parent folders are created first, so names like sub/fw.bin work. A short write counts as
    // failure.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns the images of the first printer whose serial matches exactly. A missing or malformed
// state.json parses to an empty object and gives an empty array.
QJsonArray SenderTest::printerSimImages(const QString& stateDir, const QString& serial)
{
    const QByteArray json = readFile(stateDir + QStringLiteral("/state.json"));
    for (const QJsonValue& printer : QJsonDocument::fromJson(json).object().value("printers").toArray()) {
        if (printer.toObject().value("serial").toString() == serial)
            return printer.toObject().value("images").toArray();
    }
    return {};
}

QString SenderTest::md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QString SenderTest::sha256Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QByteArray SenderTest::paddedImage(const QByteArray& image)
{
    // Pads up to the next multiple of 8. For 4099 bytes, 4099 % 8 = 3, so 5 zero bytes are added,
    // making 4104. The outer % 8 gives 0, not 8, for a size that is already a multiple.
    const int padding = (8 - image.size() % 8) % 8;
    return image + QByteArray(padding, '\0');
}

QByteArray SenderTest::hostWithoutPackage()
{
    return QByteArrayLiteral("#!/bin/sh\n# stands in for the main program\nexit 0\n");
}

// Lays out a release folder with the plain host at RelApplication/Base/tivora, plus fw.bin. It
// runs pkgbuilder for two models that share vid 6d1f, version 2.0.1, then unzips the result and
// returns bin/tivora. A timeout after 120 s, an exit code other than 1 or an empty extraction
// gives an empty result. The temporary folder is removed on return.
QByteArray SenderTest::hostWithPackage(const QByteArray& image)
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return {};
    const QString root = dir.path();
    if (!writeFile(root + "/RelApplication/Base/tivora", hostWithoutPackage()) || !writeFile(root + "/fw.bin", image))
        return {};
    QProcess builder;
    builder.start(kAppDir + "/pkgbuilder", {root + "/RelApplication", root + "/fw.bin", root + "/release.zip",
                                            "TX8820QE,TX9", "6d1f,6d1f", "3a05,3a06", "2.0.1", "Alder"});
    if (!builder.waitForFinished(120000) || builder.exitCode() != 1)
        return {};
    if (JlCompress::extractDir(root + "/release.zip", root + "/out").isEmpty())
        return {};
    return readFile(root + "/out/bin/tivora");
}

int SenderTest::exitCodeOf(const QProcess& process)
{
    // The code arrives as an unsigned byte, so -5 is seen as 251; casting through qint8 turns it
    // back into -5.
    return int(qint8(process.exitCode()));
}

SenderTest::AppFolder::AppFolder()
{
    // Valid only when the temporary folder exists and the copy of quillon succeeded.
    m_valid = m_dir.isValid() && QFile::copy(kAppDir + "/quillon", quillonPath());
}

bool SenderTest::AppFolder::isValid() const
{
    return m_valid;
}

QString SenderTest::AppFolder::path() const
{
    return m_dir.path();
}

QString SenderTest::AppFolder::quillonPath() const
{
    return m_dir.path() + "/quillon";
}

QString SenderTest::AppFolder::iniPath() const
{
    return m_dir.path() + "/print.ini";
}

bool SenderTest::AppFolder::setHost(const QByteArray& hostBytes)
{
    // An empty host is refused, so a failed hostWithPackage surfaces here as false.
    return !hostBytes.isEmpty() && writeFile(m_dir.path() + "/tivora", hostBytes);
}

bool SenderTest::AppFolder::addFile(const QString& name, const QByteArray& bytes)
{
    return writeFile(m_dir.path() + "/" + name, bytes);
}

QVariantMap SenderTest::AppFolder::addDownloadedFirmware(const QString& name, const QByteArray& image)
{
    if (!setHost(hostWithoutPackage()) || !addFile(name, image))
        return {};
    // These are the keys to pass to addPrinter as extra, naming the file and its lower-case hex
    // MD5.
    return {{"LatestFWName", name}, {"LatestFWMD5", md5Of(image)}};
}

int SenderTest::AppFolder::addPrinter(const QString& connection, const QString& serial, const QVariantMap& extra)
{
    const auto settings = openIni(iniPath());
    // PRINTNUM/count holds the last group number. An empty ini reads 0, so the first call writes
    // PRINT_1 and sets count to 1.
    const int n = settings->value("PRINTNUM/count", 0).toInt() + 1;
    settings->setValue("PRINTNUM/count", n);
    settings->beginGroup(QStringLiteral("PRINT_%1").arg(n));
    settings->setValue("strPrintConnect", connection);
    settings->setValue("strPrintSN", serial);
    settings->setValue("ProgressBarPercent", 0);
    // The extra keys are written after the three fixed ones and may overwrite any of them.
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        settings->setValue(it.key(), it.value());
    settings->endGroup();
    return n;
}

void SenderTest::AppFolder::enableLogFile()
{
    openIni(iniPath())->setValue("Debug/EnableLogFile", 1);
}

void SenderTest::AppFolder::setValue(const QString& key, const QVariant& value)
{
    openIni(iniPath())->setValue(key, value);
}

QVariant SenderTest::AppFolder::value(const QString& key) const
{
    return openIni(iniPath())->value(key);
}

QString SenderTest::AppFolder::log() const
{
    return QString::fromLocal8Bit(readFile(m_dir.path() + "/tivoraLog.txt"));
}

std::unique_ptr<QProcess> SenderTest::AppFolder::start(const QStringList& arguments) const
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(quillonPath(), arguments);
    return process;
}

int SenderTest::AppFolder::run(const QStringList& arguments, int timeoutMs) const
{
    const auto process = start(arguments);
    if (!process->waitForFinished(timeoutMs)) {
        process->kill();
        process->waitForFinished();
        return -1000;
    }
    // A run that outlives timeoutMs is killed and gives -1000, a crash gives -1001, and any other
    // run gives the signed exit code.
    return process->exitStatus() == QProcess::NormalExit ? exitCodeOf(*process) : -1001;
}

QList<int> SenderTest::watchProgress(QProcess& process, const QString& iniPath, int group, int timeoutMs)
{
    QList<int> values;
    const QString key = QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        // Each pass waits at most 3 ms, then rereads the key through a new QSettings; a missing
        // key reads as -1. A value is kept only when it differs from the last one, so repeated
        // readings collapse. The reading taken after the process ends is still recorded before the
        // loop stops.
        const bool finished = process.state() == QProcess::NotRunning || process.waitForFinished(3);
        const int value = openIni(iniPath)->value(key, -1).toInt();
        if (values.isEmpty() || values.last() != value)
            values.append(value);
        if (finished || clock.elapsed() > timeoutMs)
            break;
    }
    return values;
}
