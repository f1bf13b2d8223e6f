// A host executable of arbitrary bytes through the package locator, the model
// records, the supported-model table and the payload cipher.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"

#include "PackageCipher.h"
#include "PackageFormat.h"
#include "PackageLocator.h"
#include "SupportModel.h"

#include <QByteArray>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* bytes, size_t size)
{
    using namespace PackageFormat;
    const char* data = reinterpret_cast<const char*>(bytes);
    const qint64 length = qint64(size);

    qint64 released = 0;
    // Every range handed to the callback must lie inside the input, and together they cannot
    // exceed its length.
    const PackageLocation location = locatePackage(data, length, PackageReader::Tivora, [&](qint64 from, qint64 to) {
        FUZZ_CHECK(0 <= from && from <= to && to <= length);
        released += to - from;
    });
    FUZZ_CHECK(released <= length);
    // Both readers position the same way.
    const PackageLocation quillonView = locatePackage(data, length, PackageReader::Quillon);
    FUZZ_CHECK(quillonView.positioned == location.positioned && quillonView.embedded == location.embedded &&
               quillonView.endPos == location.endPos && quillonView.payloadStart == location.payloadStart);

    // A positioned package has its end marker inside the input, its head marker just before the
    // payload start and room for at least one model record between them.
    if (location.positioned) {
        FUZZ_CHECK(location.endPos + kEndMarkerSize <= length);
        FUZZ_CHECK(location.payloadStart >= kHeadMarkerSize);
        FUZZ_CHECK(location.endPos - location.payloadStart >= kRecordSize);
        FUZZ_CHECK(QByteArray::fromRawData(data + location.endPos, kEndMarkerSize) == endMarker());
        FUZZ_CHECK(QByteArray::fromRawData(data + location.payloadStart - kHeadMarkerSize, kHeadMarkerSize) ==
                   headMarker());
    } else {
        // Nothing can be embedded where nothing was positioned.
        FUZZ_CHECK(!location.embedded);
    }

    const QList<qint64> offsets = location.recordOffsets();
    // Without an embedded package there are no records and no payload, and this input ends here.
    if (!location.embedded) {
        FUZZ_CHECK(offsets.isEmpty() && location.payloadLength() == 0);
        return 0;
    }
    FUZZ_CHECK(vidCarriesVendor(location.lastRecord.vid));
    FUZZ_CHECK(location.payloadLength() >= 0);
    FUZZ_CHECK(location.payloadOffset() + location.payloadLength() <= location.endPos);
    // A negative model count allows no offsets.
    FUZZ_CHECK(offsets.size() <= qMax(0, location.modelCount));
    for (const qint64 offset : offsets)
        FUZZ_CHECK(offset >= location.payloadStart && offset + kRecordSize <= location.endPos);

    const QList<PackageModelRecord> records = packageModelRecords(data, length, location);
    FUZZ_CHECK(records.size() == offsets.size());
    // The first record read must be the one the locator returned as its last record.
    if (!records.isEmpty())
        FUZZ_CHECK(records.first() == location.lastRecord);

    SupportModel table;
    // Each added model must then be found by the pattern built from its own vid and pid.
    for (const PackageModelRecord& record : records)
        table.addModel(record);
    FUZZ_CHECK(table.modelCount() == records.size());
    for (const SupportedModelInfo& model : table.models())
        FUZZ_CHECK(table.isSupported(1, SupportModel::devicePathPattern(model.vid, model.pid)));

    const QByteArray payload = QByteArray::fromRawData(data + location.payloadOffset(), int(location.payloadLength()));
    QByteArray image;
    // Decrypting any payload must succeed and keep its length.
    FUZZ_CHECK(PackageCipher::decryptPayload(payload, keyText(), &image) == PackageCipher::kOk);
    FUZZ_CHECK(image.size() == payload.size());
    // Whole blocks go back to the same ciphertext; a partial block stays zero.
    QByteArray again;
    // size / 8 * 8 rounds down to whole blocks: a 21-byte image gives 16 bytes, compared with the
    // first 16 bytes of the payload.
    FUZZ_CHECK(PackageCipher::encryptPayload(image.left(image.size() / 8 * 8), keyText(), &again) ==
               PackageCipher::kOk);
    FUZZ_CHECK(again == payload.left(payload.size() / 8 * 8));
    return 0;
}
