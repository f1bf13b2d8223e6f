// An answer body of the upgrade service (it may come from anyone on the
// path) through both answer parsers.
#include "FuzzCheck.h"
#include "FuzzQuiet.h"

#include "ServiceAnswerParser.h"

#include <QJsonDocument>

namespace {
const QString kMark = QStringLiteral("\x01untouched");

GET_LATEST_VERSION_REPLY markedLatest()
{
    GET_LATEST_VERSION_REPLY record;
    record.requestKind = 7;
    record.success = true;
    record.code = -77;
    for (QString* field : {&record.sn, &record.msg, &record.name, &record.token, &record.size, &record.md5,
                           &record.latestVersion, &record.log, &record.title, &record.language, &record.releaseTime})
        *field = kMark;
    return record;
}

GET_LATEST_VERSION_URL_REPLY markedUrl()
{
    GET_LATEST_VERSION_URL_REPLY record;
    record.requestKind = 7;
    record.success = true;
    record.code = -77;
    for (QString* field : {&record.sn, &record.msg, &record.url, &record.size, &record.md5, &record.token})
        *field = kMark;
    return record;
}

bool sameLatest(const GET_LATEST_VERSION_REPLY& a, const GET_LATEST_VERSION_REPLY& b)
{
    return a.requestKind == b.requestKind && a.success == b.success && a.code == b.code && a.sn == b.sn &&
           a.msg == b.msg && a.name == b.name && a.token == b.token && a.size == b.size && a.md5 == b.md5 &&
           a.latestVersion == b.latestVersion && a.log == b.log && a.title == b.title && a.language == b.language &&
           a.releaseTime == b.releaseTime;
}

bool sameUrl(const GET_LATEST_VERSION_URL_REPLY& a, const GET_LATEST_VERSION_URL_REPLY& b)
{
    return a.requestKind == b.requestKind && a.success == b.success && a.code == b.code && a.sn == b.sn &&
           a.msg == b.msg && a.url == b.url && a.size == b.size && a.md5 == b.md5 && a.token == b.token;
}
} // namespace

// Qt 5.15's JSON parser leaks the first of two object values under the same
// key. The full allocation stack (slow unwinding) is what lets the leak
// checker tell that leak from one of ours.
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:QJsonDocument::fromJson\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size)
{
    using ServiceAnswerParser::Outcome;
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));

    GET_LATEST_VERSION_REPLY latest = markedLatest();
    const Outcome latestOutcome = ServiceAnswerParser::parseLatestVersion(body, latest);
    GET_LATEST_VERSION_URL_REPLY url = markedUrl();
    const Outcome urlOutcome = ServiceAnswerParser::parseDownloadUrl(body, url);
    FUZZ_CHECK(latestOutcome == urlOutcome);

    if (latestOutcome != Outcome::Usable) {
        // A body that is no JSON object leaves both records as they were.
        FUZZ_CHECK(sameLatest(latest, markedLatest()));
        FUZZ_CHECK(sameUrl(url, markedUrl()));
        return 0;
    }
    // Every field of the answer was set anew; the caller's own ones were not.
    FUZZ_CHECK(latest.requestKind == 7 && latest.sn == kMark && url.requestKind == 7 && url.sn == kMark);
    for (const QString* field :
         {&latest.msg, &latest.name, &latest.token, &latest.size, &latest.md5, &latest.latestVersion, &latest.log,
          &latest.title, &latest.language, &latest.releaseTime, &url.msg, &url.url, &url.size, &url.md5, &url.token})
        FUZZ_CHECK(*field != kMark);
    FUZZ_CHECK(latest.success == url.success && latest.code == url.code && latest.msg == url.msg);

    // The same document in another layout reads the same.
    const QByteArray compact = QJsonDocument::fromJson(body).toJson(QJsonDocument::Compact);
    GET_LATEST_VERSION_REPLY latestAgain = markedLatest();
    FUZZ_CHECK(ServiceAnswerParser::parseLatestVersion(compact, latestAgain) == Outcome::Usable);
    FUZZ_CHECK(sameLatest(latest, latestAgain));
    return 0;
}
