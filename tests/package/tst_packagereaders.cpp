/*
 * Tests two readers of a firmware package appended to the host program. StartupPackage returns the
 * package records, the version and the payload, which stays encrypted. ParseFW decrypts an
 * embedded image, or falls back to a downloaded file named in print.ini. Each test writes a host
 * file at the path hostIn gives inside a fresh temporary folder and runs one reader against a
 * RecordingSink. It then checks the outcome, the reader's accessors and the text LogCapture
 * collected. Hosts are built by PackageTestData helpers from a fake program, a ciphertext of
 * kImage and a list of records.
 */
#include "ExecutableName.h"
#include "LogCapture.h"
#include "PackageCipher.h"
#include "PackageTestData.h"
#include "ParseFW.h"
#include "RegistryFile.h"
#include "StartupPackage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace PackageTestData;

namespace {
// Keeps every record a reader passes to addModel, in arrival order, so tests can check the count,
// the order and the fields. It reports 0 back to the reader for each record.
class RecordingSink : public ModelRecordSink
{
public:
    int addModel(PackageModelRecord record) override
    {
        records.append(record);
        return 0;
    }
    QList<PackageModelRecord> records;
};

// Returns only the ciphertext of image, made with the fixed argument "Dravel". The status of
// encryptPayload is not looked at, so a failed encryption only shows up as a mismatch in later
// comparisons.
QByteArray encrypted(const QByteArray& image)
{
    QByteArray ciphertext;
    PackageCipher::encryptPayload(image, "Dravel", &ciphertext);
    return ciphertext;
}

// QVERIFY and QCOMPARE return from this helper, not from the calling test. A failed open or short
// write marks the test failed, but the caller keeps running after the call.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Every test writes its host at this path and gives the reader either the same path or the folder,
// so both sides agree on the name "tivora".
QString hostIn(const QTemporaryDir& dir)
{
    return ExecutableName::pathIn(dir.path(), "tivora");
}

// 1018 is not a multiple of 8 (1018 % 8 = 2). A reader that decrypts in 8-byte blocks therefore
// hands back 6 extra zero bytes, 1024 in all, as parseFwDecryptsEmbeddedImage expects.
const QByteArray kImage = QByteArray("firmware image ") + QByteArray(1000, 'F') + "end"; // 1018 bytes
} // namespace

// Each slot is one Qt Test case; a slot ending in _data supplies the rows for the slot of the same
// name without the suffix.
class PackageReadersTest : public QObject
{
    Q_OBJECT
private slots:
    void startupReadsRecordsVersionAndPayload();
    void startupWithoutPackage_data();
    void startupWithoutPackage();
    void startupWithUnreadableHost();
    void startupLeavesTableAloneWhenFilled();
    void parseFwDecryptsEmbeddedImage();
    void parseFwHostMissing();
    void parseFwTakesDownloadedFile_data();
    void parseFwTakesDownloadedFile();
    void parseFwDownloadedFileNotOpenable();
};

// The three records reach the sink in reverse order, Third first and First last. The package
// version is "2.0.9", taken from Third, the last record written. Every record arrives with
// modelType 1, although each was built with 4 as its last argument.
void PackageReadersTest::startupReadsRecordsVersionAndPayload()
{
    QTemporaryDir dir;
    const QByteArray ciphertext = encrypted(kImage);
    writeFile(hostIn(dir),
              host(fakeProgram(), ciphertext,
                   {record("First", 0x6D1F, 0x3A01, "2.0.1", 4), record("Second", 0x6D1F, 0x3A02, "2.0.1", 4),
                    record("Third", 0x6D1F, 0x3A03, "2.0.9", 4)}));
    LogCapture log;
    RecordingSink sink;
    StartupPackage package;
    QCOMPARE(package.read(hostIn(dir), &sink), StartupPackage::Outcome::EmbeddedFirmware);
    QVERIFY(package.hasEmbeddedFirmware());
    QCOMPARE(package.packageVersion(), QString("2.0.9"));
    QCOMPARE(package.payload(), ciphertext);
    QCOMPARE(sink.records.size(), 3);
    QCOMPARE(sink.records.at(0).nameBytes(), QByteArray("Third"));
    QCOMPARE(sink.records.at(2).nameBytes(), QByteArray("First"));
    for (const PackageModelRecord& r : sink.records)
        QCOMPARE(r.modelType, 1);
    QVERIFY(log.contains("File path: "));
    QVERIFY(log.contains("ModelCount:  3"));
    QVERIFY(log.contains("Model:  Third"));
    QVERIFY(log.contains("FW size:  1000"));
    QVERIFY(log.contains("ModelType:  1"));
}

