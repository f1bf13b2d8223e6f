/*
 * Tests SupportModel, the table of supported printer models. The table can be filled by hand with
 * PackageModelRecord values built by record(), from the SUPMODEL, MODELPID and MODELVID keys of
 * print.ini, or at start-up from a package appended to the host executable, with print.ini as the
 * fallback. Lookups go by name substring (mode 0) or by the VID and PID found in a device path
 * (mode 1). Further lookups give a model's type, the model name for a path, and the picture for an
 * exact model name.
 */
#include "AppConfig.h"
#include "ExecutableName.h"
#include "PackageCipher.h"
#include "PackageWriter.h"
#include "RegistryFile.h"
#include "SupportModel.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Every record carries version "1.0.7". The type defaults to 1.
PackageModelRecord record(const QByteArray& name, qint32 vid, qint32 pid, qint32 type = 1)
{
    PackageModelRecord r;
    r.setNameBytes(name);
    r.vid = vid;
    r.pid = pid;
    r.modelType = type;
    r.setVersionBytes("1.0.7");
    return r;
}
} // namespace

class SupportModelTest : public QObject
{
    Q_OBJECT
private slots:
    void emptyTable();
    void addModelCopiesTheRecord();
    void lookups_data();
    void lookups();
    void firstRecordWins();
    void pictureIsAResource();
    void fillFromPrintIni();
    void fillAtStartupFromPackage();
    void fillAtStartupFromPrintIniWithoutPackage();
};

void SupportModelTest::emptyTable()
{
    SupportModel table;
    QVERIFY(!table.isSupported(0, "TX"));
    QVERIFY(!table.isSupported(0, ""));
    QVERIFY(!table.isSupported(1, "vid_6d1f&pid_3a05"));
    QCOMPARE(table.modelType("TX"), -1);
    QVERIFY(table.modelNameForDevicePath("vid_6d1f&pid_3a05").isEmpty());
    QVERIFY(table.imagePathForModel("TX8820QE").isEmpty());
    QCOMPARE(table.modelCount(), 0);
    // Even an empty table has one picture entry: the default picture, listed under TX8820QE.
    QCOMPARE(table.imageTable().size(), 1);
    QCOMPARE(table.imageTable().first().modelName, QString("TX8820QE"));
    QCOMPARE(table.imageTable().first().imagePath, QString(":/icon/images/TX8820QE.jpg"));
}

void SupportModelTest::addModelCopiesTheRecord()
{
    SupportModel table;
    QCOMPARE(table.addModel(record("TX8820QE", 0x6D1F, 0x3A05, 1)), 0);
    // Thirty-two bytes fill the whole name field. The name must still come back intact, with no
    // terminator.
    QCOMPARE(table.addModel(record(QByteArray(32, 'L'), 0x6D1F, 0x27, 5)), 0);
    QCOMPARE(table.modelCount(), 2);
    const SupportedModelInfo first = table.models().at(0);
    QCOMPARE(first.modelName, QString("TX8820QE"));
    QCOMPARE(first.version, QString("1.0.7"));
    QCOMPARE(first.vid, 0x6D1F);
    QCOMPARE(first.pid, 0x3A05);
    QCOMPARE(first.modelType, 1);
    const SupportedModelInfo second = table.models().at(1);
    QCOMPARE(second.modelName, QString(32, 'L')); // a full name field has no terminator
    QCOMPARE(second.modelType, 5);
    QCOMPARE(second.imagePath, QString(":/icon/images/TX8820QE.jpg")); // the default picture
}

void SupportModelTest::lookups_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("supported");
    QTest::addColumn<QString>("modelForPath");

    // Mode 0 matches the key as a case-sensitive substring of a model name. An empty key matches
    // any name, which is why it fails on the empty table above.
    QTest::newRow("name substring") << 0 << "8820" << true << "";
    QTest::newRow("empty name matches any") << 0 << "" << true << "";
    QTest::newRow("name is case-sensitive") << 0 << "tx8820" << false << "";
    QTest::newRow("key longer than name") << 0 << "TX8820QE-X" << false << "";
    // Mode 1 finds "vid_" and "pid_" anywhere in the path, in any letter case. The PID is compared
    // as hex text at least four digits wide. So 0x27 matches "pid_0027" but not "pid_27#", while
    // 0x12345 matches its five digits.
    QTest::newRow("path upper case") << 1 << R"(\\?\USB#VID_6D1F&PID_3A05#SN1)" << true << "TX8820QE";
    QTest::newRow("path with libusb text") << 1 << "usb:1-1.4:1.0#vid_6d1f&pid_3a05#if0" << true << "TX8820QE";
    QTest::newRow("pid wider than 4 digits") << 1 << "vid_6d1f&pid_12345" << true << "Wide";
    QTest::newRow("pid padded to 4 digits") << 1 << "vid_6d1f&pid_0027" << true << "Small";
    QTest::newRow("pid unpadded does not match") << 1 << "vid_6d1f&pid_27#" << false << "";
    QTest::newRow("other vendor") << 1 << "vid_6d20&pid_3a05" << false << "";
    // Any mode other than 0 or 1 reports unsupported.
    QTest::newRow("unknown mode") << 2 << "TX8820QE" << false << "";
}

