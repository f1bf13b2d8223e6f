/*
 * Shared helpers for both builder modes: model type codes, hexadecimal parsing, reading and
 * encrypting a firmware image in one piece, and copying a folder tree. None of them keeps state
 * between calls.
 */
#include "BuilderCore.h"

#include "PackageCipher.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList BuilderCore::windowTypeNames()
{
    return {QStringLiteral("Alder"), QStringLiteral("Birch"), QStringLiteral("Cedar"), QStringLiteral("Dogwood"),
            QStringLiteral("Elmwood")};
}

int BuilderCore::windowTypeCode(const QString& name)
{
    const int index = windowTypeNames().indexOf(name);
    // Codes are list positions plus one, so "Cedar" gives 3 and a name not in the list gives 0.
    return index < 0 ? 0 : index + 1;
}

int BuilderCore::commandLineTypeCode(const QString& name)
{
    if (name == QLatin1String("Alder"))
        return 1;
    if (name == QLatin1String("Birch"))
        return 2;
    if (name == QLatin1String("Firwood"))
        return 3;
    if (name == QLatin1String("Dogwood"))
        return 4;
    return 0;
}

qint32 BuilderCore::parseHex(const QString& text)
{
    bool ok = false;
    // Spaces are trimmed first, so " ff " gives 255; a value over 32 bits fails and gives 0, and
    // one above 7FFFFFFF turns negative in the cast.
    const uint value = text.trimmed().toUInt(&ok, 16);
    return ok ? qint32(value) : 0;
}

BuilderCore::ImageStatus BuilderCore::encryptImageFile(const QString& path, QByteArray* ciphertext, qint64* imageSize)
{
    // Cleared first so every failure returns an empty buffer; ciphertext must not be null, while
    // imageSize may be.
    ciphertext->clear();
    if (imageSize)
        *imageSize = 0;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        qDebug() << "Failed to read firmware:" << path;
        return ImageStatus::Unreadable;
    }
    const QByteArray image = file.readAll();
    const qint64 expected = file.size();
    file.close();
    // A short read counts as unreadable, so a partly read image is never encrypted.
    if (image.size() != expected) {
        qDebug() << "Failed to read firmware:" << path;
        return ImageStatus::Unreadable;
    }
    if (imageSize)
        *imageSize = image.size();
    if (image.isEmpty()) {
        qDebug() << "Firmware file is empty:" << path;
        return ImageStatus::Empty;
    }
    if (PackageCipher::encryptPayload(image, PackageFormat::keyText(), ciphertext) != PackageCipher::kOk)
        return ImageStatus::EncryptionFailed;
    return ImageStatus::Ok;
}

bool BuilderCore::copyFolder(const QString& source, const QString& target)
{
    QDir targetDir(target);
    if (!targetDir.exists() && !QDir().mkpath(target))
        return false;
    QDir sourceDir(source);
    const QFileInfoList entries =
        sourceDir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    bool ok = true;
    for (const QFileInfo& entry : entries) {
        const QString destination = target + "/" + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            // Copying before "&& ok" lets later entries still run after a failure; symlinked
            // folders take the file branch and are not descended.
            ok = copyFolder(entry.filePath(), destination) && ok;
        } else {
            // QFile::copy will not overwrite, so the old file goes first; a dangling link fails
            // exists() but is caught by isSymLink().
            if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
                QFile::remove(destination);
            ok = QFile::copy(entry.filePath(), destination) && ok;
        }
    }
    return ok;
}
