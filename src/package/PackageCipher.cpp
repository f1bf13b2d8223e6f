/*
 * Encrypts and decrypts the package payload block by block with DES-ECB. The output is allocated
 * first, so a failed allocation returns kMemoryNotEnough before any work is done. Both directions
 * build their key schedule from keyBlock and run runBlocks over whole 8-byte blocks. Encryption
 * adds one zero-padded final block, while decryption leaves a trailing partial block zero.
 */
#include "PackageCipher.h"

#include <QDebug>

#include <openssl/des.h>

#include <cstring>
#include <limits>
#include <new>

namespace {
bool allocateZeroed(QByteArray* out, qint64 size)
{
    // Negative sizes and sizes above INT_MAX - 64 are refused before the int(size) cast, so that
    // cast cannot overflow.
    if (size < 0 || size > qint64(std::numeric_limits<int>::max()) - 64)
        return false;
    try {
        QByteArray buffer(int(size), '\0');
        if (buffer.size() != int(size))
            return false;
        out->swap(buffer);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

void scheduleFor(const QByteArray& keyText, DES_key_schedule* schedule)
{
    const QByteArray block = PackageCipher::keyBlock(keyText);
    DES_cblock key;
    std::memcpy(key, block.constData(), sizeof key);
    // The unchecked variant skips the parity and weak-key checks, so any 8 bytes are accepted as a
    // key.
    DES_set_key_unchecked(&key, schedule);
}

// Runs the blocks [0, blocks) of in through DES-ECB into out.
void runBlocks(const unsigned char* in, unsigned char* out, qint64 blocks, DES_key_schedule* schedule, int direction)
{
    for (qint64 i = 0; i < blocks; ++i) {
        DES_ecb_encrypt(reinterpret_cast<const_DES_cblock*>(const_cast<unsigned char*>(in + 8 * i)),
                        reinterpret_cast<DES_cblock*>(out + 8 * i), schedule, direction);
    }
}
} // namespace

QByteArray PackageCipher::keyBlock(const QByteArray& keyText)
{
    QByteArray block(8, '\0');
    // A 10-byte key text contributes its first 8 bytes; a 3-byte one fills 3 bytes and leaves 5
    // zeros.
    std::memcpy(block.data(), keyText.constData(), size_t(std::min(8, keyText.size())));
    return block;
}

int PackageCipher::encryptPayload(const QByteArray& image, const QByteArray& keyText, QByteArray* ciphertext)
{
    ciphertext->clear();
    const qint64 length = image.size();
    // For example, 13 bytes give padded 16: one whole block plus a 5-byte tail copied into a
    // zeroed block.
    const qint64 padded = (length + 7) / 8 * 8;
    QByteArray out;
    if (!allocateZeroed(&out, padded)) {
        qDebug() << "Memory not enough";
        return kMemoryNotEnough;
    }
    DES_key_schedule schedule;
    scheduleFor(keyText, &schedule);
    const auto* in = reinterpret_cast<const unsigned char*>(image.constData());
    auto* dest = reinterpret_cast<unsigned char*>(out.data());
    const qint64 whole = length / 8;
    runBlocks(in, dest, whole, &schedule, DES_ENCRYPT);
    if (length % 8 != 0) {
        // The last, partial block is zero-padded.
        unsigned char last[8] = {0};
        std::memcpy(last, in + 8 * whole, size_t(length % 8));
        runBlocks(last, dest + 8 * whole, 1, &schedule, DES_ENCRYPT);
    }
    ciphertext->swap(out);
    return kOk;
}

int PackageCipher::decryptPayload(const QByteArray& ciphertext, const QByteArray& keyText, QByteArray* image)
{
    image->clear();
    const qint64 length = ciphertext.size();
    QByteArray out;
    if (!allocateZeroed(&out, length)) {
        qDebug() << "Memory not enough";
        return kMemoryNotEnough;
    }
    DES_key_schedule schedule;
    scheduleFor(keyText, &schedule);
    runBlocks(reinterpret_cast<const unsigned char*>(ciphertext.constData()),
              reinterpret_cast<unsigned char*>(out.data()), length / 8, &schedule, DES_DECRYPT);
    image->swap(out);
    return kOk;
}
