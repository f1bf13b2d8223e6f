/*
 * Drives the package builder's command-line path, both in this process through
 * BuilderCommandLine::run and as the separate pkgbuilder program, and reads back what it produced.
 * Each test builds a release folder in a temporary directory with makeRelease, writes a firmware
 * image from imageOf and runs the builder. It then unpacks the zip with JlCompress and inspects
 * bin/tivora with locatePackage, packageModelRecords and PackageCipher. The round-trip test also
 * reads the release with an outside python script and openssl, and runs setup, so the report of
 * the program at TIVORA_STANDIN shows what tivora reads at start-up. exitCodeOf turns a process
 * exit code back into the negative codes run returns.
 */
#include "BuilderCommandLine.h"
#include "PackageCipher.h"
#include "PackageLocator.h"

#include <JlCompress.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kAppDir = QStringLiteral(TIVORA_APP_DIR);

QByteArray imageOf(int size)
{
    // A varying pattern rather than a constant fill, so a shifted or cut payload would not decrypt
    // to the same bytes. For example, byte 0 is 1, byte 1 is 8 and byte 37 is 260 & 0xff = 4.
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 1) & 0xff);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates missing parent folders first, so paths such as RelApplication/docs/readme.txt work
    // under an empty root; success needs every byte to be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which no check expecting content will accept.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A release folder <root>/RelApplication with Base/tivora (a copy of the
// stand-in program), a document and a hidden file.
void makeRelease(const QString& root, bool withMainProgram = true, bool withBase = true)
{
    // Without Base the folder is named Other, which the noBase case relies on; without the main
    // program Base is made but stays empty.
    const QString base = root + "/RelApplication/" + (withBase ? "Base" : "Other");
    QDir().mkpath(base);
    if (withMainProgram) {
        QVERIFY(QFile::copy(QStringLiteral(TIVORA_STANDIN), base + "/tivora"));
    }
    QVERIFY(writeFile(root + "/RelApplication/docs/readme.txt", "read me"));
    QVERIFY(writeFile(root + "/RelApplication/.hidden", "hidden"));
}

int exitCodeOf(const QProcess& process)
{
    // An exit code travels as one byte, so -6 arrives as 250; casting through qint8 turns 250 back
    // into -6 and leaves 1 as 1.
    return int(qint8(process.exitCode()));
}
} // namespace

class BuilderCommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void exitCodes_data();
    void exitCodes();
    void releaseCarriesThePackage();
    void secondRunStartsFromAFreshCopy();
    void roundTripThroughProgramsAndIndependentReader();
    void helpAndNoDisplay();
};

void BuilderCommandLineTest::exitCodes_data()
{
    QTest::addColumn<QString>("caseName");
    QTest::addColumn<int>("exitCode");
    // Codes as run returns them: 1 on success and a negative number for each cause; a name of
    // exactly 32 bytes is still accepted.
    QTest::newRow("success") << "success" << 1;
    QTest::newRow("32-byte name") << "name32" << 1;
    QTest::newRow("firmware missing") << "noFirmware" << -1;
    QTest::newRow("firmware empty") << "emptyFirmware" << -1;
    QTest::newRow("zip name without zip") << "noZipWord" << -2;
    QTest::newRow("zip cannot be made") << "zipOverFolder" << -3;
    QTest::newRow("source missing") << "noSource" << -4;
    QTest::newRow("source without Application") << "noApplicationWord" << -4;
    QTest::newRow("no main program in bin") << "noMainProgram" << -4;
    QTest::newRow("list lengths differ") << "listLengths" << -6;
    QTest::newRow("no Base folder") << "noBase" << -8;
    QTest::newRow("name over 32 bytes") << "name33" << -9;
    QTest::newRow("version over 10 bytes") << "version11" << -9;
}

