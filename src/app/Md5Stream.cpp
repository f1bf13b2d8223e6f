/*
 * Incremental MD5 using one libcrypto digest context. Any failure clears m_ok, and every later
 * call then does nothing.
 */
#include "Md5Stream.h"

#include <QByteArray>

#include <openssl/evp.h>

Md5Stream::Md5Stream() : m_context(EVP_MD_CTX_new())
{
    m_ok = m_context && EVP_DigestInit_ex(m_context, EVP_md5(), nullptr) == 1;
}

Md5Stream::~Md5Stream()
{
    EVP_MD_CTX_free(m_context);
}

void Md5Stream::addData(const char* data, qint64 length)
{
    if (m_ok && length > 0)
        m_ok = EVP_DigestUpdate(m_context, data, size_t(length)) == 1;
}

QString Md5Stream::hexResult()
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!m_ok || EVP_DigestFinal_ex(m_context, digest, &length) != 1)
        return QString();
    // The context has been finalized, so a second call returns an empty string.
    m_ok = false;
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(digest), int(length)).toHex());
}
