/*
 * Checks PrinterStatusCode's status names and its three mappings onto those codes: from a single
 * engine-state byte, and from a USB status reply through two mappings, A and B, run side by side
 * over the same replies. Every check is data-driven, with one row per case.
 */
#include "PrinterStatusCode.h"

#include <QtTest>

#include <initializer_list>
#include <utility>

namespace {
// A 256-byte status reply with the given bytes set.
QByteArray reply(std::initializer_list<std::pair<int, int>> bytes)
{
    // Bytes not named stay zero; indices must be below 256.
    QByteArray r(256, '\0');
    for (const auto& b : bytes)
        r[b.first] = char(b.second);
    return r;
}
} // namespace

class TestStatusCodes : public QObject
{
    Q_OBJECT
private slots:
    void names_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("-1") << -1 << "Unknown error";
        QTest::newRow("0") << 0 << "No USB connection";
        QTest::newRow("1") << 1 << "No network";
        QTest::newRow("2") << 2 << "Ready";
        QTest::newRow("7") << 7 << "Crit (int) err";
        QTest::newRow("23") << 23 << "Out of drum";
        QTest::newRow("24") << 24 << "Cancelling";
        QTest::newRow("25") << 25 << "Duplex printing paper size mismatch error";
        QTest::newRow("26") << 26 << "Drum Units Mismat.";
        QTest::newRow("29")
            << 29 << "Toner remainder of toner cartridge is low and life of the drum unit will come to an end";
        // Codes without a name must come back as a null QString. names() also compares isNull,
        // because QCOMPARE counts a null and an empty QString as equal.
        QTest::newRow("30") << 30 << QString();
        QTest::newRow("31") << 31 << QString();
        QTest::newRow("99") << 99 << QString();
        QTest::newRow("-2") << -2 << QString();
    }
    void names()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QCOMPARE(PrinterStatusCode::statusName(code), name);
        QCOMPARE(PrinterStatusCode::statusName(code).isNull(), name.isNull());
    }

    void engineState_data()
    {
        QTest::addColumn<int>("byte0");
        QTest::addColumn<int>("code");
        // Each row is a byte 0 value and its expected code; 5, 7 and 255 map to -1.
        const int table[][2] = {{0, 4}, {1, 3}, {2, 5}, {3, 2}, {4, 6}, {134, 24}, {5, -1}, {7, -1}, {255, -1}};
        for (const auto& row : table)
            QTest::addRow("%d", row[0]) << row[0] << row[1];
    }
    void engineState()
    {
        QFETCH(int, byte0);
        QFETCH(int, code);
        QCOMPARE(PrinterStatusCode::mapEngineState(quint8(byte0)), code);
    }

    // Both USB mappings over the same replies: where they agree and where
    // they number the same condition differently.
    void statusReplies_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("codeA");
        QTest::addColumn<int>("codeB");
        // Each row holds a reply and the codes expected from mapStatusReplyA and mapStatusReplyB.
        // The rows show where the two mappings agree and where they give different numbers for the
        // same reply.
        QTest::newRow("ready") << reply({{0, 3}}) << 2 << 2;
        QTest::newRow("sleep") << reply({{0, 1}}) << 3 << 3;
        QTest::newRow("printing") << reply({{0, 4}}) << 6 << 6;
        QTest::newRow("cancelling 134") << reply({{0, 134}}) << 29 << 24;
        // With byte 0 = 2 both mappings give 5, as engineState does for 2, even though byte 36 is
        // also set.
        QTest::newRow("engine state wins over errors") << reply({{0, 2}, {36, 0xFE}}) << 5 << 5;
        QTest::newRow("critical") << reply({{0, 7}, {36, 0xFE}}) << 7 << 7;
        QTest::newRow("front cover") << reply({{0, 7}, {36, 0xFD}, {41, 1}}) << 8 << 8;
        QTest::newRow("rear cover") << reply({{0, 7}, {36, 0xFD}, {41, 2}}) << 9 << 9;
        QTest::newRow("no cartridge") << reply({{0, 7}, {36, 0xFB}, {42, 1}}) << 10 << 10;
        QTest::newRow("out of toner") << reply({{0, 7}, {36, 0xFB}, {42, 3}}) << 12 << 12;
        QTest::newRow("0xFB second detail 1") << reply({{0, 7}, {36, 0xFB}, {47, 1}}) << 24 << 22;
        QTest::newRow("0xFB second detail 2") << reply({{0, 7}, {36, 0xFB}, {47, 2}}) << 31 << 26;
        QTest::newRow("0xFB second detail 3") << reply({{0, 7}, {36, 0xFB}, {42, 0}, {47, 3}}) << 25 << 23;
        QTest::newRow("0xF7 detail 1") << reply({{0, 7}, {36, 0xF7}, {43, 1}}) << 14 << 13;
        QTest::newRow("0xF7 detail 2") << reply({{0, 7}, {36, 0xF7}, {43, 2}}) << 13 << 14;
        // A gives 16 here while B gives -1, the code that names() calls Unknown error.
        QTest::newRow("0xF7 detail 8") << reply({{0, 7}, {36, 0xF7}, {43, 8}}) << 16 << -1;
        QTest::newRow("0xEF detail 5") << reply({{0, 7}, {36, 0xEF}, {44, 5}}) << 21 << 19;
        QTest::newRow("0xDF detail 1") << reply({{0, 7}, {36, 0xDF}, {45, 1}}) << 22 << 20;
        QTest::newRow("0xDF detail 2") << reply({{0, 7}, {36, 0xDF}, {45, 2}}) << -1 << -1;
        QTest::newRow("0xDF detail 2 ends the rules") << reply({{0, 7}, {36, 0xDF}, {45, 2}, {3, 1}}) << -1 << -1;
        QTest::newRow("0xBF") << reply({{0, 7}, {36, 0xBF}, {46, 1}}) << 23 << 21;
        QTest::newRow("0x7F detail 4") << reply({{0, 7}, {36, 0x7F}, {52, 4}}) << 26 << -1;
        QTest::newRow("0x7F detail 8") << reply({{0, 7}, {36, 0x7F}, {52, 8}}) << 27 << -1;
        // Detail 9 matches nothing, so the value 2 in byte 3 decides: 33 in A and 28 in B, the
        // same codes that "warning 1" and "warning 3" bracket.
        QTest::newRow("unknown detail falls through") << reply({{0, 7}, {36, 0xFD}, {41, 9}, {3, 2}}) << 33 << 28;
        QTest::newRow("drum end flag") << reply({{0, 7}, {53, 1}}) << 28 << -1;
        QTest::newRow("warning 1") << reply({{0, 7}, {3, 1}}) << 32 << 27;
        QTest::newRow("warning 3") << reply({{0, 7}, {3, 3}}) << 34 << 29;
        QTest::newRow("no rule") << reply({{0, 9}}) << -1 << -1;
        // An empty reply gives 4 in both, the code engineState gives for byte 0 = 0. A one-byte
        // reply with engine state 7 gives -1 in both.
        QTest::newRow("empty reply") << QByteArray() << 4 << 4;
        QTest::newRow("short reply, engine 7") << QByteArray(1, char(7)) << -1 << -1;
    }
    void statusReplies()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, codeA);
        QFETCH(int, codeB);
        QCOMPARE(PrinterStatusCode::mapStatusReplyA(reply), codeA);
        QCOMPARE(PrinterStatusCode::mapStatusReplyB(reply), codeB);
    }
};

QTEST_GUILESS_MAIN(TestStatusCodes)
#include "tst_statuscodes.moc"