void BuilderCommandLineTest::exitCodes()
{
    QFETCH(QString, caseName);
    QFETCH(int, exitCode);

    QTemporaryDir dir;
    const QString root = dir.path();
    // Only the two cases that test them leave out tivora or rename Base.
    makeRelease(root, caseName != "noMainProgram", caseName != "noBase");
    QVERIFY(writeFile(root + "/fw.bin", caseName == "emptyFirmware" ? QByteArray() : imageOf(100)));
    // Elsewhere is an existing folder whose path lacks the word Application.
    QDir().mkpath(root + "/Elsewhere");

    QString source = root + "/RelApplication";
    QString firmware = root + "/fw.bin";
    QString zip = root + "/release.zip";
    // Two names with VIDs that differ only in letter case; both forms must be accepted.
    QString names = "TX8820QE,TX9";
    QString vids = "6d1f,6D1F";
    QString pids = "3a05,3a06";
    QString version = "1.0.3";
    // Each case changes only the one argument it tests, so all the other arguments stay valid.
    if (caseName == "name32")
        names = QString(32, 'N') + ",TX9";
    if (caseName == "name33")
        names = QString(33, 'N') + ",TX9";
    if (caseName == "version11")
        version = "1.2.3.4.5.6";
    if (caseName == "noFirmware")
        firmware = root + "/none.bin";
    if (caseName == "noZipWord")
        zip = root + "/release.tar";
    if (caseName == "zipOverFolder") {
        zip = root + "/folder.zip";
        // A folder at the zip path makes the zip impossible to write.
        QDir().mkpath(zip);
    }
    if (caseName == "noSource")
        source = root + "/GoneApplication";
    if (caseName == "noApplicationWord")
        source = root + "/Elsewhere";
    if (caseName == "listLengths")
        pids = "3a05";

    QString cause;
    // The first element stands for the program name, as in argv; the ninth, Alder, is the model
    // type.
    const int result =
        BuilderCommandLine::run({"pkgbuilder", source, firmware, zip, names, vids, pids, version, "Alder"}, &cause);
    QCOMPARE(result, exitCode);
    // Every failure names its cause; success has none.
    QCOMPARE(cause.isEmpty(), exitCode == 1);
    // Only a success leaves a file at the zip path; in zipOverFolder the path stays a folder, so
    // isFile is false there too.
    QCOMPARE(QFileInfo(zip).isFile(), exitCode == 1);
    // The work folder is removed after a successful zip; a failure after the copy leaves it behind.
    const bool beforeCopy =
        QStringList{"noFirmware", "noSource", "noApplicationWord", "listLengths", "name33", "version11"}.contains(
            caseName);
    QCOMPARE(QFileInfo::exists(root + "/RelTmp"), exitCode != 1 && !beforeCopy);
    if (caseName == "noMainProgram") // nothing holding only a package was created
        QVERIFY(!QFileInfo::exists(root + "/RelTmp/bin/tivora"));
    if (caseName == "emptyFirmware") {
        // An empty image fails with -1 only after the copy, and the copied program carries no
        // positioned package.
        const PackageLocation location = locatePackage(readFile(root + "/RelTmp/bin/tivora"), PackageReader::Tivora);
        QVERIFY(!location.positioned);
    }
    if (caseName == "name32") {
        QTemporaryDir out;
        // The 32-byte name comes first in the list but its record comes out last, because records
        // are stored in reverse order; all 32 bytes are kept.
        QVERIFY(!JlCompress::extractDir(zip, out.path()).isEmpty());
        const QByteArray host = readFile(out.path() + "/bin/tivora");
        const PackageLocation location = locatePackage(host, PackageReader::Tivora);
        const QList<PackageModelRecord> records = packageModelRecords(host.constData(), host.size(), location);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.last().nameBytes(), QByteArray(32, 'N'));
    }
}