// Three hosts that give no firmware: a bare program, a package whose only record has vid 0x6D20
// instead of 0x6D1F, and an empty file. Only the other-vendor host has a package to position on,
// which the positioned column records.
void PackageReadersTest::startupWithoutPackage_data()
{
    QTest::addColumn<QByteArray>("hostBytes");
    QTest::addColumn<bool>("positioned");
    QTest::newRow("plain program") << fakeProgram() << false;
    QTest::newRow("other vendor") << host(fakeProgram(), encrypted(kImage), {record("X", 0x6D20, 0x1234)}) << true;
    QTest::newRow("empty file") << QByteArray() << false;
}

void PackageReadersTest::startupWithoutPackage()
{
    QFETCH(QByteArray, hostBytes);
    QFETCH(bool, positioned);
    QTemporaryDir dir;
    writeFile(hostIn(dir), hostBytes);
    LogCapture log;
    RecordingSink sink;
    StartupPackage package;
    QCOMPARE(package.read(hostIn(dir), &sink), StartupPackage::Outcome::NoEmbeddedFirmware);
    QVERIFY(sink.records.isEmpty());
    QVERIFY(package.payload().isEmpty());
    QVERIFY(package.packageVersion().isEmpty());
    // The positioning error must appear exactly in the rows where no package was found.
    QCOMPARE(log.contains("Error, cannot position FW"), !positioned);
    // The print.ini fill starts from the last record of whatever was positioned.
    QCOMPARE(package.lastRecord().vid, positioned ? 0x6D20 : 0);
}

// No host is written, so read fails at the open: the open error is logged, and "First pos: " never
// is.
void PackageReadersTest::startupWithUnreadableHost()
{
    QTemporaryDir dir;
    LogCapture log;
    RecordingSink sink;
    StartupPackage package;
    QCOMPARE(package.read(hostIn(dir), &sink), StartupPackage::Outcome::HostUnreadable);
    QVERIFY(log.contains("The file cannot be openned!"));
    QVERIFY(!log.contains("First pos: "));
    QVERIFY(!package.hasEmbeddedFirmware());
}

// With a null sink the read still reports embedded firmware and fills both the version and the
// encrypted payload.
void PackageReadersTest::startupLeavesTableAloneWhenFilled()
{
    QTemporaryDir dir;
    writeFile(hostIn(dir), host(fakeProgram(), encrypted(kImage), {record("A", 0x6D1F, 1, "3.1")}));
    StartupPackage package;
    QCOMPARE(package.read(hostIn(dir), nullptr), StartupPackage::Outcome::EmbeddedFirmware);
    QCOMPARE(package.packageVersion(), QString("3.1"));
    QCOMPARE(package.payload(), encrypted(kImage));
}

// ParseFW gets the folder, not the host path. readFirmware returns 0 and keeps the decrypted
// image. Records again arrive reversed, but here Two keeps its type 4, where StartupPackage
// reported 1.
void PackageReadersTest::parseFwDecryptsEmbeddedImage()
{
    QTemporaryDir dir;
    writeFile(hostIn(dir), host(fakeProgram(), encrypted(kImage),
                                {record("One", 0x6D1F, 0x11, "1.0", 2), record("Two", 0x6D1F, 0x22, "1.0", 4)}));
    LogCapture log;
    RecordingSink sink;
    ParseFW parser(dir.path());
    QCOMPARE(parser.readFirmware("SN1", sink), 0);
    // The zero padding of the last block stays on the image.
    QCOMPARE(parser.firmwareData(), kImage + QByteArray(6, '\0'));
    QCOMPARE(sink.records.size(), 2);
    QCOMPARE(sink.records.at(0).nameBytes(), QByteArray("Two"));
    QCOMPARE(sink.records.at(0).modelType, 4); // the sender keeps the builder's type
    QVERIFY(log.contains("ModelCount:  2"));
    QVERIFY(log.contains("Version:  1.0"));
}

void PackageReadersTest::parseFwHostMissing()
{
    QTemporaryDir dir;
    LogCapture log;
    RecordingSink sink;
    ParseFW parser(dir.path());
    // -5 is the code for a folder with no host file; no image is kept.
    QCOMPARE(parser.readFirmware("SN1", sink), -5);
    QVERIFY(log.contains("tivora cannot be openned!"));
    QVERIFY(parser.firmwareData().isEmpty());
}

