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
    return text.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

QString appDir()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
}
} // namespace

int BuilderCommandLine::run(const QStringList& arguments)
{
    for (int i = 0; i < arguments.size(); ++i)
        qDebug("argv[%d] is: %s\n", i, arguments.at(i).toLocal8Bit().constData());
    if (arguments.size() > kArgumentSlots)
        qDebug() << "Arguments after position" << kArgumentSlots - 1 << "are ignored";
    CryptoLibraryProbe::probe(appDir());

    // Ten slots; those not given are empty.
    QStringList slot;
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
    if (vids.size() != pids.size() || pids.size() != names.size())
        return ListLengths;

    // one zeroed record per model. Fields that do not fit are refused, not cut.
    const QByteArray version = versionArg.toLatin1();
    if (version.size() > BuilderCore::kMaxVersionBytes) {
        qDebug() << "Version longer than" << BuilderCore::kMaxVersionBytes << "bytes:" << versionArg;
        return FieldTooLong;
    }
    QList<PackageModelRecord> records;
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray name = names.at(i).toLatin1();
        if (name.size() > BuilderCore::kMaxNameBytes) {
            qDebug() << "Model name longer than" << BuilderCore::kMaxNameBytes << "bytes:" << names.at(i);
            return FieldTooLong;
        }
        PackageModelRecord record;
        record.vid = BuilderCore::parseHex(vids.at(i));
        record.pid = BuilderCore::parseHex(pids.at(i));
        record.modelType = typeCode;
        record.setNameBytes(name);
        record.setVersionBytes(version);
        records.append(record);
    }

    if (!QFileInfo::exists(firmwareArg))
        return FirmwareMissing;
    const int marker = sourceArg.indexOf(QLatin1String("Application"));
    if (!QFileInfo(sourceArg).isDir() || marker < 0)
        return SourceOrTarget;

    // a fresh copy of the release folder.
    const QString prefix = sourceArg.left(marker);
    const QString workFolder = prefix + "Tmp";
    const QString sourceFolder = prefix + "Application";
    if (QFileInfo::exists(workFolder))
        QDir(workFolder).removeRecursively();
    BuilderCore::copyFolder(sourceFolder, workFolder);
    if (!QFileInfo(workFolder).isDir())
        return SourceOrTarget;

    if (!QDir(workFolder).rename(QStringLiteral("Base"), QStringLiteral("bin")))
        return RenameFailed;
    const QString target = ExecutableName::pathIn(workFolder + "/bin", QStringLiteral("tivora"));

    if (!zipArg.contains(QLatin1String("zip"))) {
        qDebug() << "strFinishFile Does not contain zip";
        return ZipNameWithoutZip;
    }

    // no package is written from a firmware that cannot be read or encrypted.
    const QString firmwarePath = QDir::fromNativeSeparators(firmwareArg);
    if (!QFileInfo::exists(firmwarePath))
        return FirmwareMissing;
    QByteArray ciphertext;
    qint64 imageSize = 0;
    const BuilderCore::ImageStatus status = BuilderCore::encryptImageFile(firmwarePath, &ciphertext, &imageSize);
    if (status == BuilderCore::ImageStatus::EncryptionFailed)
        return EncryptionFailed;
    if (status != BuilderCore::ImageStatus::Ok)
        return FirmwareMissing;

    // the release must carry its main program; a missing one is not created.
    if (!QFileInfo(target).isFile()) {
        qDebug() << "Main program missing:" << target;
        return SourceOrTarget;
    }
    for (PackageModelRecord& record : records)
        record.firmwareSize = qint32(imageSize);
    PackageWriter::setTableFields(records);
    QFile file(target);
    if (!file.open(QIODevice::ReadWrite)) {
        qDebug() << "Cannot open main program:" << target;
        return PackageWriteFailed;
    }
    const PackageWriter::AppendResult written = PackageWriter::appendPackage(file, ciphertext, records);
    const bool flushed = file.flush();
    file.close();
    if (!written.ok || !flushed) {
        qDebug() << "Package not written in full:" << target;
        return PackageWriteFailed;
    }

    if (!JlCompress::compressDir(zipArg, workFolder, true, QDir::Hidden | QDir::System))
        return ZipFailed;
    if (!QDir(workFolder).removeRecursively())
        return RemoveFailed;
    return Success;
}