void BuilderCommandLineTest::releaseCarriesThePackage()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    makeRelease(root);
    // 1000001 is one byte over a multiple of 8, so the payload gets 7 zero bytes of padding and
    // totals 1000008.
    const QByteArray image = imageOf(1000001);
    QVERIFY(writeFile(root + "/fw.bin", image));
    const QString zip = root + "/out/rel.zip";
    QDir().mkpath(root + "/out");

    // Empty entries in the name list are dropped, so TX8820QE,,TX9, gives two names to match the
    // two VIDs and two PIDs.
    QCOMPARE(BuilderCommandLine::run({"pkgbuilder", root + "/RelApplication", root + "/fw.bin", zip, "TX8820QE,,TX9,",
                                      "6d1f,6d1f", "3a05,3a06", "2.0.1", "Cedar"}),
             1);
    // A successful run removes the work folder.
    QVERIFY(!QFileInfo::exists(root + "/RelTmp"));

    QTemporaryDir out;
    const QStringList files = JlCompress::extractDir(zip, out.path());
    QVERIFY(QFileInfo::exists(out.path() + "/docs/readme.txt"));
    QVERIFY(QFileInfo::exists(out.path() + "/.hidden"));
    // The release root holds the contents of RelApplication, hidden files included, and Base
    // reappears as bin.
    QVERIFY(!QFileInfo::exists(out.path() + "/Base"));

    const QByteArray original = readFile(QStringLiteral(TIVORA_STANDIN));
    const QByteArray host = readFile(out.path() + "/bin/tivora");
    QVERIFY(host.startsWith(original)); // the program itself is unchanged
    const PackageLocation location = locatePackage(host, PackageReader::Quillon);
    QVERIFY(location.embedded);
    // The package follows the unchanged program: its payload begins 36 bytes past the program's
    // end, and 35 bytes follow endPos up to the end of the file.
    QCOMPARE(location.payloadStart, qint64(original.size()) + 36);
    QCOMPARE(location.endPos + 35, qint64(host.size()));
    QCOMPARE(location.payloadLength(), qint64(1000008));
    const QList<PackageModelRecord> records = packageModelRecords(host.constData(), host.size(), location);
    // Records come in reverse order of the names: TX9 first, paired with the second PID, 0x3A06.
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(0).nameBytes(), QByteArray("TX9"));
    QCOMPARE(records.at(1).nameBytes(), QByteArray("TX8820QE"));
    for (const PackageModelRecord& record : records) {
        QCOMPARE(record.modelCount, 2);
        // Every record carries the model count 2, the table size 136 and the unpadded firmware
        // size.
        QCOMPARE(record.tableSize, 136);
        QCOMPARE(record.firmwareSize, 1000001);
        QCOMPARE(record.modelType, 0); // "Cedar" has no command-line code
        QCOMPARE(record.versionBytes(), QByteArray("2.0.1"));
        QCOMPARE(record.vid, 0x6D1F);
    }
    QCOMPARE(records.at(0).pid, 0x3A06);

    QByteArray decrypted;
    const QByteArray payload = host.mid(int(location.payloadOffset()), int(location.payloadLength()));
    QCOMPARE(PackageCipher::decryptPayload(payload, "Dravel", &decrypted), 0);
    // Decrypting with the key Dravel gives the image followed by the 7 padding zeros.
    QCOMPARE(decrypted, image + QByteArray(7, '\0'));
}

