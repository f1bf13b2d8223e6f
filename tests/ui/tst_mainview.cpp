#include "AppConfig.h"
#include "ButtonHoverHandler.h"
#include "LineEditMenuBlocker.h"
#include "PackageWriter.h"
#include "SupportModel.h"
#include "UserLicenseDialog.h"
#include "mainView.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QWidget* findMask(QWidget* window)
{
    return window->findChild<QWidget*>("dimmingMask");
}
} // namespace

class TestMainView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void constructsWindowWithoutAgreementOnLaterRuns();
    void firstRunShowsAgreementOverDimmedWindow_data();
    void firstRunShowsAgreementOverDimmedWindow();
    void registrySlotsKeepCountInStep();
    void embeddedFirmwareVersionGoesToNewPrinters_data();
    void embeddedFirmwareVersionGoesToNewPrinters();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void resultCollectionFillsResultMap();
    void lineEditsShowNoContextMenu();
    void buttonsShowPointingHand();

private:
    void writeIni(const QByteArray& text);
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestMainView::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    AppConfig::instance().init(m_dir->path());
}

void TestMainView::writeIni(const QByteArray& text)
{
    QFile file(AppConfig::instance().iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

void TestMainView::constructsWindowWithoutAgreementOnLaterRuns()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n[PRINT_1]\nstrPrintSN=A\n[PRINT_2]\nstrPrintSN=B\n");
    mainView view;
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(50);
    QCOMPARE(view.size(), QSize(1000, 600));
    QCOMPARE(view.windowTitle(), QString("Tivora Printer Firmware Upgrade Tool"));
    QCOMPARE(view.printerCount(), 2);
    QVERIFY(!QApplication::activeModalWidget());
    QWidget* mask = findMask(&view);
    QVERIFY(mask);
    QVERIFY(!mask->isVisible());
    QVERIFY(mask->styleSheet().contains("rgba(0, 0, 0, 100)"));
}

void TestMainView::firstRunShowsAgreementOverDimmedWindow_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("agree");
    QTest::newRow("no print.ini, refuse") << QByteArray() << false;
    QTest::newRow("FirstTimeOpen=0, refuse") << QByteArray("[PRINTNUM]\nFirstTimeOpen=0\n") << false;
    QTest::newRow("no print.ini, agree") << QByteArray() << true;
}

void TestMainView::firstRunShowsAgreementOverDimmedWindow()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, agree);
    if (!ini.isEmpty())
        writeIni(ini);

    mainView view;
    bool dialogSeen = false;
    bool maskShown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, &view, [&] {
        auto* dialog = qobject_cast<UserLicenseDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        dialogSeen = true;
        maskShown = findMask(&view)->isVisible();
        if (agree) {
            dialog->on_checkBox_clicked(true);
            dialog->on_pushButton_next_clicked();
        } else {
            dialog->on_pushButton_close_clicked();
        }
    });
    poll.start(10);
    view.show();
    QTRY_VERIFY(dialogSeen);
    QVERIFY(maskShown);
    QTRY_VERIFY(!findMask(&view)->isVisible());
    QCOMPARE(view.isVisible(), agree);
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINTNUM/FirstTimeOpen").toInt(), agree ? 1 : 0);
}

void TestMainView::registrySlotsKeepCountInStep()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=0\n");
    mainView view;
    PRINT_INFORMATION snmp;
    snmp.strSnmpv1CommunityName = "public";
    view.receiveAddData("127.0.0.1", "10.0.0.7", "SN7", "TX8820QE", snmp);
    view.receiveAddData("127.0.0.1", "USB", "SN8", "TX8820QE", {});
    QCOMPARE(view.printerCount(), 2);
    QCOMPARE(view.registry().count(), 2);

    PRINT_INFORMATION status;
    status.strSNNumber = "sn7";
    status.iPrintStatus = 3;
    view.GetPrintStatus(status);
    view.set_UpgradeState_SLOT("SN8", "strUpgradeState", -7);
    view.AddUpgradeState("SN7", "2");
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINT_1/iPrintStatus").toInt(), 3);
    QCOMPARE(settings.value("PRINT_1/strUpgradeState").toInt(), 2);
    QCOMPARE(settings.value("PRINT_2/strUpgradeState").toInt(), 1);
}

void TestMainView::embeddedFirmwareVersionGoesToNewPrinters_data()
{
    QTest::addColumn<int>("vid");
    QTest::addColumn<bool>("embedded");
    QTest::addColumn<QString>("latestVersion");
    QTest::newRow("maker's package") << 0x6d1f << true << "3.1.4";
    QTest::newRow("foreign package") << 0x6d20 << false << "4";
    QTest::newRow("no package") << 0 << false << "4";
}

