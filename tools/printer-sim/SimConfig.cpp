/*
 * Reads the simulator's JSON configuration into a list of PrinterConfig records and builds the
 * status bytes that each printer reports. parseConfig checks the top-level keys, then applies
 * "defaults" onto a base record, copies that base for each entry in "printers", and makes numbered
 * printers from each "generate" block. A private Parser carries the first error message found, so
 * every check stops at the first fault and names its place as a path such as
 * printers[2].faults[0]. Parser::finish runs last on each printer and fills the values that depend
 * on other keys. Only a fully valid file replaces config->printers.
 */
#include "SimConfig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <functional>

namespace psim {

// A function-local static, so the table is built once on first use and shared by
// snmpObjectFromText and any other caller.
const QVector<SnmpObjectInfo>& snmpObjects()
{
    static const QVector<SnmpObjectInfo> objects = {
        {SnmpObject::Description, "description", "1.3.6.1.2.1.25.3.2.1.3.1"},
        {SnmpObject::Serial, "serial", "1.3.6.1.4.1.57319.1.1.1.5"},
        {SnmpObject::Model, "model", "1.3.6.1.4.1.57319.1.1.1.10"},
        {SnmpObject::ExtraInfo, "extraInfo", "1.3.6.1.4.1.57319.1.1.2.6"},
        {SnmpObject::Version, "version", "1.3.6.1.4.1.57319.1.1.3.16.1"},
        {SnmpObject::Status, "status", "1.3.6.1.4.1.57319.1.1.3.16.2"},
    };
    return objects;
}

// Accepts either form, e.g. " Serial " (keys match case-insensitively after trimming) or the
// dotted OID with or without a leading dot; OIDs must match exactly.
bool snmpObjectFromText(const QString& text, SnmpObject* out)
{
    QString t = text.trimmed();
    if (t.startsWith(QLatin1Char('.')))
        t.remove(0, 1);
    for (const SnmpObjectInfo& info : snmpObjects()) {
        if (t.compare(QLatin1String(info.key), Qt::CaseInsensitive) == 0 || t == QLatin1String(info.oid)) {
            *out = info.object;
            return true;
        }
    }
    return false;
}

QByteArray defaultEngineId(const QHostAddress& address)
{
    QByteArray id = QByteArray::fromHex("8000DFE701");
    const quint32 a = address.toIPv4Address();
    id.append(char((a >> 24) & 0xFF));
    id.append(char((a >> 16) & 0xFF));
    id.append(char((a >> 8) & 0xFF));
    id.append(char(a & 0xFF));
    return id;
}

// The block starts as statusLength zero bytes, then the named fields, then the statusBytes
// overrides, then the readiness byte, so a later write wins. For example, a statusBytes entry at
// offset 55 is always replaced by readiness.
QByteArray PrinterConfig::statusBlock(bool afterRestart) const
{
    QByteArray block(statusLength, '\0');
    // Writes are dropped outside the block, so statusBytes offsets at or past statusLength are
    // silently ignored. Only the low 8 bits of a value are kept.
    auto put = [&block](int offset, int value) {
        if (offset >= 0 && offset < block.size())
            block[offset] = char(value & 0xFF);
    };
    put(0, engineState);
    put(2, consumable);
    put(3, consumableWarning);
    put(36, errorClass);
    for (auto it = statusBytes.cbegin(); it != statusBytes.cend(); ++it)
        put(it.key(), it.value());
    // A negative readinessAfterRestart means "same as readiness". finish() already fills it in,
    // but this keeps records that did not pass through finish() correct.
    int ready = readiness;
    if (afterRestart && readinessAfterRestart >= 0)
        ready = readinessAfterRestart;
    // statusLength is at least 56 after parsing, so this byte always fits in a parsed
    // configuration.
    put(55, ready);
    return block;
}

namespace {

// Increments the last dot-separated number: "1.0.0" becomes "1.0.1" and "2.9" becomes "2.10". If
// the last part is not a number, ".1" is appended instead, e.g. "1.0b" becomes "1.0b.1", and ""
// becomes ".1".
QString bumpVersion(const QString& version)
{
    QStringList parts = version.split(QLatin1Char('.'));
    bool ok = false;
    const qlonglong last = parts.isEmpty() ? 0 : parts.last().toLongLong(&ok);
    if (parts.isEmpty() || !ok)
        return version + QStringLiteral(".1");
    parts.last() = QString::number(last + 1);
    return parts.join(QLatin1Char('.'));
}

// Holds the validation helpers and the first error message. One instance is used for the whole
// file, so error keeps the earliest failure across all the printers and generate blocks.
class Parser
{
public:
    QString error;