void BuilderCommandLineTest::secondRunStartsFromAFreshCopy()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    makeRelease(root);
    QVERIFY(writeFile(root + "/fw.bin", imageOf(64)));
    const QStringList arguments{
        "pkgbuilder", root + "/RelApplication", root + "/fw.bin", root + "/a.zip", "TX8820QE", "6d1f", "3a05", "1.0"};
    QCOMPARE(BuilderCommandLine::run(arguments), 1);
    QStringList second = arguments;
    second[3] = root + "/b.zip";
    // Built from the same source a second time, into b.zip.
    QCOMPARE(BuilderCommandLine::run(second), 1);

    // The source was never touched, so the second release carries one package only.
    QCOMPARE(readFile(root + "/RelApplication/Base/tivora"), readFile(QStringLiteral(TIVORA_STANDIN)));
    QTemporaryDir out;
    JlCompress::extractDir(root + "/b.zip", out.path());
    const QByteArray host = readFile(out.path() + "/bin/tivora");
    const PackageLocation location = locatePackage(host, PackageReader::Tivora);
    QVERIFY(location.embedded);
    // The bytes before the package header equal the program at TIVORA_STANDIN, so no package from
    // the first run was carried over.
    QCOMPARE(host.left(int(location.payloadStart) - 36), readFile(QStringLiteral(TIVORA_STANDIN)));
}

void BuilderCommandLineTest::roundTripThroughProgramsAndIndependentReader()
{
    QTemporaryDir dir;
    const QString root = dir.path();
    makeRelease(root);
    const QByteArray image = imageOf(5003);
    QVERIFY(writeFile(root + "/fw.bin", image));
    const QString zip = root + "/release.zip";

    // A copy of pkgbuilder in a folder of its own, so its log is ours alone.
    QTemporaryDir tools;
    // The builder writes its log beside its own program file, so a private copy in its own folder
    // keeps other runs' lines out.
    const QString pkgbuilder = tools.filePath("pkgbuilder");
    QVERIFY(QFile::copy(kAppDir + "/pkgbuilder", pkgbuilder));
    QProcess builder;
    // QProcess arguments exclude the program name, so Firwood here is argv[8] in the log.
    builder.start(pkgbuilder, {root + "/RelApplication", root + "/fw.bin", zip, "TX8820QE,TX9", "6d1f,6d1f",
                               "3a05,3a06", "3.0.7", "Firwood"});
    QVERIFY(builder.waitForFinished(60000));
    QCOMPARE(exitCodeOf(builder), 1);
    // Diagnostic lines go to the log beside the program, not to the terminal.
    QCOMPARE(builder.readAllStandardOutput(), QByteArray());
    QCOMPARE(builder.readAllStandardError(), QByteArray());
    const QString logPath = tools.filePath("pkgbuilderLog.txt");
    const QString log = QString::fromLocal8Bit(readFile(logPath));
    QVERIFY(log.contains("argv[0] is: "));
    QVERIFY(log.contains("argv[8] is: Firwood"));
    QVERIFY(log.contains("Library load success") || log.contains("Library load failed"));
    // The log must be readable and writable by its owner only, with no group or other bits set.
    QCOMPARE(QFileInfo(logPath).permissions() &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());

    // A wrong call ends with its code as the process exit code too, and says why.
    QProcess refused;
    // Only six arguments, with two names against one VID and one PID; the error names the list
    // lengths, not the missing VERSION and TYPE.
    refused.start(pkgbuilder, {root + "/RelApplication", root + "/fw.bin", zip, "A,B", "6d1f", "1"});
    QVERIFY(refused.waitForFinished(60000));
    QCOMPARE(exitCodeOf(refused), -6);
    QCOMPARE(refused.readAllStandardOutput(), QByteArray());
    QCOMPARE(QString::fromLocal8Bit(refused.readAllStandardError()),
             QString("pkgbuilder: 2 model names, 1 VIDs and 1 PIDs: the three lists must have the same length. "
                     "(exit code -6)\nRun \"pkgbuilder --help\" for the arguments.\n"));

    // The zipped release as the user gets it.
    QTemporaryDir release;
    QVERIFY(!JlCompress::extractDir(zip, release.path()).isEmpty());
    const QString program = release.path() + "/bin/tivora";
    // Extraction must keep the executable bit, because setup later starts this program.
    QVERIFY(QFileInfo(program).isExecutable());

    // A reader that shares none of our code: python for the layout, openssl for the cipher.
    QProcess reader;
    // The script gets the program and a path to write the payload to. It prints one line per
    // record: name, VID, PID, type, version, firmware size, model count and table size. Firwood
    // appears as type 3.
    reader.start("/usr/bin/python3", {QStringLiteral(INDEPENDENT_READER), program, root + "/payload.bin"});
    QVERIFY(reader.waitForFinished(60000));
    QCOMPARE(reader.exitCode(), 0);
    const QStringList lines = QString::fromLatin1(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines, QStringList({"TX9 6d1f 3a06 3 3.0.7 5003 2 136", "TX8820QE 6d1f 3a05 3 3.0.7 5003 2 136"}));
    QProcess openssl;
    // DES in ECB mode with no padding removed; DES lives in OpenSSL's legacy provider, so both
    // providers are loaded. The output must be the image plus the 5 zeros that pad 5003 to 5008.
    openssl.start("openssl", {"enc", "-d", "-des-ecb", "-nopad", "-K", "44726176656c0000", "-provider", "legacy",
                              "-provider", "default", "-in", root + "/payload.bin"});
    QVERIFY(openssl.waitForFinished(60000));
    QCOMPARE(openssl.exitCode(), 0);
    QCOMPARE(openssl.readAllStandardOutput(), image + QByteArray(5, '\0'));

    // setup in the release root starts bin/tivora, which reads its own package.
    const QString report = release.path() + "/bin/standin-report.txt";
    QProcess setup;
    // setup runs with the release root as its working directory.
    setup.setWorkingDirectory(release.path());
    setup.start(kAppDir + "/setup", {"ignored-argument"});
    QVERIFY(setup.waitForFinished(30000));
    // setup may finish before the program it started has written its report, so the report is
    // polled for up to 20 s until it holds a model line.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(report) && readFile(report).contains("model "), 20000);
    const QString facts = QString::fromUtf8(readFile(report));
    QVERIFY2(facts.contains("embedded 1\n"), qPrintable(facts));
    QVERIFY(facts.contains("version 3.0.7\n"));
    // 5008 is the padded payload size, not the 5003-byte image.
    QVERIFY(facts.contains(QString("payload %1\n").arg(5008)));
    QVERIFY(facts.contains("models 2\n"));
    // The last field here is the model type from the program's model table, not the type 3 stored
    // in the package.
    QVERIFY(facts.contains("model TX9 6d1f 3a06 1\nmodel TX8820QE 6d1f 3a05 1\n"));
}