void SupportModelTest::lookups()
{
    QFETCH(int, mode);
    QFETCH(QString, key);
    QFETCH(bool, supported);
    QFETCH(QString, modelForPath);

    SupportModel table;
    table.addModel(record("TX8820QE", 0x6D1F, 0x3A05, 1));
    table.addModel(record("Wide", 0x6D1F, 0x12345, 3));
    table.addModel(record("Small", 0x6D1F, 0x27, 4));
    QCOMPARE(table.isSupported(mode, key), supported);
    if (mode == 1)
        QCOMPARE(table.modelNameForDevicePath(key), modelForPath);
}

void SupportModelTest::firstRecordWins()
{
    SupportModel table;
    // Both TX8820QE records are kept (count 3), but name lookups return the first record whose
    // name contains the key. "TX", "" and "TX8" all hit the first record, giving type 1. "TX9" is
    // not inside "TX8820QE", so it reaches the third record, giving 9.
    table.addModel(record("TX8820QE", 0x6D1F, 0x3A05, 1));
    table.addModel(record("TX8820QE", 0x6D1F, 0x3A06, 7));
    table.addModel(record("TX9", 0x6D1F, 0x3A07, 9));
    QCOMPARE(table.modelCount(), 3);
    QCOMPARE(table.modelType("TX8820QE"), 1);
    QCOMPARE(table.modelType("TX"), 1);
    QCOMPARE(table.modelType(""), 1);
    QCOMPARE(table.modelType("TX9"), 9);
    QCOMPARE(table.modelType("TX8"), 1);
    QCOMPARE(table.imagePathForModel("TX8820QE"), QString(":/icon/images/TX8820QE.jpg"));
    QVERIFY(table.imagePathForModel("TX88").isEmpty()); // exact names only
    // A path carrying PID 3a06 resolves to the second record, whose name is the duplicate
    // TX8820QE.
    QCOMPARE(table.modelNameForDevicePath("x#vid_6d1f&pid_3a06#y"), QString("TX8820QE"));
}

void SupportModelTest::pictureIsAResource()
{
    // The default picture path is a Qt resource (":/..."), so the picture loads without any file
    // on disk.
    const QImage picture(SupportModel::defaultImagePath());
    QVERIFY(!picture.isNull());
    QVERIFY(picture.width() >= 64);
}

void SupportModelTest::fillFromPrintIni()
{
    QTemporaryDir dir;
    const QString iniPath = dir.filePath("print.ini");
    {
        const auto ini = RegistryFile::open(iniPath);
        ini->setValue("SUPMODEL/1", "TX8820QE");
        ini->setValue("SUPMODEL/2", QString::fromUtf8("Модель-с-очень-длинным-именем"));
        ini->setValue("SUPMODEL/3", "Third");
        ini->setValue("MODELPID/1", "3a05");
        // A PID that is not hex gives pid 0 for that model (checked below).
        ini->setValue("MODELPID/2", "not hex");
        ini->setValue("MODELPID/3", "1");
        ini->setValue("MODELVID/1", "6d1f");
        ini->setValue("MODELVID/2", "6D1F");
        // one VID fewer: the third model is not paired
    }
    PackageModelRecord last = record("Last", 0x6D20, 0x99, 3);
    last.modelCount = 4;
    last.tableSize = 272;
    last.firmwareSize = 1234;

    SupportModel table;
    // Three names and three PIDs, but only two VIDs, so two models are paired and returned.
    QCOMPARE(table.fillFromPrintIni(iniPath, last), 2);
    QCOMPARE(table.modelCount(), 2);
    const SupportedModelInfo first = table.models().at(0);
    QCOMPARE(first.modelName, QString("TX8820QE"));
    QCOMPARE(first.pid, 0x3A05);
    QCOMPARE(first.vid, 0x6D1F);
    QCOMPARE(first.modelType, 1);
    QCOMPARE(first.version, QString("0.0.0.0"));
    const SupportedModelInfo second = table.models().at(1);
    QCOMPARE(second.pid, 0);
    QCOMPARE(second.vid, 0x6D1F);
    // At most 31 bytes of UTF-8, never half a character.
    QVERIFY(second.modelName.toUtf8().size() <= 31);
    QVERIFY(QString::fromUtf8("Модель-с-очень-длинным-именем").startsWith(second.modelName));
    QVERIFY(!second.modelName.contains(QChar::ReplacementCharacter));
    // AppConfig receives all three names, and the VIDs exactly as written, including their letter
    // case.
    QCOMPARE(AppConfig::instance().supportedModels.size(), 3);
    QCOMPARE(AppConfig::instance().modelVids, QStringList({"6d1f", "6D1F"}));
    QVERIFY(table.isSupported(1, "vid_6d1f&pid_3a05"));
}

