#pragma once

#include "Md5Stream.h"

#include <QSaveFile>
#include <QString>

// A download on its way to disk: bytes go to a temporary file beside the
// target while their MD5 is taken; the target is replaced only by finish()
// with the right digest. Anything else leaves no file behind.
class VerifiedDownloadFile
{
public:
    explicit VerifiedDownloadFile(const QString& path);

    bool open();
    bool isOpen() const { return m_file.isOpen(); }
    bool write(const QByteArray& bytes);
    // Drops the temporary file.
    void discard();
    // Replaces the target when the digest equals expectedMd5 (any case).
    bool finish(const QString& expectedMd5);
    QString actualMd5() const { return m_actualMd5; }
    QString errorString() const { return m_file.errorString(); }

private:
    QSaveFile m_file;
    Md5Stream m_md5;
    QString m_actualMd5;
};
