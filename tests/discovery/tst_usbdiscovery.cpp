#include "DiscoveryTestSupport.h"
#include "SearchPrinterThread.h"
#include "UsbSimTestMain.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtTest>

namespace {
QStringList& logLines()
{
    static QStringList lines;
    return lines;
}
QMutex& logMutex()
{
    static QMutex mutex;
    return mutex;
}
void captureLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&logMutex());
    logLines().append(message);
}
} // namespace

// USB discovery against printers emulated by usb-printer-sim.
class TestUsbDiscovery : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { qInstallMessageHandler(captureLog); }
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    // Without a supported model nothing is reported, and the run ends after the count line.
    void noSupportedPrinter()
    {
        QList<PRINT_INFORMATION> found = search();
        QVERIFY(found.isEmpty());
        QMutexLocker lock(&logMutex());
        QVERIFY(std::any_of(logLines().cbegin(), logLines().cend(),
                            [](const QString& line) { return line.startsWith("listPrinterDevice.count() : "); }));
        QCOMPARE(logLines().last(), QString("SearchPrinterThread exit"));
    }

    // Supported printers with a serial number are reported, in order, as
    // "USB"; fax and port interfaces, other models and printers without a
    // serial number are not. The IPP interface is switched first.
    void reportsSupportedPrinters()
    {
        addSimulatedPrinterModel();

        const QList<PRINT_INFORMATION> found = search();
        QStringList serials;
        for (const PRINT_INFORMATION& info : found) {
            serials.append(info.strSNNumber);
            QCOMPARE(info.strPrintConnect, QString("USB"));
            QCOMPARE(info.strPrintModel, QString("TX8820QE"));
        }
        // The switched IPP interface is a printer interface of the same
        // printer: it may be reported twice, which the search view ignores.
        serials.removeDuplicates();
        QCOMPARE(serials, QStringList({"SN-U001", "SN-U002", "SN-U003"}));
        QCOMPARE(found.first().strPrintVersion, QString("1.0.0"));
        QMutexLocker lock(&logMutex());
        QVERIFY(logLines().contains("start switch Ipp Port"));
    }

private:
    static QList<PRINT_INFORMATION> search()
    {
        {
            QMutexLocker lock(&logMutex());
            logLines().clear();
        }
        SearchPrinterThread worker;
        QList<PRINT_INFORMATION> found;
        QObject::connect(
            &worker, &SearchPrinterThread::SigFindPrinter, &worker,
            [&found](PRINT_INFORMATION& info) { found.append(info); }, Qt::DirectConnection);
        worker.setSearchTargets(true, nullptr, 0);
        worker.start();
        worker.wait(20000);
        return found;
    }
};

USBSIM_TEST_MAIN(TestUsbDiscovery, USBSIM_CONFIG)
#include "tst_usbdiscovery.moc"
