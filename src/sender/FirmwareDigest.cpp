#include "FirmwareDigest.h"

#include <QCryptographicHash>
#include <QDebug>

QString FirmwareDigest::md5Of(const QByteArray& image)
{
    return QString::fromLatin1(QCryptographicHash::hash(image, QCryptographicHash::Md5).toHex());
}

bool FirmwareDigest::matches(const QByteArray& image, const QString& expectedMd5)
{
    const QString expected = expectedMd5.trimmed();
    const QString actual = md5Of(image);
    if (!expected.isEmpty() && expected.compare(actual, Qt::CaseInsensitive) == 0)
        return true;
    qDebug() << "firmware digest mismatch, LatestFWMD5:" << expected << "file MD5:" << actual;
    return false;
}
