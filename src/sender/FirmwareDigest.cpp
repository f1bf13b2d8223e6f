/*
 * Compares the image's MD5 with the stored one, refusing when either is empty.
 */
#include "FirmwareDigest.h"

#include <QDebug>

bool FirmwareDigest::matches(const QString& imageMd5, const QString& expectedMd5)
{
    const QString expected = expectedMd5.trimmed();
    if (!expected.isEmpty() && !imageMd5.isEmpty() && expected.compare(imageMd5, Qt::CaseInsensitive) == 0)
        return true;
    qDebug() << "firmware digest mismatch, LatestFWMD5:" << expected << "file MD5:" << imageMd5;
    return false;
}
