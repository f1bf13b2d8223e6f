// quillon over TCP against network printers simulated by printer-sim on
// loopback addresses of their own (127.51.0.x, 127.120.0.x).
#include "SenderTestBed.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace SenderTest;

class TcpTransferTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void deliversImage_data();
    void deliversImage();
    void earlyHangUpIsAFailure();
    void progressWhileTheSocketDrains();
    void endOfImageNeedsNoIdleWait();
    void fileChangedWhileSendingLeavesTheImageIntact_data();
    void fileChangedWhileSendingLeavesTheImageIntact();
    void printerThatStopsReadingEndsTheJob_data();
    void printerThatStopsReadingEndsTheJob();

private:
    QJsonArray imagesOf(const QString& address) const;
    QJsonObject newImageOf(const QString& address, int before) const;

    QTemporaryDir m_stateDir;
    QProcess m_simulator;
    QByteArray m_image; // not a multiple of 8: the package pads it
    QByteArray m_packagedHost;
};

void TcpTransferTest::initTestCase()
{
    m_image = imageOf(3 * 1048576 + 5, 4);
    m_packagedHost = hostWithPackage(m_image);
    QVERIFY(!m_packagedHost.isEmpty());

    m_simulator.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_simulator.start(QStringLiteral(PRINTER_SIM), {"--config", TCP_PRINTERS, "--state-dir", m_stateDir.path()});
    QVERIFY(m_simulator.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_simulator.canReadLine() || m_simulator.state() != QProcess::Running, 20000);
    const QByteArray ready = m_simulator.readLine();
    QVERIFY2(ready.startsWith("printer-sim: ready"), ready.constData());
}

void TcpTransferTest::cleanupTestCase()
{
    m_simulator.terminate();
    m_simulator.waitForFinished();
}

QJsonArray TcpTransferTest::imagesOf(const QString& address) const
{
    const QByteArray json = readFile(m_stateDir.path() + "/state.json");
    for (const QJsonValue& printer : QJsonDocument::fromJson(json).object().value("printers").toArray()) {
        if (printer.toObject().value("address").toString() == address)
            return printer.toObject().value("images").toArray();
    }
    return {};
}

QJsonObject TcpTransferTest::newImageOf(const QString& address, int before) const
{
    // The printer records an image as it closes the connection, so the record
    // may come a moment after the sender has ended. Empty unless exactly one came.
    QJsonArray images;
    const bool arrived = QTest::qWaitFor(
        [&] {
            images = imagesOf(address);
            return images.size() > before;
        },
        10000);
    if (!arrived)
        return QJsonObject();
    return images.size() == before + 1 ? images.last().toObject() : QJsonObject();
}

void TcpTransferTest::deliversImage_data()
{
    QTest::addColumn<bool>("downloaded");
    QTest::addColumn<QString>("deviceArgument");
    QTest::newRow("embedded package, no device path") << false << "";
    QTest::newRow("embedded package, any third argument") << false << "usb:1-1:1.0#vid_6d1f&pid_3a05#if0";
    QTest::newRow("downloaded file") << true << "";
}

void TcpTransferTest::deliversImage()
{
    QFETCH(bool, downloaded);
    QFETCH(QString, deviceArgument);
    const QString address = downloaded ? "127.51.0.4" : "127.51.0.1";
    const QString serial = downloaded ? "SN-T004" : "SN-T001";

    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = downloaded ? app.addDownloadedFirmware("fw.bin", m_image) : QVariantMap();
    QVERIFY(downloaded ? !keys.isEmpty() : app.setHost(m_packagedHost));
    const int group = app.addPrinter(address, serial, keys);
    // Same serial number on another connection: no progress for that group.
    const int other = app.addPrinter("127.51.0.9", serial, keys);
    app.enableLogFile();
    const int before = imagesOf(address).size();

    QCOMPARE(app.run({address, serial, deviceArgument}), 0);

    const QJsonObject image = newImageOf(address, before);
    const QByteArray expected = downloaded ? m_image : paddedImage(m_image);
    QVERIFY(image.value("complete").toBool());
    QCOMPARE(image.value("length").toInt(), expected.size());
    QCOMPARE(image.value("sha256").toString(), sha256Of(expected));
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 100);
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(other)).toInt(), 0);
    const QString log = app.log();
    QVERIFY2(log.contains("Connected to server successfully!"), qPrintable(log));
    QVERIFY(log.contains("TCP transmit finished:"));
    // With nobody writing, a downloaded file is sent without a copy.
    if (downloaded)
        QVERIFY(log.contains("the firmware file is held against changes and sent as it stands"));
    QVERIFY(!log.contains("copied privately"));
}