void SupportModelTest::fillAtStartupFromPackage()
{
    QTemporaryDir dir;
    QList<PackageModelRecord> records{record("Alpha", 0x6D1F, 0x10, 4), record("Beta", 0x6D1F, 0x20, 4)};
    PackageWriter::setTableFields(records);
    QByteArray ciphertext;
    PackageCipher::encryptPayload("image", "Dravel", &ciphertext);
    QFile host(ExecutableName::pathIn(dir.path(), "tivora"));
    QVERIFY(host.open(QIODevice::WriteOnly));
    // Five thousand filler bytes come before the package, so reading must not expect the package
    // at the start of the file.
    host.write(QByteArray(5000, 'h') + PackageWriter::packageBytes(ciphertext, records));
    host.close();
    {
        const auto ini = RegistryFile::open(dir.filePath("print.ini"));
        ini->setValue("SUPMODEL/1", "FromIni");
        ini->setValue("MODELPID/1", "1");
        ini->setValue("MODELVID/1", "6d1f");
    }

    SupportModel table;
    StartupPackage package;
    // The package takes precedence: "FromIni" is not loaded. The first model is Beta with type 1,
    // although Alpha came first and both records had type 4.
    QCOMPARE(table.fillAtStartup(package, host.fileName(), dir.filePath("print.ini")),
             StartupPackage::Outcome::EmbeddedFirmware);
    QVERIFY(table.isFilled());
    QCOMPARE(table.modelCount(), 2);
    QCOMPARE(table.models().at(0).modelName, QString("Beta"));
    QCOMPARE(table.models().at(0).modelType, 1);
    // The payload is handed over still encrypted, equal to the ciphertext that was written.
    QCOMPARE(package.payload(), ciphertext);

    // A second start-up reading does not fill the table again.
    StartupPackage again;
    // The table is already filled, so this call adds nothing and the count stays 2.
    table.fillAtStartup(again, host.fileName(), dir.filePath("print.ini"));
    QCOMPARE(table.modelCount(), 2);
}

void SupportModelTest::fillAtStartupFromPrintIniWithoutPackage()
{
    QTemporaryDir dir;
    QFile host(ExecutableName::pathIn(dir.path(), "tivora"));
    QVERIFY(host.open(QIODevice::WriteOnly));
    host.write(QByteArray(5000, 'h'));
    host.close();
    {
        const auto ini = RegistryFile::open(dir.filePath("print.ini"));
        ini->setValue("SUPMODEL/1", "FromIni");
        ini->setValue("MODELPID/1", "1");
        ini->setValue("MODELVID/1", "6d1f");
    }
    SupportModel table;
    StartupPackage package;
    QCOMPARE(table.fillAtStartup(package, host.fileName(), dir.filePath("print.ini")),
             StartupPackage::Outcome::NoEmbeddedFirmware);
    QCOMPARE(table.modelCount(), 1);
    QCOMPARE(table.models().at(0).modelName, QString("FromIni"));
    QVERIFY(package.payload().isEmpty());

    // An unreadable host fills nothing at all.
    SupportModel other;
    StartupPackage none;
    // A missing host stops the fill before print.ini is read, even though the ini exists, and
    // leaves isFilled false.
    QCOMPARE(other.fillAtStartup(none, dir.filePath("missing"), dir.filePath("print.ini")),
             StartupPackage::Outcome::HostUnreadable);
    QCOMPARE(other.modelCount(), 0);
    QVERIFY(!other.isFilled());
}

QTEST_MAIN(SupportModelTest)
#include "tst_supportmodel.moc"