    // Always returns false, so callers can write "return fail(...)". Later failures do not
    // overwrite the first message, which is the one closest to the real cause.
    bool fail(const QString& where, const QString& what)
    {
        if (error.isEmpty())
            error = where + QStringLiteral(": ") + what;
        return false;
    }

    bool getString(const QJsonValue& v, const QString& where, QString* out)
    {
        if (!v.isString())
            return fail(where, QStringLiteral("expected a text"));
        *out = v.toString();
        return true;
    }

    // Rejects fractions and out-of-range values. For example, 3.5 fails the whole-number test, and
    // 300 with a range of 0 to 255 fails the bound test. JSON numbers arrive as doubles, so this
    // checks isDouble.
    bool getInt(const QJsonValue& v, const QString& where, qint64 min, qint64 max, qint64* out)
    {
        if (!v.isDouble())
            return fail(where, QStringLiteral("expected a number"));
        const double d = v.toDouble();
        if (d != double(qint64(d)) || d < double(min) || d > double(max))
            return fail(where, QStringLiteral("expected a whole number from %1 to %2").arg(min).arg(max));
        *out = qint64(d);
        return true;
    }

    // Narrows the result to int. The caller's min and max are ints, so the cast cannot overflow.
    bool getInt(const QJsonValue& v, const QString& where, int min, int max, int* out)
    {
        qint64 x = 0;
        if (!getInt(v, where, qint64(min), qint64(max), &x))
            return false;
        *out = int(x);
        return true;
    }

    // Accepts only text that parses as an IPv4 address; IPv6 text is rejected here.
    bool getIpv4(const QJsonValue& v, const QString& where, QHostAddress* out)
    {
        QString s;
        if (!getString(v, where, &s))
            return false;
        QHostAddress a;
        if (!a.setAddress(s) || a.protocol() != QAbstractSocket::IPv4Protocol)
            return fail(where, QStringLiteral("not an IPv4 address: \"%1\"").arg(s));
        *out = a;
        return true;
    }