// print.ini maps SN-A to fwA.bin, SN-B first to fwB1.bin and then to fwB2.bin, and SN-C to
// gone.bin, a file that is never written. Without a package of this vendor, the reader takes the
// file of the matching group. -8 covers both a serial that matches only when case is ignored and a
// named file that is missing.
void PackageReadersTest::parseFwTakesDownloadedFile_data()
{
    QTest::addColumn<QByteArray>("hostBytes");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("result");
    QTest::addColumn<QByteArray>("image");

    const QByteArray otherVendor = host(fakeProgram(), encrypted(kImage), {record("X", 0x6D20, 1)});
    QTest::newRow("no package") << fakeProgram() << "SN-A" << 0 << QByteArray("download A");
    QTest::newRow("package of another vendor") << otherVendor << "SN-A" << 0 << QByteArray("download A");
    // Two groups match SN-B, and the expected image is the one from PRINT3, the later group.
    QTest::newRow("later group wins") << fakeProgram() << "SN-B" << 0 << QByteArray("download B2");
    QTest::newRow("serial compared exactly") << fakeProgram() << "sn-a" << -8 << QByteArray();
    QTest::newRow("named file missing") << fakeProgram() << "SN-C" << -8 << QByteArray();
}

void PackageReadersTest::parseFwTakesDownloadedFile()
{
    QFETCH(QByteArray, hostBytes);
    QFETCH(QString, serial);
    QFETCH(int, result);
    QFETCH(QByteArray, image);

    QTemporaryDir dir;
    writeFile(hostIn(dir), hostBytes);
    writeFile(dir.filePath("fwA.bin"), "download A");
    writeFile(dir.filePath("fwB1.bin"), "download B1");
    writeFile(dir.filePath("fwB2.bin"), "download B2");
    {
        // The block ends the ini object's life before ParseFW reads print.ini.
        const auto ini = RegistryFile::open(dir.filePath("print.ini"));
        ini->setValue("PRINT1/strPrintSN", "SN-A");
        ini->setValue("PRINT1/LatestFWName", "fwA.bin");
        ini->setValue("PRINT2/strPrintSN", "SN-B");
        ini->setValue("PRINT2/LatestFWName", "fwB1.bin");
        ini->setValue("PRINT3/strPrintSN", "SN-B");
        ini->setValue("PRINT3/LatestFWName", "fwB2.bin");
        ini->setValue("PRINT4/strPrintSN", "SN-C");
        ini->setValue("PRINT4/LatestFWName", "gone.bin");
    }
    LogCapture log;
    RecordingSink sink;
    ParseFW parser(dir.path());
    QCOMPARE(parser.readFirmware(serial, sink), result);
    QCOMPARE(parser.firmwareData(), image);
    // Downloaded files carry no package records, so the sink stays empty even when the host has
    // another vendor's package.
    QVERIFY(sink.records.isEmpty());
    QVERIFY(log.contains("strPath: "));
    // The byte count is taken from the expected image, for example 10 for "download A" and 11 for
    // "download B2".
    if (result == 0)
        QVERIFY(log.contains(QString("Read %1 bytes").arg(image.size())));
    else
        QVERIFY(log.contains("file not exist:"));
}

// With every permission removed, the file exists but cannot be opened. Root ignores permissions,
// so the test is skipped there. The expected code -8 is the same as for a missing file; only the
// log line differs.
void PackageReadersTest::parseFwDownloadedFileNotOpenable()
{
    if (geteuid() == 0)
        QSKIP("root opens any file");
    QTemporaryDir dir;
    writeFile(hostIn(dir), fakeProgram());
    writeFile(dir.filePath("locked.bin"), "secret");
    QFile::setPermissions(dir.filePath("locked.bin"), QFileDevice::Permissions());
    {
        const auto ini = RegistryFile::open(dir.filePath("print.ini"));
        ini->setValue("PRINT1/strPrintSN", "SN");
        ini->setValue("PRINT1/LatestFWName", "locked.bin");
    }
    LogCapture log;
    RecordingSink sink;
    ParseFW parser(dir.path());
    QCOMPARE(parser.readFirmware("SN", sink), -8);
    QVERIFY(log.contains("Failed to open file:"));
}

QTEST_GUILESS_MAIN(PackageReadersTest)
#include "tst_packagereaders.moc"
