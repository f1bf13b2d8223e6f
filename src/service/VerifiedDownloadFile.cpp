/*
 * Streams a download into a QSaveFile and feeds every chunk to an MD5 digest. finish compares that
 * digest and commits; discard or a mismatch cancels, so the target is left as it was.
 */
#include "VerifiedDownloadFile.h"

VerifiedDownloadFile::VerifiedDownloadFile(const QString& path) : m_file(path) {}

bool VerifiedDownloadFile::open()
{
    return m_file.open(QIODevice::WriteOnly);
}

bool VerifiedDownloadFile::write(const QByteArray& bytes)
{
    m_md5.addData(bytes.constData(), bytes.size());
    return m_file.write(bytes) == bytes.size();
}

void VerifiedDownloadFile::discard()
{
    if (m_file.isOpen())
        m_file.cancelWriting();
    m_file.commit(); // after cancelWriting this only removes the temporary file
}

bool VerifiedDownloadFile::finish(const QString& expectedMd5)
{
    m_actualMd5 = m_md5.hexResult();
    // An empty expected digest fails rather than skipping the check, so nothing is committed
    // without a digest to match.
    if (expectedMd5.isEmpty() || m_actualMd5.compare(expectedMd5, Qt::CaseInsensitive) != 0) {
        discard();
        return false;
    }
    return m_file.commit();
}
