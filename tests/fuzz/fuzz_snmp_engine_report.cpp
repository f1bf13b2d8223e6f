// A datagram from the network, as SNMPv3 engine discovery receives it,
// through its own report decoder.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"

#include "SnmpEngineProbe.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    if (size > 65535)
        return 0; // larger than any datagram
    const QByteArray datagram(reinterpret_cast<const char*>(data), int(size));
    const std::optional<SnmpEngineProbe::Report> report = SnmpEngineProbe::parseReport(datagram);
    if (report) {
        // An engine ID is 1 to 32 bytes and taken from the datagram itself.
        FUZZ_CHECK(!report->engineId.isEmpty() && report->engineId.size() <= 32);
        FUZZ_CHECK(datagram.contains(report->engineId));
    }
    return 0;
}
