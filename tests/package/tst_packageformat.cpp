/*
 * Tests the package layout carried at the end of a host program: host bytes, head marker, payload,
 * a table of 68-byte records, end marker. locatePackage reports whether the markers were found
 * (positioned) and whether the table was accepted (embedded). packageModelRecords then reads the
 * records with that result. The data rows cover counts, table sizes, vendor IDs, marker order,
 * truncation and two appended packages. The last test checks that built programs contain neither
 * marker, so that none of them is ever read as a package.
 */
#include "LogCapture.h"
#include "PackageFormat.h"
#include "PackageLocator.h"
#include "PackageTestData.h"
#include "PackageWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

using namespace PackageTestData;

class PackageFormatTest : public QObject
{
    Q_OBJECT
private slots:
    void recordIsWrittenFieldByFieldLittleEndian();
    void markersAreTheFormatTexts();
    void locate_data();
    void locate();
    void threeRecordsAreReadLastFirst();
    void hostWithoutPackageCannotBePositioned();
    void truncatedHostsNeverReadOutside();
    void ownExecutablesCarryNoMarker_data();
    void ownExecutablesCarryNoMarker();
};

void PackageFormatTest::recordIsWrittenFieldByFieldLittleEndian()
{
    PackageModelRecord r;
    // Each field gets distinct bytes so the byte order shows: 0x01020304 is stored as 04 03 02 01.
    r.modelCount = 0x01020304;
    r.setNameBytes(QByteArray(32, 'N'));
    r.pid = 0x3A05;
    r.vid = 0x6D1F;
    r.modelType = -2;
    r.setVersionBytes("1.0.12");
    r.firmwareSize = 1000003;
    // 68 = 4 count + 32 name + 4 pid + 4 vid + 4 type + 12 version + 4 firmware size + 4 table
    // size.
    r.tableSize = 68;
    const QByteArray bytes = r.toBytes();
    QCOMPARE(bytes.size(), 68);
    QCOMPARE(bytes.mid(0, 4), QByteArray::fromHex("04030201"));
    QCOMPARE(bytes.mid(4, 32), QByteArray(32, 'N')); // 32 bytes, no terminator
    // The pid is stored before the vid, although record() takes the vid first.
    QCOMPARE(bytes.mid(36, 4), QByteArray::fromHex("053a0000"));
    QCOMPARE(bytes.mid(40, 4), QByteArray::fromHex("1f6d0000"));
    // -2 in two's complement.
    QCOMPARE(bytes.mid(44, 4), QByteArray::fromHex("feffffff"));
    QCOMPARE(bytes.mid(48, 12), QByteArray("1.0.12") + QByteArray(6, '\0'));
    // 1000003 is 0x0F4243, stored low byte first.
    QCOMPARE(bytes.mid(60, 4), QByteArray::fromHex("43420f00"));
    QCOMPARE(bytes.mid(64, 4), QByteArray::fromHex("44000000"));

    const PackageModelRecord back = PackageModelRecord::fromBytes(bytes.constData());
    QVERIFY(back == r);
    QCOMPARE(back.nameBytes(), QByteArray(32, 'N'));
    QCOMPARE(back.versionBytes(), QByteArray("1.0.12"));

    PackageModelRecord longName;
    // A name longer than 32 bytes is cut to 32.
    longName.setNameBytes(QByteArray(40, 'x'));
    QCOMPARE(longName.nameBytes().size(), 32);
}

void PackageFormatTest::markersAreTheFormatTexts()
{
    // Given in hexadecimal so that this program carries no marker either.
    QCOMPARE(PackageFormat::headMarker(), QByteArray::fromHex("23235e4845414440315e232321402324255e262a3132333435"
                                                              "3651574552545955494f50"));
    QCOMPARE(PackageFormat::endMarker(), QByteArray::fromHex("23235e454e4440315e23232a265e2524234021504f49555954"
                                                             "52455751363534333231"));
    // locate takes the 36 bytes just before the payload as the head marker, so this size must
    // agree with it.
    QCOMPARE(PackageFormat::headMarker().size(), PackageFormat::kHeadMarkerSize);
    QCOMPARE(PackageFormat::endMarker().size(), PackageFormat::kEndMarkerSize);
    QCOMPARE(PackageFormat::keyText(), QByteArray("Dravel"));
}