    // A fault is either a bare name that switches a mode on, or an object with exactly one fault
    // key and its parameters. The faults that need a value (noSuchName, closeAfterBytes,
    // stopReadingAfterBytes) are refused in text form. The bare "slowReader" form sets 32768 bytes
    // per second.
    bool parseFault(const QJsonValue& v, const QString& where, PrinterConfig* p)
    {
        if (v.isString()) {
            const QString name = v.toString();
            if (name == QLatin1String("silent"))
                p->silent = true;
            else if (name == QLatin1String("unsupportedModel"))
                p->unsupportedModel = true;
            else if (name == QLatin1String("longValue"))
                p->longValue = true;
            else if (name == QLatin1String("neverClose"))
                p->neverClose = true;
            else if (name == QLatin1String("slowReader"))
                p->slowReaderBytesPerSecond = 32768;
            else if (name == QLatin1String("oldVersionAfterRestart"))
                p->oldVersionAfterRestart = true;
            else if (name == QLatin1String("noSuchName") || name == QLatin1String("closeAfterBytes") ||
                     name == QLatin1String("stopReadingAfterBytes"))
                return fail(where, QStringLiteral("fault \"%1\" needs an object with its value, see README").arg(name));
            else
                return fail(where, QStringLiteral("unknown fault \"%1\"").arg(name));
            return true;
        }
        // Object forms are tried in a fixed order. An object holding two fault keys is matched by
        // the first one, and checkOnly then rejects the other as unexpected.
        if (!v.isObject())
            return fail(where, QStringLiteral("a fault is a text or an object"));
        const QJsonObject o = v.toObject();
        if (o.contains(QLatin1String("noSuchName"))) {
            const QJsonValue n = o.value(QLatin1String("noSuchName"));
            // Takes a single name or a list of names. Each name adds to the set, so duplicates
            // collapse.
            QJsonArray list = n.isArray() ? n.toArray() : QJsonArray{n};
            for (const QJsonValue& item : list) {
                SnmpObject obj;
                if (!item.isString() || !snmpObjectFromText(item.toString(), &obj))
                    return fail(where + QStringLiteral(".noSuchName"),
                                QStringLiteral("expected an object name (serial, model, version, status, "
                                               "description, extraInfo) or its OID"));
                p->noSuchName.insert(obj);
            }
            return checkOnly(o, where, {QStringLiteral("noSuchName")});
        }
        if (o.contains(QLatin1String("unsupportedModel"))) {
            p->unsupportedModel = true;
            const QJsonValue n = o.value(QLatin1String("unsupportedModel"));
            // A boolean value (true or false) only switches the fault on and keeps the default
            // model name; any other value must be the name to report.
            if (!n.isBool() && !getString(n, where + QStringLiteral(".unsupportedModel"), &p->unsupportedModelName))
                return false;
            return checkOnly(o, where, {QStringLiteral("unsupportedModel")});
        }
        if (o.contains(QLatin1String("longValue"))) {
            p->longValue = true;
            const QJsonValue n = o.value(QLatin1String("longValue"));
            if (!n.isBool()) {
                // A boolean keeps the default object (Status); otherwise the text must name an
                // object or its OID. "length" is optional, from 1 to 60000.
                if (!n.isString() || !snmpObjectFromText(n.toString(), &p->longValueObject))
                    return fail(where + QStringLiteral(".longValue"), QStringLiteral("expected an object name"));
            }
            if (o.contains(QLatin1String("length")) &&
                !getInt(o.value(QLatin1String("length")), where + QStringLiteral(".length"), 1, 60000,
                        &p->longValueLength))
                return false;
            return checkOnly(o, where, {QStringLiteral("longValue"), QStringLiteral("length")});
        }
        if (o.contains(QLatin1String("closeAfterBytes"))) {
            if (!getInt(o.value(QLatin1String("closeAfterBytes")), where + QStringLiteral(".closeAfterBytes"), 0,
                        Q_INT64_C(1) << 40, &p->closeAfterBytes))
                return false;
            return checkOnly(o, where, {QStringLiteral("closeAfterBytes")});
        }
        if (o.contains(QLatin1String("stopReadingAfterBytes"))) {
            if (!getInt(o.value(QLatin1String("stopReadingAfterBytes")),
                        where + QStringLiteral(".stopReadingAfterBytes"), 0, Q_INT64_C(1) << 40,
                        &p->stopReadingAfterBytes))
                return false;
            return checkOnly(o, where, {QStringLiteral("stopReadingAfterBytes")});
        }
        if (o.contains(QLatin1String("slowReader"))) {
            if (!getInt(o.value(QLatin1String("slowReader")), where + QStringLiteral(".slowReader"), 1, 1 << 30,
                        &p->slowReaderBytesPerSecond))
                return false;
            return checkOnly(o, where, {QStringLiteral("slowReader")});
        }
        // None of the known fault keys is present.
        return fail(where, QStringLiteral("unknown fault object"));
    }

    // Rejects any key outside the allowed list, e.g. {"noSuchName": "serial", "x": 1} fails on
    // "x".
    bool checkOnly(const QJsonObject& o, const QString& where, const QStringList& keys)
    {
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (!keys.contains(it.key()))
                return fail(where, QStringLiteral("unexpected key \"%1\" in this fault").arg(it.key()));
        }
        return true;
    }

