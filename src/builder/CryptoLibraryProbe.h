#pragma once

#include <QString>

// The builder's run-time load of libcrypto: "libcrypto-3.dll" on
// Windows, libcrypto's shared object name elsewhere, from the application
// directory when it is there, else by the system's library search. Logs
// "Library load success\n" or "Library load failed\n", and "fun load failed\n"
// when DES_ecb_encrypt or DES_set_key_unchecked is missing. Encryption never
// depends on it: it uses the linked OpenSSL.
namespace CryptoLibraryProbe {
QString libraryName();
bool probe(const QString& appDir);
} // namespace CryptoLibraryProbe
