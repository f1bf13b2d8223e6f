// A stream of SNMP answers (address, object, value bytes) as status polling
// receives them, into printer records and status codes.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"

#include "PrinterStatusCode.h"
#include "SnmpStatusAssembler.h"
#include "SupportModel.h"

#include <QSet>

namespace {
const QStringList g_addresses = {QStringLiteral("192.0.2.10"), QStringLiteral("192.0.2.11"),
                                 QStringLiteral("192.0.2.12"), QStringLiteral("192.0.2.99")};
const QStringList g_polled = g_addresses.mid(0, 3);
const QStringList g_serials = {QStringLiteral("SN-A"), QStringLiteral("SN-B"), QStringLiteral("SN-C")};
const QSet<int> g_engineCodes = {PrinterStatusCode::UnknownError, 2, 3, 4, 5, 6, 24};
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    // The models a record may carry.
    for (const char* name : {"FZ-100", "FZ-200 Series"}) {
        PackageModelRecord record;
        record.setNameBytes(name);
        record.modelType = 1;
        SupportModel::instance().addModel(record);
    }
    return 0;
}

// Input: answers of [address index][object index][value length][value bytes].
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    QStringList oids = SnmpStatusAssembler::oids();
    oids.append(QStringLiteral("1.3.6.1.2.1.1.1.0")); // an object nobody asked for
    SnmpStatusAssembler assembler;
    assembler.setPolled(g_polled, g_serials);

    size_t at = 0;
    while (at + 3 <= size) {
        const QString address = g_addresses.at(data[at] % g_addresses.size());
        const QString oid = oids.at(data[at + 1] % oids.size());
        const size_t length = qMin<size_t>(data[at + 2] * 4u, size - at - 3);
        const QByteArray value(reinterpret_cast<const char*>(data + at + 3), int(length));
        at += 3 + length;

        const std::optional<PRINT_INFORMATION> record = assembler.takeAnswer(address, oid, value);
        FUZZ_CHECK(assembler.recordsUnderAssembly() <= g_polled.size());
        if (!record)
            continue;
        // Only whole records of polled printers come out.
        FUZZ_CHECK(record->strPrintConnect == address && g_polled.contains(address));
        FUZZ_CHECK(g_serials.contains(record->strSNNumber));
        FUZZ_CHECK(!record->strPrintVersion.isEmpty() && !record->strPrintVersion.contains(QChar(0)));
        FUZZ_CHECK(SupportModel::instance().isSupported(0, record->strPrintModel));
        FUZZ_CHECK(g_engineCodes.contains(record->iPrintStatus));
        FUZZ_CHECK(record->iPrintConsumales >= 0 && record->iPrintConsumales <= 255);
        FUZZ_CHECK(record->iCanUpgrade >= 0 && record->iCanUpgrade <= 255);
        FUZZ_CHECK(!PrinterStatusCode::statusName(record->iPrintStatus).isEmpty());
    }
    return 0;
}