    // Applies the keys of one printer object (or of "defaults") onto *p.
    bool applyPrinter(const QJsonObject& o, const QString& where, PrinterConfig* p, bool allowIdentity)
    {
        // Keys are applied in the order the JSON object gives them, and the first invalid one
        // stops the whole apply. allowIdentity is false for "defaults" and for a generate block's
        // "printer", because address, serial and engineId must differ for each printer.
        for (auto it = o.begin(); it != o.end(); ++it) {
            const QString key = it.key();
            const QJsonValue v = it.value();
            const QString w = where + QLatin1Char('.') + key;
            bool ok = true;
            if (key == QLatin1String("address") && allowIdentity) {
                ok = getIpv4(v, w, &p->address);
            } else if (key == QLatin1String("serial") && allowIdentity) {
                ok = getString(v, w, &p->serial);
            } else if (key == QLatin1String("engineId") && allowIdentity) {
                // Accepts forms such as "01:02:03:04:05" or "0x0102030405". QByteArray::fromHex
                // skips characters that are not hex digits, so comparing the re-encoded length
                // with the input catches odd lengths and stray characters.
                QString s;
                ok = getString(v, w, &s);
                if (ok) {
                    s.remove(QLatin1Char(':'));
                    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
                        s.remove(0, 2);
                    p->engineId = QByteArray::fromHex(s.toLatin1());
                    if (p->engineId.size() < 5 || p->engineId.size() > 32 || p->engineId.toHex().size() != s.size())
                        ok = fail(w, QStringLiteral("expected 5 to 32 bytes in hexadecimal"));
                }
            } else if (key == QLatin1String("model")) {
                ok = getString(v, w, &p->model);
            } else if (key == QLatin1String("version")) {
                ok = getString(v, w, &p->version);
            } else if (key == QLatin1String("newVersion")) {
                ok = getString(v, w, &p->newVersion);
            } else if (key == QLatin1String("description")) {
                ok = getString(v, w, &p->description);
            } else if (key == QLatin1String("extraInfo")) {
                ok = getString(v, w, &p->extraInfo);
                // Marks extraInfo as configured even when the text is empty. A parse failure here
                // ends the apply anyway.
                p->hasExtraInfo = true;
            } else if (key == QLatin1String("statusLength")) {
                // The lower bound of 56 keeps byte 55 (readiness) inside the block.
                ok = getInt(v, w, 56, 60000, &p->statusLength);
            } else if (key == QLatin1String("engineState")) {
                ok = getInt(v, w, 0, 255, &p->engineState);
            } else if (key == QLatin1String("consumable")) {
                ok = getInt(v, w, 0, 255, &p->consumable);
            } else if (key == QLatin1String("consumableWarning")) {
                ok = getInt(v, w, 0, 255, &p->consumableWarning);
            } else if (key == QLatin1String("errorClass")) {
                ok = getInt(v, w, 0, 255, &p->errorClass);
            } else if (key == QLatin1String("readiness")) {
                ok = getInt(v, w, 0, 255, &p->readiness);
            } else if (key == QLatin1String("readinessAfterRestart")) {
                ok = getInt(v, w, 0, 255, &p->readinessAfterRestart);
            } else if (key == QLatin1String("statusBytes")) {
                // Keys are decimal offsets from 0 to 59999, each mapped to a byte value from 0 to
                // 255. The entries are merged into any statusBytes taken from defaults, and a
                // repeated offset keeps the later value.
                if (!v.isObject()) {
                    ok = fail(w, QStringLiteral("expected an object of offset: value"));
                } else {
                    const QJsonObject bytes = v.toObject();
                    for (auto b = bytes.begin(); ok && b != bytes.end(); ++b) {
                        bool numOk = false;
                        // QString::toInt fails on non-numeric keys such as "a" and on fractions
                        // such as "1.5".
                        const int offset = b.key().toInt(&numOk);
                        if (!numOk || offset < 0 || offset >= 60000) {
                            ok = fail(w, QStringLiteral("\"%1\" is not a byte offset").arg(b.key()));
                            break;
                        }
                        int value = 0;
                        ok = getInt(b.value(), w + QLatin1Char('.') + b.key(), 0, 255, &value);
                        p->statusBytes.insert(offset, value);
                    }
                }
            } else if (key == QLatin1String("v1Community")) {
                ok = getString(v, w, &p->v1Community);
            } else if (key == QLatin1String("v2cCommunity")) {
                ok = getString(v, w, &p->v2cCommunity);
            } else if (key == QLatin1String("v3User")) {
                ok = getString(v, w, &p->v3User);
            } else if (key == QLatin1String("v3AuthPass")) {
                ok = getString(v, w, &p->v3AuthPass);
            } else if (key == QLatin1String("v3PrivPass")) {
                ok = getString(v, w, &p->v3PrivPass);
            } else if (key == QLatin1String("broadcast")) {
                // true becomes "auto" and false becomes "none". Text must be "auto", "none" or an
                // IPv4 address.
                if (v.isBool()) {
                    p->broadcast = v.toBool() ? QStringLiteral("auto") : QStringLiteral("none");
                } else {
                    ok = getString(v, w, &p->broadcast);
                    QHostAddress a;
                    if (ok && p->broadcast != QLatin1String("auto") && p->broadcast != QLatin1String("none") &&
                        (!a.setAddress(p->broadcast) || a.protocol() != QAbstractSocket::IPv4Protocol))
                        ok = fail(w, QStringLiteral("expected \"auto\", \"none\" or an IPv4 address"));
                }
            } else if (key == QLatin1String("restartSeconds")) {
                ok = getInt(v, w, 0, 86400, &p->restartSeconds);
            } else if (key == QLatin1String("imageIdleMs")) {
                ok = getInt(v, w, 10, 3600000, &p->imageIdleMs);
            } else if (key == QLatin1String("httpStatus")) {
                ok = getInt(v, w, 100, 599, &p->httpStatus);
            } else if (key == QLatin1String("httpBody")) {
                ok = getString(v, w, &p->httpBody);
            } else if (key == QLatin1String("faults")) {
                // A printer's list replaces the list given in "defaults".
                const PrinterConfig fresh;
                // Resets the fault switches to a fresh record's values before parsing the list, so
                // a printer's "faults", even an empty list, replaces the inherited list rather
                // than adding to it.
                p->silent = fresh.silent;
                p->noSuchName.clear();
                p->unsupportedModel = fresh.unsupportedModel;
                p->longValue = fresh.longValue;
                p->closeAfterBytes = fresh.closeAfterBytes;
                p->neverClose = fresh.neverClose;
                p->slowReaderBytesPerSecond = fresh.slowReaderBytesPerSecond;
                p->stopReadingAfterBytes = fresh.stopReadingAfterBytes;
                p->oldVersionAfterRestart = fresh.oldVersionAfterRestart;
                if (!v.isArray()) {
                    ok = fail(w, QStringLiteral("expected a list"));
                } else {
                    const QJsonArray faults = v.toArray();
                    for (int i = 0; ok && i < faults.size(); ++i)
                        ok = parseFault(faults.at(i), w + QStringLiteral("[%1]").arg(i), p);
                }
            } else if (!allowIdentity && (key == QLatin1String("address") || key == QLatin1String("serial") ||
                                          key == QLatin1String("engineId"))) {
                ok = fail(w, QStringLiteral("belongs to each printer, not to shared settings"));
            } else {
                ok = fail(w, QStringLiteral("unknown key"));
            }
            if (!ok)
                return false;
        }
        return true;
    }

