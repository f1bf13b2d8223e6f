#include "CryptoLibraryProbe.h"

#include <QDebug>
#include <QFileInfo>
#include <QLibrary>

QString CryptoLibraryProbe::libraryName()
{
    return QStringLiteral(TIVORA_CRYPTO_LIBRARY);
}

bool CryptoLibraryProbe::probe(const QString& appDir)
{
    const QString local = appDir + "/" + libraryName();
    QLibrary library(QFileInfo(local).isFile() ? local : libraryName());
    if (!library.load()) {
        qDebug("Library load failed\n");
        return false;
    }
    qDebug("Library load success\n");
    const bool found = library.resolve("DES_ecb_encrypt") && library.resolve("DES_set_key_unchecked");
    if (!found)
        qDebug("fun load failed\n");
    // The library stays loaded: the process needs it anyway for the linked DES functions.
    return found;
}