void TcpTransferTest::earlyHangUpIsAFailure()
{
    // Far more than the socket buffers on both sides can hold.
    const QByteArray big = imageOf(32 * 1048576, 6);
    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = app.addDownloadedFirmware("big.bin", big);
    QVERIFY(!keys.isEmpty());
    const int group = app.addPrinter("127.51.0.2", "SN-T002", keys);
    app.enableLogFile();
    const int before = imagesOf("127.51.0.2").size();

    QCOMPARE(app.run({"127.51.0.2", "SN-T002", ""}), -2);

    const QJsonObject image = newImageOf("127.51.0.2", before);
    QVERIFY(!image.isEmpty());
    QVERIFY(!image.value("complete").toBool());
    QCOMPARE(image.value("length").toInt(), 65536);
    // A failed TCP transfer leaves the progress short of 100.
    QVERIFY(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt() < 100);
    QVERIFY2(!app.log().contains("TCP transmit finished:"), qPrintable(app.log()));
}

void TcpTransferTest::progressWhileTheSocketDrains()
{
    // More than the socket buffers hold, so the bytes leave at the printer's pace.
    const QByteArray image = imageOf(12 * 1048576, 7);
    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = app.addDownloadedFirmware("fw.bin", image);
    QVERIFY(!keys.isEmpty());
    const int group = app.addPrinter("127.51.0.3", "SN-T003", keys);
    const int before = imagesOf("127.51.0.3").size();

    // The slow printer takes a few seconds: reports come about once a second.
    const auto process = app.start({"127.51.0.3", "SN-T003", ""});
    const QList<int> seen = watchProgress(*process, app.iniPath(), group);
    QCOMPARE(exitCodeOf(*process), 0);
    QCOMPARE(seen.first(), 0);
    QCOMPARE(seen.last(), 100);
    QVERIFY2(seen.size() >= 3, qPrintable(QString::number(seen.size())));
    QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
    QCOMPARE(newImageOf("127.51.0.3", before).value("sha256").toString(), sha256Of(image));
}

void TcpTransferTest::endOfImageNeedsNoIdleWait()
{
    // This printer would end the image only after a minute without bytes:
    // the sender's half-close after the last byte ends it at once.
    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = app.addDownloadedFirmware("fw.bin", m_image);
    QVERIFY(!keys.isEmpty());
    const int group = app.addPrinter("127.51.0.5", "SN-T005", keys);
    app.enableLogFile();
    const int before = imagesOf("127.51.0.5").size();

    QCOMPARE(app.run({"127.51.0.5", "SN-T005", ""}, 20000), 0);

    const QJsonObject image = newImageOf("127.51.0.5", before);
    QVERIFY(image.value("complete").toBool());
    QCOMPARE(image.value("length").toInt(), m_image.size());
    QCOMPARE(image.value("sha256").toString(), sha256Of(m_image));
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 100);
    QVERIFY2(app.log().contains("TCP transmit finished:"), qPrintable(app.log()));
}

void TcpTransferTest::fileChangedWhileSendingLeavesTheImageIntact_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("openBeforeTheStart");
    const QList<QPair<const char*, const char*>> changes = {{"empty", "cut to nothing"},
                                                            {"half", "cut in half"},
                                                            {"append", "bytes appended"},
                                                            {"rewrite", "rewritten in place with other bytes"}};
    for (const auto& change : changes) {
        QTest::addRow("%s by a writer that comes during the send", change.second) << change.first << false;
        QTest::addRow("%s by a writer open since before the start", change.second) << change.first << true;
    }
}