// Expected: positioned, embedded, number of records read, payload length (-1: not checked).
void PackageFormatTest::locate_data()
{
    QTest::addColumn<QByteArray>("host");
    QTest::addColumn<bool>("positioned");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("payloadLength");

    const QByteArray program = fakeProgram();
    const QByteArray payload(64, 'P');
    const QByteArray head = PackageFormat::headMarker();
    const QByteArray end = PackageFormat::endMarker();

    // Each row gives: positioned, embedded, records read, payload length.
    QTest::newRow("vendor vid") << host(program, payload, {record("A", 0x6D1F, 1)}) << true << true << 1 << 64;
    QTest::newRow("vid with more digits")
        << host(program, payload, {record("A", 0x16D1F0, 1)}) << true << true << 1 << 64;
    // A vid that is not accepted still finds the markers but yields no records and a payload
    // length of 0.
    QTest::newRow("other vid") << host(program, payload, {record("A", 0x6D20, 1)}) << true << false << 0 << 0;
    QTest::newRow("empty payload") << host(program, QByteArray(), {record("A", 0x6D1F, 1)}) << true << true << 1 << 0;
    QTest::newRow("payload not a multiple of 8")
        << host(program, QByteArray(13, 'x'), {record("A", 0x6D1F, 1)}) << true << true << 1 << 13;

    // Built by hand, bypassing setTableFields, so the count and table size are exactly what the
    // row sets.
    PackageModelRecord zero = record("Z", 0x6D1F, 1);
    zero.modelCount = 0;
    zero.tableSize = 68;
    // A count of 0 or below is still embedded, but no records are read.
    QTest::newRow("count 0") << program + head + payload + zero.toBytes() + end << true << true << 0 << 64;
    PackageModelRecord negative = zero;
    negative.modelCount = -5;
    QTest::newRow("count below 0") << program + head + payload + negative.toBytes() + end << true << true << 0 << 64;

    // The record just before END claims 1000 records and a 136-byte table. Only the two records
    // that fit in that table are read, and the payload shrinks to the 8 bytes in front of them.
    PackageModelRecord tooMany = record("M", 0x6D1F, 1);
    tooMany.modelCount = 1000;
    tooMany.tableSize = 68 * 2;
    const QByteArray two = record("L", 0x6D1F, 1).toBytes() + tooMany.toBytes();
    QTest::newRow("count larger than fits")
        << program + head + QByteArray(8, 'p') + two + end << true << true << 2 << 8;
    QTest::newRow("count larger, no payload") << program + head + two + end << true << true << 2 << 0;

    PackageModelRecord bigTable = record("T", 0x6D1F, 1);
    bigTable.modelCount = 1;
    // One byte more than the 64-byte payload plus one 68-byte record, so the table cannot fit and
    // the package is not embedded.
    bigTable.tableSize = 68 + 64 + 1;
    QTest::newRow("table size larger than package")
        << program + head + payload + bigTable.toBytes() + end << true << false << 0 << 0;
    PackageModelRecord negativeTable = bigTable;
    // A negative table size is refused in the same way.
    negativeTable.tableSize = -68;
    QTest::newRow("negative table size") << program + head + payload + negativeTable.toBytes() + end << true << false
                                         << 0 << 0;

    // Rows where no HEAD comes before END cannot be positioned at all.
    QTest::newRow("END without HEAD") << program + payload + record("A", 0x6D1F, 1).toBytes() + end << false << false
                                      << 0 << 0;
    QTest::newRow("HEAD after END") << program + end + head + payload << false << false << 0 << 0;
    // Only 60 bytes lie between the markers, too few for one 68-byte record.
    QTest::newRow("no room for a record") << program + head + QByteArray(60, 'r') + end << false << false << 0 << 0;
    QTest::newRow("markers only") << head + end << false << false << 0 << 0;
    QTest::newRow("empty host") << QByteArray() << false << false << 0 << 0;
    // Dropping the last byte breaks the END marker, and the package is lost.
    QTest::newRow("END marker cut short")
        << host(program, payload, {record("A", 0x6D1F, 1)}).chopped(1) << false << false << 0 << 0;

    // Two packages appended: the later one counts, with the HEAD nearest before its END.
    const QByteArray first = host(program, QByteArray(16, '1'), {record("Old", 0x6D1F, 1)});
    QTest::newRow("two packages") << host(first, QByteArray(24, '2'),
                                          {record("New1", 0x6D1F, 1), record("New2", 0x6D1F, 2)})
                                  << true << true << 2 << 24;
}

void PackageFormatTest::locate()
{
    QFETCH(QByteArray, host);
    QFETCH(bool, positioned);
    QFETCH(bool, embedded);
    QFETCH(int, records);
    QFETCH(int, payloadLength);

    LogCapture log;
    // The failure message is logged only when the markers are not found, while the first-position
    // line is logged every time.
    const PackageLocation location = locatePackage(host, PackageReader::Tivora);
    QCOMPARE(location.positioned, positioned);
    QCOMPARE(location.embedded, embedded);
    QCOMPARE(log.contains("Error, cannot position FW"), !positioned);
    QVERIFY(log.contains("First pos: "));
    const QList<PackageModelRecord> list = packageModelRecords(host.constData(), host.size(), location);
    QCOMPARE(list.size(), records);
    QCOMPARE(location.payloadLength(), qint64(payloadLength));
    if (embedded) {
        QVERIFY(location.payloadStart >= PackageFormat::kHeadMarkerSize);
        // The payload starts right after the head marker, and the end position points at an END
        // marker that ends the host.
        QCOMPARE(host.mid(int(location.payloadStart) - 36, 36), PackageFormat::headMarker());
        QCOMPARE(host.mid(int(location.endPos)), PackageFormat::endMarker());
        // Every record lies whole between the payload start and END.
        for (const qint64 offset : location.recordOffsets())
            QVERIFY(offset >= location.payloadStart && offset + 68 <= location.endPos);
    }
    if (QTest::currentDataTag() == QLatin1String("two packages")) {
        // The later package wins: its records are read last first, so New2 comes first, and its
        // payload is the 24 bytes of '2'.
        QCOMPARE(list.first().nameBytes(), QByteArray("New2"));
        QCOMPARE(host.mid(int(location.payloadStart), payloadLength), QByteArray(24, '2'));
    }
    if (QTest::currentDataTag() == QLatin1String("vid with more digits"))
        QCOMPARE(location.lastRecord.vid, 0x16D1F0);
}