    // Runs after all keys are applied. It checks the required identity and the SNMPv3 lengths,
    // then derives the values left empty from keys already set. It must run after applyPrinter,
    // because newVersion and description depend on the final version and model.
    bool finish(PrinterConfig* p, const QString& where)
    {
        if (p->address.isNull())
            return fail(where, QStringLiteral("\"address\" is missing"));
        if (p->serial.isEmpty())
            return fail(where, QStringLiteral("\"serial\" is missing or empty"));
        // Lengths are counted in UTF-8 bytes, not characters, so a phrase of 4 two-byte characters
        // passes.
        if (p->v3AuthPass.toUtf8().size() < 8 || p->v3PrivPass.toUtf8().size() < 8)
            return fail(where, QStringLiteral("SNMPv3 pass phrases need at least 8 bytes"));
        if (p->v3User.isEmpty() || p->v3User.toUtf8().size() > 32)
            return fail(where, QStringLiteral("the SNMPv3 user name needs 1 to 32 bytes"));
        if (p->newVersion.isEmpty())
            p->newVersion = bumpVersion(p->version);
        if (p->description.isEmpty())
            p->description = p->model + QStringLiteral(" Laser Printer");
        if (p->readinessAfterRestart < 0)
            p->readinessAfterRestart = p->readiness;
        // Derived from the final address, so each generated printer gets its own ID unless
        // defaults or the printer give one.
        if (p->engineId.isEmpty())
            p->engineId = defaultEngineId(p->address);
        return true;
    }
};

quint32 nextHostAddress(quint32 a)
{
    do {
        ++a;
    } while ((a & 0xFF) == 0 || (a & 0xFF) == 0xFF);
    return a;
}

} // namespace