void TcpTransferTest::fileChangedWhileSendingLeavesTheImageIntact()
{
    // A second download, a full disk or an admin may change the file while
    // it is sent: the printer still gets exactly the image that was checked.
    // A writer that comes during the send is let through once the image is
    // copied; one that had the file open already leaves it to be copied
    // before the send.
    QFETCH(QString, change);
    QFETCH(bool, openBeforeTheStart);
    const QByteArray image = imageOf(16 * 1048576, 9);
    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = app.addDownloadedFirmware("fw.bin", image);
    QVERIFY(!keys.isEmpty());
    const int group = app.addPrinter("127.120.0.3", "SN-T122", keys);
    app.enableLogFile();
    const int before = imagesOf("127.120.0.3").size();

    QFile file(app.path() + "/fw.bin");
    if (openBeforeTheStart)
        QVERIFY(file.open(QIODevice::ReadWrite));
    const auto process = app.start({"127.120.0.3", "SN-T122", ""});
    QTRY_VERIFY_WITH_TIMEOUT(app.log().contains("Connected to server successfully!"), 20000);
    if (change == "empty") {
        QVERIFY(file.resize(0));
    } else if (change == "half") {
        QVERIFY(file.resize(image.size() / 2));
    } else if (change == "append") {
        QVERIFY(file.isOpen() ? file.seek(file.size()) : file.open(QIODevice::Append));
        QCOMPARE(file.write("tampered"), qint64(8));
    } else {
        QVERIFY(file.isOpen() ? file.seek(0) : file.open(QIODevice::ReadWrite));
        QCOMPARE(file.write(imageOf(image.size(), 10)), qint64(image.size()));
    }
    file.close();

    QVERIFY(process->waitForFinished(60000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(exitCodeOf(*process), 0);
    const QJsonObject record = newImageOf("127.120.0.3", before);
    QVERIFY(record.value("complete").toBool());
    QCOMPARE(record.value("length").toInt(), image.size());
    QCOMPARE(record.value("sha256").toString(), sha256Of(image));
    QCOMPARE(app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt(), 100);
    const QString log = app.log();
    if (openBeforeTheStart)
        QVERIFY2(log.contains("the firmware file cannot be held against changes"), qPrintable(log));
    else
        QVERIFY2(log.contains("another process wants to change the firmware file: it is copied privately first"),
                 qPrintable(log));
}

void TcpTransferTest::printerThatStopsReadingEndsTheJob_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("size");
    // Small enough for the system's buffers to take all of it: every byte
    // leaves quillon, yet the printer acknowledges only part.
    QTest::newRow("image within the socket buffers") << "127.120.0.1"
                                                     << "SN-T120" << 1048576;
    QTest::newRow("image far larger than the socket buffers") << "127.120.0.2"
                                                              << "SN-T121" << 32 * 1048576;
}

void TcpTransferTest::printerThatStopsReadingEndsTheJob()
{
    QFETCH(QString, address);
    QFETCH(QString, serial);
    QFETCH(int, size);
    const QByteArray image = imageOf(size, 11);
    AppFolder app;
    QVERIFY(app.isValid());
    const QVariantMap keys = app.addDownloadedFirmware("fw.bin", image);
    QVERIFY(!keys.isEmpty());
    const int group = app.addPrinter(address, serial, keys);
    app.enableLogFile();
    // The bound on a send without progress comes from print.ini.
    app.setValue("PRINTNUM/SenderNoProgressSeconds", 2);

    QCOMPARE(app.run({address, serial, ""}, 30000), -2);

    const QString log = app.log();
    QVERIFY2(log.contains("TCP transmit stalled: no progress for 2000 ms"), qPrintable(log));
    QVERIFY(!log.contains("TCP transmit finished:"));
    // Progress follows what the printer acknowledged, never the bytes merely handed over.
    const int progress = app.value(QStringLiteral("PRINT_%1/ProgressBarPercent").arg(group)).toInt();
    QVERIFY2(progress < 100, qPrintable(QString::number(progress)));
    const QRegularExpressionMatch stalled =
        QRegularExpression("no progress for 2000 ms, (\\d+) of (\\d+) bytes acknowledged").match(log);
    QVERIFY(stalled.hasMatch());
    QCOMPARE(stalled.captured(2).toInt(), size);
    QVERIFY(stalled.captured(1).toInt() < size);
    QVERIFY(qAbs(progress - qRound(100.0 * stalled.captured(1).toDouble() / size)) <= 1);
    // The connection was reset: the printer never saw a clean end of a whole image.
    for (const QJsonValue& record : imagesOf(address))
        QVERIFY(!record.toObject().value("complete").toBool());
}

QTEST_GUILESS_MAIN(TcpTransferTest)
#include "tst_tcptransfer.moc"
