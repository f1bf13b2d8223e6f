#pragma once

// Shared by the sender tests: application folders with a real quillon, hosts
// built by pkgbuilder, print.ini groups, and quillon runs.

#include <QByteArray>
#include <QJsonArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>

namespace SenderTest {
QByteArray imageOf(int size, int seed = 0);
QByteArray readFile(const QString& path);
bool writeFile(const QString& path, const QByteArray& bytes);
QString md5Of(const QByteArray& bytes);
QString sha256Of(const QByteArray& bytes);
// The images printer-sim recorded for a serial number, from the state file in
// its state folder (empty when there is none).
QJsonArray printerSimImages(const QString& stateDir, const QString& serial);

// The image as quillon decrypts it from a package: zero-padded to 8 bytes.
QByteArray paddedImage(const QByteArray& image);

// A host program file carrying a package of image, made by the real pkgbuilder
// from a release folder and taken out of its zip. Empty on failure.
QByteArray hostWithPackage(const QByteArray& image);
// A host program file without a package.
QByteArray hostWithoutPackage();

// The exit code as quillon meant it (the status is a signed byte here).
int exitCodeOf(const QProcess& process);

// A temporary application folder holding a copy of quillon, optionally the
// host program "tivora" and a print.ini.
class AppFolder
{
public:
    AppFolder();

    bool isValid() const;
    QString path() const;
    QString quillonPath() const;
    QString iniPath() const;

    bool setHost(const QByteArray& hostBytes);
    bool addFile(const QString& name, const QByteArray& bytes);
    // A host without a package and the downloaded file name; returns the
    // group keys that name the file and its digest (empty on failure).
    QVariantMap addDownloadedFirmware(const QString& name, const QByteArray& image);

    // Appends group PRINT_<count+1> with connection, serial number and the
    // extra keys; creates print.ini. Returns the group number.
    int addPrinter(const QString& connection, const QString& serial, const QVariantMap& extra = {});
    void enableLogFile();
    void setValue(const QString& key, const QVariant& value);

    QVariant value(const QString& key) const;
    QString log() const;

    std::unique_ptr<QProcess> start(const QStringList& arguments) const;
    // Exit code of a finished run; -1000 when it did not finish in time.
    int run(const QStringList& arguments, int timeoutMs = 60000) const;

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// Records the values that "ProgressBarPercent" of a group takes while a
// process runs, reading print.ini every few milliseconds.
QList<int> watchProgress(QProcess& process, const QString& iniPath, int group, int timeoutMs = 60000);
} // namespace SenderTest
