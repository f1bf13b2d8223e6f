/*
 * Turns a response body into a record in two steps: parseObject decides whether the body is a JSON
 * object, and only then are the common members and the data members copied. On a usable answer
 * each field the parser fills is assigned, with empty text, 0 or false for absent members, so none
 * of them keeps an earlier answer's value. requestKind and sn are left for the caller to set.
 */
#include "ServiceAnswerParser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace {
// Missing members and members that are not strings read as empty text.
QString text(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString() : QString();
}

ServiceAnswerParser::Outcome parseObject(const QByteArray& body, QJsonObject& object)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    // A parse error or a null document counts as NotJson, and object is then left untouched.
    if (error.error != QJsonParseError::NoError || document.isNull())
        return ServiceAnswerParser::Outcome::NotJson;
    if (document.isArray())
        return ServiceAnswerParser::Outcome::JsonArray;
    object = document.object();
    return ServiceAnswerParser::Outcome::Usable;
}
// The members every answer has; returns its "data" object.
template <typename Record> QJsonObject readCommon(const QJsonObject& object, Record& record)
{
    // toBool and toInt give false and 0 for absent or mistyped members, so a body whose "code" is
    // missing or is the string "200" reads as code 0.
    record.success = object.value("success").toBool();
    record.code = object.value("code").toInt();
    record.msg = text(object, "msg");
    return object.value("data").toObject();
}
} // namespace

namespace ServiceAnswerParser {

Outcome parseLatestVersion(const QByteArray& body, GET_LATEST_VERSION_REPLY& record)
{
    QJsonObject object;
    const Outcome outcome = parseObject(body, object);
    if (outcome != Outcome::Usable)
        return outcome;
    const QJsonObject data = readCommon(object, record);
    // An absent languageLog yields an empty object, so log, title and language become empty text.
    const QJsonObject languageLog = data.value("languageLog").toObject();
    record.name = text(data, "name");
    record.token = text(data, "token");
    record.size = text(data, "size");
    record.md5 = text(data, "md5");
    record.latestVersion = text(data, "latestVersion");
    record.releaseTime = text(data, "releaseTime");
    record.log = text(languageLog, "log");
    record.title = text(languageLog, "title");
    record.language = text(languageLog, "language");
    return outcome;
}

Outcome parseDownloadUrl(const QByteArray& body, GET_LATEST_VERSION_URL_REPLY& record)
{
    QJsonObject object;
    const Outcome outcome = parseObject(body, object);
    if (outcome != Outcome::Usable)
        return outcome;
    const QJsonObject data = readCommon(object, record);
    record.url = text(data, "url");
    record.size = text(data, "size");
    record.md5 = text(data, "md5");
    record.token = text(data, "token");
    return outcome;
}

} // namespace ServiceAnswerParser
