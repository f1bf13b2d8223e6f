#pragma once

#include <QByteArray>

// Single DES in ECB mode over the package payload, with libcrypto's
// DES_set_key_unchecked / DES_ecb_encrypt. No padding scheme: the image is
// zero-padded to a multiple of 8 and the padding is never removed.
namespace PackageCipher {
constexpr int kOk = 0;
constexpr int kMemoryNotEnough = -10;

// The 8-byte DES key block of a key text: its first 8 bytes when longer,
// otherwise its bytes followed by zeros.
QByteArray keyBlock(const QByteArray& keyText);

// ciphertext = DES-ECB of the image zero-padded to ceil(len / 8) * 8 bytes.
// Returns 0, or -10 with the log line "Memory not enough" when the output
// buffer cannot be had (ciphertext is then empty).
int encryptPayload(const QByteArray& image, const QByteArray& keyText, QByteArray* ciphertext);

// image = the whole blocks of the ciphertext decrypted; a trailing partial
// block stays zero. Same length as the ciphertext. Returns 0 or -10.
int decryptPayload(const QByteArray& ciphertext, const QByteArray& keyText, QByteArray* image);
} // namespace PackageCipher