void PackageFormatTest::threeRecordsAreReadLastFirst()
{
    // A name of the full 32 bytes has no room for a terminator and must still come back complete.
    const QByteArray name32(32, 'W');
    const QByteArray bytes =
        host(fakeProgram(), QByteArray(8, 'p'),
             {record("First", 0x6D1F, 0x1), record("Second", 0x6D1F, 0x2), record(name32, 0x6D1F, 0x3)});
    // The other reader kind locates the same layout.
    const PackageLocation location = locatePackage(bytes, PackageReader::Quillon);
    QVERIFY(location.embedded);
    QCOMPARE(location.modelCount, 3);
    QCOMPARE(location.tableSize, 3 * 68);
    const QList<PackageModelRecord> list = packageModelRecords(bytes.constData(), bytes.size(), location);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).nameBytes(), name32); // 32 bytes, no terminator
    QCOMPARE(list.at(1).nameBytes(), QByteArray("Second"));
    QCOMPARE(list.at(2).nameBytes(), QByteArray("First"));
    QCOMPARE(list.at(2).pid, 1);
}

void PackageFormatTest::hostWithoutPackageCannotBePositioned()
{
    LogCapture log;
    const PackageLocation location = locatePackage(fakeProgram(), PackageReader::Quillon);
    QVERIFY(!location.positioned);
    QVERIFY(!location.embedded);
    // When nothing is found, both positions stay at 0; this reader logs an info line, not an
    // error.
    QCOMPARE(location.endPos, qint64(0));
    QCOMPARE(location.payloadStart, qint64(0));
    QVERIFY(log.contains("info, cannot position FW!!!!"));
}

void PackageFormatTest::truncatedHostsNeverReadOutside()
{
    // Every prefix of a package host, each in its own exact-size heap block:
    // a read beyond the end would show under a memory checker, and none may crash.
    const QByteArray full =
        host(QByteArray(40, 'h'), QByteArray(16, 'p'), {record("A", 0x6D1F, 1), record("B", 0x6D1F, 2)});
    // Lengths run up to the full size, so only the complete host counts as embedded with its two
    // records.
    for (int length = 0; length <= full.size(); ++length) {
        QByteArray prefix(full.constData(), length);
        const PackageLocation location = locatePackage(prefix, PackageReader::Tivora);
        const QList<PackageModelRecord> list = packageModelRecords(prefix.constData(), prefix.size(), location);
        QCOMPARE(location.embedded, length == full.size());
        QCOMPARE(list.size(), length == full.size() ? 2 : 0);
    }
}

void PackageFormatTest::ownExecutablesCarryNoMarker_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("required");
    // The directory comes from the build; missing required programs fail, while the others are
    // skipped.
    const QString appDir = QStringLiteral(TIVORA_APP_DIR);
    QTest::newRow("pkgbuilder") << appDir + "/pkgbuilder" << true;
    QTest::newRow("setup") << appDir + "/setup" << true;
    QTest::newRow("tivora") << appDir + "/tivora" << false;
    QTest::newRow("quillon") << appDir + "/quillon" << false;
    // This test holds the markers only as hexadecimal, so it must pass too.
    QTest::newRow("this test") << QCoreApplication::applicationFilePath() << true;
}

void PackageFormatTest::ownExecutablesCarryNoMarker()
{
    QFETCH(QString, path);
    QFETCH(bool, required);
    if (!QFileInfo::exists(path)) {
        if (required)
            QFAIL(qPrintable("missing program " + path));
        QSKIP("program not built in this tree");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Makes sure a real executable was read and not an empty or stub file.
    QVERIFY(bytes.size() > 1000);
    const PackageLocation location = locatePackage(bytes, PackageReader::Tivora);
    QVERIFY(!location.positioned);
    QCOMPARE(location.endPos, qint64(0));
    // A plain search as well, so a marker anywhere in the file is caught, not only one the locator
    // would accept.
    QCOMPARE(bytes.indexOf(PackageFormat::headMarker()), -1);
    QCOMPARE(bytes.indexOf(PackageFormat::endMarker()), -1);
}

QTEST_GUILESS_MAIN(PackageFormatTest)
#include "tst_packageformat.moc"
