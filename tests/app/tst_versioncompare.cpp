/*
 * Table-driven checks of compareVersion and of UpgradeState's mapping between status codes and
 * display texts. Each compare row gives two version strings and the expected sign, and compare()
 * checks that sign in both orders. Each stateTexts row gives a code, the text it shows and the
 * code that text maps back to.
 */
#include "UpgradeState.h"
#include "VersionCompare.h"

#include <QtTest>

class TestVersionCompare : public QObject
{
    Q_OBJECT

private slots:
    void compare_data();
    void compare();
    void stateTexts_data();
    void stateTexts();
};

void TestVersionCompare::compare_data()
{
    // The rows pin down the rules: parts split on dots with empty parts dropped, missing parts
    // count as zero, numeric parts compare by value (1.10.0 is above 1.9.3 because 10 > 9), text
    // parts rank above any number and compare without case, and the earliest differing part
    // decides.
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    QTest::newRow("equal") << "1.2.3"
                           << "1.2.3" << 0;
    QTest::newRow("missing part is zero") << "1.2"
                                          << "1.2.0" << 0;
    QTest::newRow("numeric not textual") << "1.10.0"
                                         << "1.9.3" << 1;
    QTest::newRow("smaller") << "1.9.3"
                             << "1.10.0" << -1;
    QTest::newRow("leading zeros") << "01.002"
                                   << "1.2" << 0;
    QTest::newRow("empty parts dropped") << "1..2."
                                         << "1.2" << 0;
    QTest::newRow("text above number") << "1.beta"
                                       << "1.999" << 1;
    QTest::newRow("number below text") << "1.0"
                                       << "1.a" << -1;
    QTest::newRow("text ignores case") << "1.RC"
                                       << "1.rc" << 0;
    QTest::newRow("text order") << "1.alpha"
                                << "1.Beta" << -1;
    QTest::newRow("longer wins when rest equal") << "2.0.0.1"
                                                 << "2" << 1;
    QTest::newRow("both empty") << ""
                                << "" << 0;
    QTest::newRow("empty is zero") << ""
                                   << "0.0" << 0;
    // Twenty digits are more than a 64-bit integer holds, yet the last digit still decides.
    QTest::newRow("huge numbers") << "1.99999999999999999999"
                                  << "1.99999999999999999998" << 1;
    QTest::newRow("first part decides") << "2.0"
                                        << "1.99.99" << 1;
}

void TestVersionCompare::compare()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int result = compareVersion(a, b);
    // Only the sign counts: (result > 0) - (result < 0) maps any positive value to 1 and any
    // negative one to -1, so compareVersion may return any magnitude. Swapping the arguments must
    // flip the sign.
    QCOMPARE((result > 0) - (result < 0), sign);
    const int reverse = compareVersion(b, a);
    QCOMPARE((reverse > 0) - (reverse < 0), -sign);
}

void TestVersionCompare::stateTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("back");
    // Codes 0 to 4 map to a text and back to themselves. Code 5 has its own text, but that text
    // maps back to 4. Any other code, -1 included, shows Unknown status, which also maps to 4.
    QTest::newRow("0") << 0 << "Upgradable" << 0;
    QTest::newRow("1") << 1 << "Upgrade failed" << 1;
    QTest::newRow("2") << 2 << "Latest version" << 2;
    QTest::newRow("3") << 3 << "Failed to upgrade" << 3;
    QTest::newRow("4") << 4 << "Not detected" << 4;
    QTest::newRow("5") << 5 << "Waiting for restart" << 4;
    QTest::newRow("6") << 6 << "Unknown status" << 4;
    QTest::newRow("-1") << -1 << "Unknown status" << 4;
}

void TestVersionCompare::stateTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(int, back);
    QCOMPARE(UpgradeState::displayText(code), text);
    QCOMPARE(UpgradeState::codeForText(text), back);
}

QTEST_GUILESS_MAIN(TestVersionCompare)
#include "tst_versioncompare.moc"
