// print.ini text of any shape (hand-edited, damaged, cut off) through the
// printer registry: reading the count, adding, updating and removing a printer.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"

#include "PrinterRegistry.h"
#include "RegistryFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {
const int kRegistryLimit = 1000; // printers print.ini may hold
const QString kSerial = QStringLiteral("FUZZ-SN-0001");
std::unique_ptr<QTemporaryDir> g_folder;

QString storedSerial(const QString& iniPath, int group)
{
    return RegistryFile::open(iniPath)->value(PrinterRegistry::groupName(group) + "/strPrintSN").toString();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    // Every registry write syncs the file to disk; in memory that costs nothing.
    const QString memoryFolder = QStringLiteral("/dev/shm");
    g_folder = QFileInfo(memoryFolder).isWritable()
                   ? std::make_unique<QTemporaryDir>(memoryFolder + QStringLiteral("/tivora-fuzz-XXXXXX"))
                   : std::make_unique<QTemporaryDir>();
    FUZZ_CHECK(g_folder->isValid());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (size > 64 * 1024)
        return 0;
    const QString iniPath = g_folder->filePath(QStringLiteral("print.ini"));
    {
        QFile file(iniPath);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(reinterpret_cast<const char*>(data), qint64(size)) == qint64(size));
    }

    PrinterRegistry registry(iniPath);
    FUZZ_CHECK(registry.count() >= 0 && registry.count() <= kRegistryLimit);

    PRINT_INFORMATION snmp;
    snmp.iSnmpv2_Enable = 1;
    snmp.strSnmpv2CommunityName = QStringLiteral("public");
    const int group = registry.receiveAddData(QStringLiteral("192.0.2.20"), kSerial, QStringLiteral("FZ-100"), snmp);
    FUZZ_CHECK(group >= 0 && group <= kRegistryLimit + 1);
    if (group > 0) {
        FUZZ_CHECK(storedSerial(iniPath, group) == kSerial);
        FUZZ_CHECK(registry.reloadCount() >= group || group > kRegistryLimit);

        PRINT_INFORMATION status;
        status.strPrintConnect = QStringLiteral("192.0.2.20");
        status.strSNNumber = kSerial;
        status.strPrintVersion = QStringLiteral("1.2.3.4");
        status.iPrintStatus = 2;
        status.iPrintConsumales = 40;
        registry.applyStatusRecords({status});
        FUZZ_CHECK(storedSerial(iniPath, group) == kSerial);

        // A write may be refused (a file the settings layer reads as damaged), but never silently.
        bool refused = false;
        registry.setWriteRefusedHandler([&refused](const QString& message) { refused = !message.isEmpty(); });
        const int kept = registry.removePrinters({kSerial});
        FUZZ_CHECK(kept >= 0 && kept <= kRegistryLimit);
        if (refused) {
            QFile::remove(iniPath);
            return 0;
        }
        // A kept group without a single readable key is not written back, so the count may end lower.
        const int counted = registry.reloadCount();
        FUZZ_CHECK(counted <= kept);
        for (int m = 1; m <= counted; ++m)
            FUZZ_CHECK(storedSerial(iniPath, m) != kSerial);
    }
    QFile::remove(iniPath);
    return 0;
}