void TestMainView::embeddedFirmwareVersionGoesToNewPrinters()
{
    QFETCH(int, vid);
    QFETCH(bool, embedded);
    QFETCH(QString, latestVersion);
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=0\n");
    QByteArray host("a program that is not a package");
    if (vid != 0) {
        PackageModelRecord record;
        record.setNameBytes("TX8820QE");
        record.setVersionBytes("3.1.4");
        record.vid = vid;
        record.pid = 0x3a05;
        QList<PackageModelRecord> records{record};
        PackageWriter::setTableFields(records);
        host += PackageWriter::packageBytes(QByteArray(24, 'c'), records);
    }
    QFile hostFile(m_dir->path() + "/tivora");
    QVERIFY(hostFile.open(QIODevice::WriteOnly));
    hostFile.write(host);
    hostFile.close();

    mainView view;
    QCOMPARE(view.hasEmbeddedFirmware(), embedded);
    QCOMPARE(view.embeddedPayload(), embedded ? QByteArray(24, 'c') : QByteArray());
    QCOMPARE(AppConfig::instance().packageVersion, QString(embedded ? "3.1.4" : ""));
    QVERIFY(SupportModel::instance().isFilled());
    view.receiveAddData("127.0.0.1", "USB", "SN-E", "TX8820QE", {});
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINT_1/latestVersion").toString(), latestVersion);
}

void TestMainView::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("remaining");
    QTest::newRow("confirmed") << true << 1;
    QTest::newRow("cancelled") << false << 2;
}

void TestMainView::deleteAsksFirst()
{
    QFETCH(bool, confirm);
    QFETCH(int, remaining);
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n[PRINT_1]\nstrPrintSN=A\n[PRINT_2]\nstrPrintSN=B\n");
    mainView view;
    view.show();
    view.setTickedSerialNumbers({"A"});
    bool maskShown = false;
    QTimer::singleShot(0, &view, [&] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        maskShown = findMask(&view)->isVisible();
        QTest::keyClick(box, confirm ? Qt::Key_Return : Qt::Key_Escape);
    });
    view.on_pbDeleted_clicked();
    QVERIFY(maskShown);
    QVERIFY(!findMask(&view)->isVisible());
    QCOMPARE(view.printerCount(), remaining);
    QCOMPARE(view.tickedSerialNumbers().isEmpty(), confirm);
    QSettings settings(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("PRINTNUM/count").toInt(), remaining);
    QCOMPARE(settings.value("PRINT_1/strPrintSN").toString(), QString(confirm ? "B" : "A"));
}

void TestMainView::resultCollectionFillsResultMap()
{
    writeIni("[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n[PRINT_1]\nstrPrintSN=A\nlatestVersion=2.0\n"
             "[PRINT_2]\nstrPrintSN=B\nlatestVersion=2.0\n");
    mainView view;
    PRINT_INFORMATION a;
    a.strSNNumber = "A";
    a.strPrintVersion = "2.0.0";
    PRINT_INFORMATION b;
    b.strSNNumber = "B";
    b.strPrintVersion = "1.0";
    PRINT_INFORMATION busy = b;
    busy.iCanUpgrade = 4;
    view.GetPrintStatusForUpgrade(busy);
    QVERIFY(view.upgradeResults().isEmpty());
    view.GetPrintStatusForUpgrade(a);
    view.GetPrintStatusForUpgrade(b);
    QCOMPARE(view.upgradeResults().value("A"), true);
    QCOMPARE(view.upgradeResults().value("B", true), false);
}

void TestMainView::lineEditsShowNoContextMenu()
{
    QLineEdit edit;
    QPushButton button;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1));
    QVERIFY(LineEditMenuBlocker::instance()->eventFilter(&edit, &event));
    QVERIFY(!LineEditMenuBlocker::instance()->eventFilter(&button, &event));
    QEvent other(QEvent::KeyPress);
    QVERIFY(!LineEditMenuBlocker::instance()->eventFilter(&edit, &other));
}

void TestMainView::buttonsShowPointingHand()
{
    QPushButton button;
    QEvent enter(QEvent::HoverEnter);
    QVERIFY(!ButtonHoverHandler::instance()->eventFilter(&button, &enter));
    QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    QEvent leave(QEvent::HoverLeave);
    QVERIFY(!ButtonHoverHandler::instance()->eventFilter(&button, &leave));
    QCOMPARE(button.cursor().shape(), Qt::ArrowCursor);
}

QTEST_MAIN(TestMainView)
#include "tst_mainview.moc"
