// The search view's USB search against the printers of usb-printer-sim: the
// test starts itself again under the simulator.

#include "DiscoveryTestSupport.h"
#include "PrintSearchDialog.h"
#include "PrinterRegistry.h"
#include "SearchViewTestSupport.h"
#include "UsbSimTestMain.h"

#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace SearchViewTest;

class TestSearchViewUsb : public QObject
{
    Q_OBJECT
private slots:
    // Each supported printer is listed once, also the one whose switched IPP
    // interface reports it a second time; the ticked ones are added as USB
    // printers.
    void listsEachPrinterOnceAndAdds()
    {
        addSimulatedPrinterModel();
        QTemporaryDir dir;
        const QString ini = dir.filePath("print.ini");
        // Writes a printer count of 0 into a fresh ini. The temporary QSettings is destroyed at
        // the end of the statement, which writes it to disk before PrinterRegistry reads the file.
        QSettings(ini, QSettings::IniFormat).setValue("PRINTNUM/count", 0);
        PrinterRegistry registry(ini);

        SearchConfigView view(nullptr, ini);
        // Forwards each added printer to the registry without its first argument. With the view as
        // context, the connection ends when the view does.
        connect(&view, &SearchConfigView::sendAddData, &view,
                [&registry](QString, QString connection, QString sn, QString model, PRINT_INFORMATION info) {
                    registry.receiveAddData(connection, sn, model, info);
                });
        view.show();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* usb = control<QRadioButton>(&view, "radioButton_USB");
        // Space toggles the radio button the way a keyboard user would.
        QTest::keyClick(usb, Qt::Key_Space);
        QVERIFY(usb->isChecked());
        QVERIFY(!control<QWidget>(&view, "checkBox_Snmpv1")->isEnabled());
        QTest::keyClick(&view, Qt::Key_Return);
        auto* dialog = view.findChild<PrintSearchDialog*>();
        QVERIFY(dialog && dialog->isVisible());
        // The dialog stays open while the search runs, and the test allows up to 30 seconds for it
        // to close.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 30000);

        QStringList serials;
        for (QCheckBox* box : view.findChildren<QCheckBox*>()) {
            // The accessible names look like "Select SN-U001", and mid(7) drops the 7 characters
            // of "Select " to leave "SN-U001".
            if (accessibleName(box).startsWith("Select SN"))
                serials.append(accessibleName(box).mid(7));
        }
        // The order of the boxes is not fixed, so the serials are sorted before comparing.
        serials.sort();
        QCOMPARE(serials, QStringList({"SN-U001", "SN-U002", "SN-U003"}));
        for (const PRINT_INFORMATION& record : view.foundRecords())
            QCOMPARE(record.strPrintConnect, QString("USB"));

        // The test ticks two of the three printers and leaves SN-U002 out.
        QTest::keyClick(rowCheckBox(&view, "SN-U001"), Qt::Key_Space);
        QTest::keyClick(rowCheckBox(&view, "SN-U003"), Qt::Key_Space);
        QTest::mouseClick(control<QPushButton>(&view, "pushButtonAddAll"), Qt::LeftButton);
        QTRY_VERIFY(!view.isVisible());
        QSettings result(ini, QSettings::IniFormat);
        // Only the two ticked printers are saved. The order of PRINT_1 and PRINT_2 is not fixed,
        // so their serials are sorted before comparing.
        QCOMPARE(result.value("PRINTNUM/count").toInt(), 2);
        QStringList added{result.value("PRINT_1/strPrintSN").toString(), result.value("PRINT_2/strPrintSN").toString()};
        added.sort();
        QCOMPARE(added, QStringList({"SN-U001", "SN-U003"}));
        QCOMPARE(result.value("PRINT_1/strPrintConnect").toString(), QString("USB"));
        QCOMPARE(result.value("PRINT_2/strPrintModel").toString(), QString("TX8820QE"));
    }
};

int main(int argc, char** argv)
{
    // This must come before the QApplication is created and before the tests run, because it works
    // on the raw arguments.
    UsbSim::relaunchUnderSimulator(argc, argv, USBSIM_CONFIG);
    QApplication app(argc, argv);
    TestSearchViewUsb tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_searchviewusb.moc"
