/*
 * Checks the package cipher: how a key text becomes the 8-byte DES key block, that encryption and
 * decryption agree with the openssl command-line tool run in DES-ECB without padding, and how
 * input that is not a multiple of 8 bytes is handled. Encryption zero-pads the payload up to the
 * next block. Decryption keeps that padding and returns a trailing partial block as zeros. The
 * openssl comparison starts a child process with the fixed key block, so it needs an openssl
 * binary with the legacy provider on the path.
 */
#include "PackageCipher.h"
#include "PackageFormat.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A fixed seed gives the same bytes on every run, so a test can build the same data a second time
// to compare with.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator generator(seed);
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(generator.bounded(256));
    return bytes;
}

// The openssl command on the same bytes, with the package key block 44726176656c0000.
QByteArray opensslDesEcb(const QByteArray& input, bool decrypt)
{
    QStringList arguments{"enc"};
    if (decrypt)
        arguments << "-d";
    // No padding is asked for because every input here is already a multiple of 8; DES is only
    // offered through the legacy provider in OpenSSL 3.
    arguments << "-des-ecb"
              << "-nopad"
              << "-K"
              << "44726176656c0000"
              << "-provider"
              << "legacy"
              << "-provider"
              << "default";
    QProcess openssl;
    openssl.start("openssl", arguments);
    // Failures come back as text, so the QCOMPARE that uses the result fails and prints the
    // message.
    if (!openssl.waitForStarted())
        return "openssl did not start";
    openssl.write(input);
    openssl.closeWriteChannel();
    // The long timeout covers the row of about 1 MiB.
    openssl.waitForFinished(60000);
    if (openssl.exitCode() != 0)
        return "openssl failed: " + openssl.readAllStandardError();
    return openssl.readAllStandardOutput();
}
} // namespace

class PackageCipherTest : public QObject
{
    Q_OBJECT
private slots:
    void keyBlock_data();
    void keyBlock();
    void matchesOpensslCommand_data();
    void matchesOpensslCommand();
    void zeroPaddingIsKeptAfterDecryption();
    void trailingPartialBlockStaysZero();
};

void PackageCipherTest::keyBlock_data()
{
    QTest::addColumn<QByteArray>("keyText");
    QTest::addColumn<QByteArray>("block");
    // A shorter key text is filled up with zero bytes to 8, a longer one is cut to its first 8
    // bytes, and an empty one gives 8 zero bytes.
    QTest::newRow("Dravel") << QByteArray("Dravel") << QByteArray::fromHex("44726176656c0000");
    QTest::newRow("longer than 8") << QByteArray("0123456789") << QByteArray("01234567");
    QTest::newRow("empty") << QByteArray() << QByteArray(8, '\0');
}

void PackageCipherTest::keyBlock()
{
    QFETCH(QByteArray, keyText);
    QFETCH(QByteArray, block);
    QCOMPARE(PackageCipher::keyBlock(keyText), block);
}

void PackageCipherTest::matchesOpensslCommand_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("one block") << 8;
    QTest::newRow("odd size") << 1001;
    QTest::newRow("about 1 MiB") << (1 << 20) + 5;
}

void PackageCipherTest::matchesOpensslCommand()
{
    QFETCH(int, size);
    // The size doubles as the seed, so each row encrypts different data.
    const QByteArray image = randomBytes(size, quint32(size));
    QByteArray ciphertext;
    QCOMPARE(PackageCipher::encryptPayload(image, PackageFormat::keyText(), &ciphertext), 0);
    // The size rounded up to whole 8-byte blocks: 1001 gives 1008 and 8 stays 8.
    const int padded = (size + 7) / 8 * 8;
    QCOMPARE(ciphertext.size(), padded);

    // openssl gets the same zero padding that encryption adds, so both sides cipher identical
    // plaintext.
    const QByteArray zeroPadded = image + QByteArray(padded - size, '\0');
    QCOMPARE(opensslDesEcb(zeroPadded, false), ciphertext);
    QCOMPARE(opensslDesEcb(ciphertext, true), zeroPadded);

    QByteArray decrypted;
    QCOMPARE(PackageCipher::decryptPayload(ciphertext, PackageFormat::keyText(), &decrypted), 0);
    QCOMPARE(decrypted, zeroPadded);
}

void PackageCipherTest::zeroPaddingIsKeptAfterDecryption()
{
    const QByteArray image = randomBytes(1000003, 3);
    QByteArray ciphertext;
    QCOMPARE(PackageCipher::encryptPayload(image, "Dravel", &ciphertext), 0);
    // 1000003 bytes round up to 1000008, five bytes of padding.
    QCOMPARE(ciphertext.size(), 1000008);
    QByteArray decrypted;
    QCOMPARE(PackageCipher::decryptPayload(ciphertext, "Dravel", &decrypted), 0);
    QCOMPARE(decrypted.size(), 1000008);
    QCOMPARE(decrypted.left(1000003), image);
    QCOMPARE(decrypted.right(5), QByteArray(5, '\0'));

    // A multiple of 8 gains nothing.
    const QByteArray whole = randomBytes(4096, 4);
    QCOMPARE(PackageCipher::encryptPayload(whole, "Dravel", &ciphertext), 0);
    QCOMPARE(ciphertext.size(), 4096);
}

void PackageCipherTest::trailingPartialBlockStaysZero()
{
    QByteArray ciphertext;
    QCOMPARE(PackageCipher::encryptPayload(randomBytes(16, 5), "Dravel", &ciphertext), 0);
    QByteArray decrypted;
    // Two whole blocks plus three stray bytes: the result keeps all 19 bytes, with the partial
    // block returned as zeros and not deciphered.
    QCOMPARE(PackageCipher::decryptPayload(ciphertext + "abc", "Dravel", &decrypted), 0);
    QCOMPARE(decrypted.size(), 19);
    QCOMPARE(decrypted.left(16), randomBytes(16, 5));
    QCOMPARE(decrypted.right(3), QByteArray(3, '\0'));

    // Empty input succeeds and gives empty output.
    QCOMPARE(PackageCipher::decryptPayload(QByteArray(), "Dravel", &decrypted), 0);
    QVERIFY(decrypted.isEmpty());
}

QTEST_GUILESS_MAIN(PackageCipherTest)
#include "tst_packagecipher.moc"
