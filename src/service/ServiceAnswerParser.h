#pragma once

#include "ServiceRecords.h"

#include <QByteArray>

// Reads the upgrade service's JSON answers into the records. Pure: no
// network, no logging, no state, so any bytes can be fed to it.
namespace ServiceAnswerParser {
enum class Outcome
{
    Usable,    // a JSON object: every field of the record was set anew
    JsonArray, // a JSON array: the record is untouched
    NotJson    // anything else: the record is untouched
};

Outcome parseLatestVersion(const QByteArray& body, GET_LATEST_VERSION_REPLY& record);
Outcome parseDownloadUrl(const QByteArray& body, GET_LATEST_VERSION_URL_REPLY& record);
} // namespace ServiceAnswerParser