// --help prints the usage; without arguments and without a display the
// program explains itself instead of aborting.
void BuilderCommandLineTest::helpAndNoDisplay()
{
    QProcess help;
    help.start(kAppDir + "/pkgbuilder", {"--help"});
    QVERIFY(help.waitForFinished(30000));
    QCOMPARE(help.exitStatus(), QProcess::NormalExit);
    QCOMPARE(help.exitCode(), 0);
    const QString usage = QString::fromLocal8Bit(help.readAllStandardOutput());
    QVERIFY(usage.startsWith("Usage: pkgbuilder SOURCE FIRMWARE ZIP NAMES VIDS PIDS VERSION TYPE\n"));
    QVERIFY(usage.contains("Exit codes: 1 done;"));

    QProcess headless;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With all three removed, no display is named in the environment.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(name);
    headless.setProcessEnvironment(environment);
    headless.start(kAppDir + "/pkgbuilder", QStringList());
    QVERIFY(headless.waitForFinished(30000));
    QCOMPARE(headless.exitStatus(), QProcess::NormalExit);
    QCOMPARE(headless.exitCode(), 2);
    const QString said = QString::fromLocal8Bit(headless.readAllStandardError());
    QVERIFY2(said.startsWith("pkgbuilder: there is no display for the window;"), qPrintable(said));
    QVERIFY(said.contains("Usage: pkgbuilder"));
}

QTEST_GUILESS_MAIN(BuilderCommandLineTest)
#include "tst_buildercommandline.moc"