// On failure, *error is set and config is left untouched. Printers listed explicitly come first in
// the result, then generated ones in block order.
bool parseConfig(const QByteArray& json, SimConfig* config, QString* error)
{
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &pe);
    if (doc.isNull()) {
        *error = QStringLiteral("not valid JSON at offset %1: %2").arg(pe.offset).arg(pe.errorString());
        return false;
    }
    if (!doc.isObject()) {
        *error = QStringLiteral("the file must hold one JSON object");
        return false;
    }
    const QJsonObject root = doc.object();
    Parser parser;
    // Keys starting with "comment" are allowed anywhere at the top level, so a file can carry
    // notes such as "comment1".
    for (auto it = root.begin(); it != root.end(); ++it) {
        const QString k = it.key();
        if (k != QLatin1String("defaults") && k != QLatin1String("printers") && k != QLatin1String("generate") &&
            !k.startsWith(QLatin1String("comment"))) {
            *error = QStringLiteral("unknown top-level key \"%1\"").arg(k);
            return false;
        }
    }

    // Every printer, listed or generated, starts as a copy of this record with "defaults" applied.
    PrinterConfig base;
    const QJsonValue defaults = root.value(QLatin1String("defaults"));
    // If defaults is not an object, the parser has no message yet, so a generic one is used.
    if (!defaults.isUndefined()) {
        if (!defaults.isObject() ||
            !parser.applyPrinter(defaults.toObject(), QStringLiteral("defaults"), &base, false)) {
            *error = parser.error.isEmpty() ? QStringLiteral("defaults: expected an object") : parser.error;
            return false;
        }
    }

    QList<PrinterConfig> printers;
    const QJsonValue list = root.value(QLatin1String("printers"));
    if (!list.isUndefined()) {
        if (!list.isArray()) {
            *error = QStringLiteral("printers: expected a list");
            return false;
        }
        const QJsonArray arr = list.toArray();
        for (int i = 0; i < arr.size(); ++i) {
            const QString where = QStringLiteral("printers[%1]").arg(i);
            if (!arr.at(i).isObject()) {
                *error = where + QStringLiteral(": expected an object");
                return false;
            }
            // Each printer copies the base, so its own keys, including "faults", override defaults
            // only for that printer.
            PrinterConfig p = base;
            if (!parser.applyPrinter(arr.at(i).toObject(), where, &p, true) || !parser.finish(&p, where)) {
                *error = parser.error;
                return false;
            }
            printers.append(p);
        }
    }

    QJsonValue gen = root.value(QLatin1String("generate"));
    if (!gen.isUndefined()) {
        // A single object is treated as a one-element list, so "generate" may be either form.
        const QJsonArray gens = gen.isArray() ? gen.toArray() : QJsonArray{gen};
        for (int g = 0; g < gens.size(); ++g) {
            const QString where = QStringLiteral("generate[%1]").arg(g);
            if (!gens.at(g).isObject()) {
                *error = where + QStringLiteral(": expected an object");
                return false;
            }
            const QJsonObject o = gens.at(g).toObject();
            QHostAddress first;
            int count = 0;
            QString prefix = QStringLiteral("SIM");
            int start = 1;
            int digits = 5;
            // A block's "printer" object is applied on top of defaults for this block only and may
            // not set identity keys.
            PrinterConfig genBase = base;
            bool ok = true;
            // The defaults (prefix SIM, start 1, digits 5) give serials SIM00001, SIM00002 and so
            // on. firstAddress and count have no defaults.
            for (auto it = o.begin(); ok && it != o.end(); ++it) {
                const QString w = where + QLatin1Char('.') + it.key();
                if (it.key() == QLatin1String("firstAddress"))
                    ok = parser.getIpv4(it.value(), w, &first);
                else if (it.key() == QLatin1String("count"))
                    ok = parser.getInt(it.value(), w, 1, 60000, &count);
                else if (it.key() == QLatin1String("serialPrefix"))
                    ok = parser.getString(it.value(), w, &prefix);
                else if (it.key() == QLatin1String("serialStart"))
                    ok = parser.getInt(it.value(), w, 0, 1 << 30, &start);
                else if (it.key() == QLatin1String("serialDigits"))
                    ok = parser.getInt(it.value(), w, 1, 12, &digits);
                else if (it.key() == QLatin1String("printer"))
                    ok = it.value().isObject() ? parser.applyPrinter(it.value().toObject(), w, &genBase, false)
                                               : parser.fail(w, QStringLiteral("expected an object"));
                else
                    ok = parser.fail(w, QStringLiteral("unknown key"));
            }
            // A null address or a count of 0 means the key was never given, because getInt already
            // rejects values below 1.
            if (ok && (first.isNull() || count <= 0))
                ok = parser.fail(where, QStringLiteral("needs \"firstAddress\" and \"count\""));
            if (!ok) {
                *error = parser.error;
                return false;
            }
            quint32 a = first.toIPv4Address();
            for (int i = 0; i < count; ++i) {
                PrinterConfig p = genBase;
                p.address = QHostAddress(a);
                // The number is zero-padded to the given width and never cut short. With digits 2
                // and start 99, the second serial is SIM100.
                p.serial = prefix + QStringLiteral("%1").arg(start + i, digits, 10, QLatin1Char('0'));
                if (!parser.finish(&p, where)) {
                    *error = parser.error;
                    return false;
                }
                printers.append(p);
                a = nextHostAddress(a);
            }
        }
    }

    if (printers.isEmpty()) {
        *error = QStringLiteral("no printer configured (give \"printers\" or \"generate\")");
        return false;
    }
    // Checks for duplicates across listed and generated printers together, so a generate range
    // overlapping a listed address is rejected.
    QSet<quint32> seen;
    for (const PrinterConfig& p : printers) {
        const quint32 a = p.address.toIPv4Address();
        if (seen.contains(a)) {
            *error = QStringLiteral("address %1 is given to two printers").arg(p.address.toString());
            return false;
        }
        seen.insert(a);
    }
    // Assigned only after every check passes, so a failed parse leaves any earlier configuration
    // in place.
    config->printers = printers;
    return true;
}

// Puts the path in front of the parser's message, giving "file: place: reason" on one line.
bool loadConfig(const QString& path, SimConfig* config, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, f.errorString());
        return false;
    }
    QString e;
    if (!parseConfig(f.readAll(), config, &e)) {
        *error = path + QStringLiteral(": ") + e;
        return false;
    }
    return true;
}

} // namespace psim
