// A datagram from the network, as the broadcast search receives it, through
// the SNMP reply decoder.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"

#include "SnmpClass.h"

#include <QRegularExpression>

#include <memory>

namespace {
std::unique_ptr<SnmpClass> g_client;
const QRegularExpression g_dottedOid(QStringLiteral("^(\\.?[0-9]+)*$"));
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    g_client = std::make_unique<SnmpClass>();
    g_client->initSnmp();
    unsigned char request[512];
    int length = int(sizeof request);
    // A request built first gives the client its datagram session, as in the search.
    g_client->buildGetRequest(request, &length, 1, "public", "1.3.6.1.4.1.57319.1.1.1.5");
    FUZZ_CHECK(length > 0 && length < int(sizeof request));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (size > 65535)
        return 0; // larger than any datagram
    const QString untouched = QStringLiteral("untouched");
    QString community = untouched;
    QString oidText = untouched;
    QString valueText = untouched;
    FUZZ_CHECK(g_client->parseResponse(data, int(size), &community, &oidText, &valueText) == 0);
    if (oidText != untouched) {
        FUZZ_CHECK(g_dottedOid.match(oidText).hasMatch());
        FUZZ_CHECK(!valueText.contains(QChar(0)));
        FUZZ_CHECK(valueText.size() < int(size));
        FUZZ_CHECK(community.size() < int(size));
    } else {
        // No variable decoded (a reply may carry none): no value either.
        FUZZ_CHECK(valueText == untouched);
    }
    return 0;
}
