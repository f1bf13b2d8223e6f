/*
 * Builds a release package without a window. It reads the positional arguments and checks the
 * three model lists and the field lengths. It then copies the release folder to a work folder,
 * renames its "Base" to "bin", and encrypts the firmware and appends it, with one record per
 * model, to the main program. Last, it zips the work folder and removes it. Each failure returns
 * its own exit code and, when cause is given, a sentence explaining it. The list and length checks
 * come before any folder is touched, and the firmware is encrypted before the main program is
 * opened for writing.
 */
#include "BuilderCommandLine.h"

#include "BuilderCore.h"
#include "CryptoLibraryProbe.h"
#include "ExecutableName.h"
#include "PackageWriter.h"

#include <JlCompress.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QStringList splitList(const QString& text)
{
    // Empty items are dropped, so "a,,b," gives two names. Spaces are kept as part of an item.
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Sets the cause and passes the exit code on.
int fail(QString* cause, int code, const QString& text)
{
    if (cause)
        *cause = text;
    return code;
}

QString appDir()
{
    // Without a QCoreApplication, the current folder stands in for the program's folder.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}
} // namespace

QString BuilderCommandLine::usage()
{
    return QStringLiteral("Usage: pkgbuilder SOURCE FIRMWARE ZIP NAMES VIDS PIDS VERSION TYPE\n"
                          "       pkgbuilder            (no arguments: the window)\n"
                          "Builds a release: copies the release folder SOURCE (its path contains \"Application\")\n"
                          "to the work folder beside it (\"Application\" replaced by \"Tmp\"), renames its \"Base\"\n"
                          "to \"bin\", appends the encrypted FIRMWARE and one model record per name to bin/tivora\n"
                          "and zips the work folder into ZIP (its name contains \"zip\").\n"
                          "  NAMES    model names, comma-separated (at most 32 bytes each)\n"
                          "  VIDS     USB vendor IDs, comma-separated, hexadecimal\n"
                          "  PIDS     USB product IDs, comma-separated, hexadecimal\n"
                          "  VERSION  firmware version (at most 10 bytes)\n"
                          "  TYPE     model type: Alder, Birch, Dogwood or Firwood (other names give 0)\n"
                          "Exit codes: 1 done; -1 firmware missing, unreadable or empty; -2 ZIP without \"zip\";\n"
                          "-3 zipping failed; -4 source folder or main program missing; -5 main program not\n"
                          "writable; -6 lists of different lengths; -7 work folder not removed; -8 \"Base\" not\n"
                          "renamed; -9 name or version too long; -10 no memory for encryption;\n"
                          "2 no arguments and no display for the window.\n"
                          "Diagnostic lines go to pkgbuilderLog.txt beside the program.\n");
}

int BuilderCommandLine::run(const QStringList& arguments, QString* cause)
{
    for (int i = 0; i < arguments.size(); ++i)
        qDebug("argv[%d] is: %s\n", i, arguments.at(i).toLocal8Bit().constData());
    if (arguments.size() > kArgumentSlots)
        qDebug() << "Arguments after position" << kArgumentSlots - 1 << "are ignored";
    CryptoLibraryProbe::probe(appDir());

    // Ten slots; those not given are empty.
    QStringList slot;
    // Index 0 is never read. Positions 1 to 8 follow the usage order SOURCE FIRMWARE ZIP NAMES
    // VIDS PIDS VERSION TYPE, and any position not given is an empty string.
    for (int i = 0; i < kArgumentSlots; ++i)
        slot.append(i < arguments.size() ? arguments.at(i) : QString());
    const QString sourceArg = slot[1];
    const QString firmwareArg = slot[2];
    const QString zipArg = slot[3];
    const QString versionArg = slot[7];
    const int typeCode = BuilderCore::commandLineTypeCode(slot[8]);

    // the three comma lists.
    const QStringList vids = splitList(slot[5]);
    const QStringList pids = splitList(slot[6]);
    const QStringList names = splitList(slot[4]);
    // Example: names "A,B", VIDS "1a" and PIDS "2b,3c" give counts 2, 1 and 2 and end here. Three
    // empty lists all have size 0 and pass, which leaves no model records.
    if (vids.size() != pids.size() || pids.size() != names.size())
        return fail(cause, ListLengths,
                    QStringLiteral("%1 model names, %2 VIDs and %3 PIDs: the three lists must have the same length.")
                        .arg(names.size())
                        .arg(vids.size())
                        .arg(pids.size()));

    // one zeroed record per model. Fields that do not fit are refused, not cut.
    const QByteArray version = versionArg.toLatin1();
    // Length is counted in Latin-1 bytes, and an over-long field ends the run rather than being
    // cut to fit.
    if (version.size() > BuilderCore::kMaxVersionBytes) {
        qDebug() << "Version longer than" << BuilderCore::kMaxVersionBytes << "bytes:" << versionArg;
        return fail(cause, FieldTooLong,
                    QStringLiteral("the version \"%1\" is longer than %2 bytes.")
                        .arg(versionArg)
                        .arg(BuilderCore::kMaxVersionBytes));
    }
    QList<PackageModelRecord> records;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name = names.at(i).toLatin1();
        if (name.size() > BuilderCore::kMaxNameBytes) {
            qDebug() << "Model name longer than" << BuilderCore::kMaxNameBytes << "bytes:" << names.at(i);
            return fail(cause, FieldTooLong,
                        QStringLiteral("the model name \"%1\" is longer than %2 bytes.")
                            .arg(names.at(i))
                            .arg(BuilderCore::kMaxNameBytes));
        }
        // Every record shares the type code and the version; only the name, VID and PID differ
        // from model to model.
        PackageModelRecord record;
        record.vid = BuilderCore::parseHex(vids.at(i));
        record.pid = BuilderCore::parseHex(pids.at(i));
        record.modelType = typeCode;
        record.setNameBytes(name);
        record.setVersionBytes(version);
        records.append(record);
    }

    if (!QFileInfo::exists(firmwareArg))
        return fail(cause, FirmwareMissing,
                    QStringLiteral("the firmware image \"%1\" does not exist.").arg(firmwareArg));
    // Only the text before the first "Application" is used. For example, "/rel/Application/x"
    // gives the source "/rel/Application" and the work folder "/rel/Tmp".
    const int marker = sourceArg.indexOf(QLatin1String("Application"));
    if (!QFileInfo(sourceArg).isDir())
        return fail(cause, SourceOrTarget, QStringLiteral("the release folder \"%1\" does not exist.").arg(sourceArg));
    if (marker < 0)
        return fail(cause, SourceOrTarget,
                    QStringLiteral("the release folder \"%1\" has no \"Application\" in its path.").arg(sourceArg));

    // a fresh copy of the release folder.
    const QString prefix = sourceArg.left(marker);
    const QString workFolder = prefix + "Tmp";
    const QString sourceFolder = prefix + "Application";
    // A work folder left by an earlier run is removed first. The copy counts as done only if the
    // work folder exists afterwards.
    if (QFileInfo::exists(workFolder))
        QDir(workFolder).removeRecursively();
    BuilderCore::copyFolder(sourceFolder, workFolder);
    if (!QFileInfo(workFolder).isDir())
        return fail(cause, SourceOrTarget,
                    QStringLiteral("the release folder could not be copied to \"%1\".").arg(workFolder));

    if (!QDir(workFolder).rename(QStringLiteral("Base"), QStringLiteral("bin")))
        return fail(cause, RenameFailed,
                    QStringLiteral("the folder \"Base\" in \"%1\" could not be renamed to \"bin\".").arg(workFolder));
    // This is the main program's path inside bin, as ExecutableName forms it from "tivora".
    const QString target = ExecutableName::pathIn(workFolder + "/bin", QStringLiteral("tivora"));

    // The test is case-sensitive and matches anywhere in the name, so "out.ZIP" is refused and
    // "zipped.7z" passes.
    if (!zipArg.contains(QLatin1String("zip"))) {
        qDebug() << "strFinishFile Does not contain zip";
        return fail(cause, ZipNameWithoutZip,
                    QStringLiteral("the zip file name \"%1\" does not contain \"zip\".").arg(zipArg));
    }

    // no package is written from a firmware that cannot be read or encrypted.
    const QString firmwarePath = QDir::fromNativeSeparators(firmwareArg);
    // The firmware is checked again with forward slashes, the form that is handed to the
    // encryption.
    if (!QFileInfo::exists(firmwarePath))
        return fail(cause, FirmwareMissing,
                    QStringLiteral("the firmware image \"%1\" does not exist.").arg(firmwarePath));
    QByteArray ciphertext;
    qint64 imageSize = 0;
    const BuilderCore::ImageStatus status = BuilderCore::encryptImageFile(firmwarePath, &ciphertext, &imageSize);
    // EncryptionFailed has its own exit code. Any other status that is not Ok is reported as
    // missing, unreadable or empty firmware.
    if (status == BuilderCore::ImageStatus::EncryptionFailed)
        return fail(cause, EncryptionFailed, QStringLiteral("there is not enough memory to encrypt the firmware."));
    if (status != BuilderCore::ImageStatus::Ok)
        return fail(cause, FirmwareMissing,
                    QStringLiteral("the firmware image \"%1\" cannot be read or is empty.").arg(firmwarePath));

    // the release must carry its main program; a missing one is not created.
    if (!QFileInfo(target).isFile()) {
        qDebug() << "Main program missing:" << target;
        return fail(cause, SourceOrTarget,
                    QStringLiteral("the release has no main program \"%1\".").arg(QDir::toNativeSeparators(target)));
    }
    // The image size is known only after encryption, so the records get it here, just before they
    // go to setTableFields and are written.
    for (PackageModelRecord& record : records)
        record.firmwareSize = qint32(imageSize);
    PackageWriter::setTableFields(records);
    QFile file(target);
    // ReadWrite opens without truncating, so the program's existing bytes stay and the package is
    // added after them.
    if (!file.open(QIODevice::ReadWrite)) {
        qDebug() << "Cannot open main program:" << target;
        return fail(cause, PackageWriteFailed,
                    QStringLiteral("the main program \"%1\" cannot be opened for writing.")
                        .arg(QDir::toNativeSeparators(target)));
    }
    const PackageWriter::AppendResult written = PackageWriter::appendPackage(file, ciphertext, records);
    const bool flushed = file.flush();
    file.close();
    // Both an incomplete write and a failed flush count as failure, and the file is closed before
    // either is checked.
    if (!written.ok || !flushed) {
        qDebug() << "Package not written in full:" << target;
        return fail(cause, PackageWriteFailed,
                    QStringLiteral("the package could not be written in full to \"%1\".")
                        .arg(QDir::toNativeSeparators(target)));
    }

    // The work folder is zipped recursively, with hidden and system files included.
    if (!JlCompress::compressDir(zipArg, workFolder, true, QDir::Hidden | QDir::System))
        return fail(cause, ZipFailed, QStringLiteral("the zip file \"%1\" could not be made.").arg(zipArg));
    // The zip already exists when this fails, but the run still reports RemoveFailed.
    if (!QDir(workFolder).removeRecursively())
        return fail(
            cause, RemoveFailed,
            QStringLiteral("the release was zipped, but the work folder \"%1\" could not be removed.").arg(workFolder));
    return Success;
}
