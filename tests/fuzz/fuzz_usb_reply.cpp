// A USB printer's identity and status replies, through the status worker's
// requests and the USB helper's identity reading.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"
#include "FuzzUsbBackend.h"

#include "PrinterHelper.h"
#include "PrinterStatusCode.h"
#include "PrinterStatusThread.h"
#include "SupportModel.h"

#include <QSet>

#include <memory>

namespace {
const char* const g_models[] = {"FZ-A100", "FZ-B200", "FZ-C300"}; // model types 1, 2 and 3
std::unique_ptr<PrinterStatusThread> g_worker;

void checkText(const QString& text)
{
    FUZZ_CHECK(text.size() <= 256 && !text.contains(QChar(0)));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    for (int type = 1; type <= 3; ++type) {
        PackageModelRecord record;
        record.setNameBytes(g_models[type - 1]);
        record.modelType = type;
        SupportModel::instance().addModel(record);
    }
    g_worker = std::make_unique<PrinterStatusThread>();
    return 0;
}

// Input: [model selector][reply bytes].
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (size < 1)
        return 0;
    const int type = data[0] % 3 + 1;
    const QByteArray reply(reinterpret_cast<const char*>(data + 1), int(qMin<size_t>(size - 1, 4096)));
    FuzzUsbBackend::instance().setReply(reply);
    const QString path = FuzzUsbBackend::devicePath();

    PRINT_INFORMATION record;
    record.strPrintModel = QString::fromLatin1(g_models[type - 1]);
    FUZZ_CHECK(g_worker->requestFingerPrintStatusFromUSB(record, path) == 0);
    const int statusCode = record.iPrintStatus;
    // The code space of both mappings (mapping A names some codes the status table has no row for).
    FUZZ_CHECK(statusCode >= PrinterStatusCode::UnknownError && statusCode <= 34);
    FUZZ_CHECK(record.iCanUpgrade >= 0 && record.iCanUpgrade <= 255);
    // The status block's own mapping agrees with what the worker stored.
    const int direct =
        type == 2 ? PrinterStatusCode::mapStatusReplyB(reply) : PrinterStatusCode::mapStatusReplyA(reply);
    // The rules read bytes 0 to 53: a shorter reply leaves the status unknown.
    FUZZ_CHECK(statusCode == (reply.size() >= 54 ? direct : PrinterStatusCode::UnknownError));
    // Bytes the printer did not send are not read as zeros.
    if (reply.size() <= 2)
        FUZZ_CHECK(record.iPrintConsumales == -1);
    else
        FUZZ_CHECK(record.iPrintConsumales == quint8(reply.at(2)));
    if (type == 1 && reply.size() <= 55)
        FUZZ_CHECK(record.iCanUpgrade == 0);

    FUZZ_CHECK(g_worker->requestFingerPrintStaticStatusFromUSB(record, path) == 0);
    checkText(record.strPrintVersion);
    checkText(record.strSNNumber);

    PrinterHelper helper;
    QString version;
    QString serial;
    FUZZ_CHECK(helper.readIdentity(path, &version, &serial));
    checkText(version);
    checkText(serial);
    // Both readers take the same texts from the same reply.
    FUZZ_CHECK(version == record.strPrintVersion && serial == record.strSNNumber);
    return 0;
}
