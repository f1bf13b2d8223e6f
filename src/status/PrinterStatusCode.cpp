/*
 * Turns printer status bytes into one status code and gives codes a display name. Every mapper
 * goes through lookup, which scans a short list of byte-to-code rules and falls back to
 * UnknownError (-1). byteAt reads missing bytes as 0, so a short reply takes the rules' zero
 * branch. The status block mappers try the engine state in byte 0 first, then the error class in
 * byte 36 with its detail byte, then a warning byte, then byte 3. The name table is indexed by
 * code, so its order fixes what each code means.
 */
#include "PrinterStatusCode.h"

#include <QCoreApplication>

#include <initializer_list>
#include <utility>

namespace PrinterStatusCode {
namespace {
using Rule = std::pair<int, int>; // byte value → code

quint8 byteAt(const QByteArray& reply, int offset)
{
    // Example: reading offset 36 of a 10-byte reply gives 0, which matches no error class in the
    // switch.
    return offset < reply.size() ? quint8(reply.at(offset)) : 0;
}

// The code of the first rule whose value matches, else -1.
int lookup(quint8 value, std::initializer_list<Rule> rules)
{
    // Rules are tried in order, so the first match wins if a value appears twice.
    for (const Rule& rule : rules) {
        if (rule.first == value)
            return rule.second;
    }
    return UnknownError;
}

int engineState(quint8 value, int cancelling)
{
    // Engine states 0 to 4 give codes 4, 3, 5, 2 and 6. State 134 gives the caller's cancelling
    // code: 24 from mapEngineState and family B, 29 from family A.
    return lookup(value, {{0, 4}, {1, 3}, {2, 5}, {3, 2}, {4, 6}, {134, cancelling}});
}
} // namespace

QString statusName(int code)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction. Translation happens at lookup time
    // below, so the table itself stays in the source language.
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("PrinterStatus", "No USB connection"),
        QT_TRANSLATE_NOOP("PrinterStatus", "No network"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Ready"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Sleep"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Initializing"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Warming Up"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Printing"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Crit (int) err"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Front cover open"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Rear cover open"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Cartridge not installed"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Cartridge mismatched"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Out of toner"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Automatic feeder tray is out of paper"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Manual feeder tray is out of paper"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Feed Failed"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Feed Jam"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Middle Jam"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Exit Jam"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Duplex unit jam"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Printing paper size mismatch error"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Paper Unmatched"),
        QT_TRANSLATE_NOOP("PrinterStatus", "No drum"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Out of drum"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Cancelling"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Duplex printing paper size mismatch error"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Drum Units Mismat."),
        QT_TRANSLATE_NOOP("PrinterStatus", "Low toner in cartridge"),
        QT_TRANSLATE_NOOP("PrinterStatus", "life of the drum unit will come to an end"),
        QT_TRANSLATE_NOOP("PrinterStatus", "Toner remainder of toner cartridge is low and life of the drum unit will "
                                           "come to an end"),
    };
    if (code == UnknownError)
        return QCoreApplication::translate("PrinterStatus", "Unknown error");
    // The table holds 30 names, so code 30 or higher, or any negative other than -1, returns a
    // null QString.
    if (code < 0 || code >= int(sizeof names / sizeof names[0]))
        return QString();
    return QCoreApplication::translate("PrinterStatus", names[code]);
}

int mapEngineState(quint8 engineState)
{
    // SNMP supplies only byte 0, so only the engine-state rules apply here.
    return PrinterStatusCode::engineState(engineState, 24);
}

int mapStatusReplyA(const QByteArray& r)
{
    // A known engine state ends the search. Only an unknown one, for example byte 0 = 7, goes on
    // to the error class in byte 36.
    int code = engineState(byteAt(r, 0), 29);
    if (code != UnknownError)
        return code;
    // Byte 36 names the error class, and each class reads its own detail byte. A detail that
    // matches no rule leaves code at -1 and falls through to the checks after the switch.
    switch (byteAt(r, 36)) {
    case 0xFE:
        return 7;
    case 0xFD:
        code = lookup(byteAt(r, 41), {{1, 8}, {2, 9}});
        break;
    case 0xFB:
        code = lookup(byteAt(r, 42), {{1, 10}, {2, 11}, {3, 12}});
        // When the cartridge detail matches nothing, the drum detail in byte 47 is read under the
        // same class.
        if (code == UnknownError)
            code = lookup(byteAt(r, 47), {{1, 24}, {2, 31}, {3, 25}});
        break;
    case 0xF7:
        code = lookup(byteAt(r, 43), {{2, 13}, {1, 14}, {4, 15}, {8, 16}});
        break;
    case 0xEF:
        code = lookup(byteAt(r, 44), {{1, 17}, {2, 18}, {3, 19}, {4, 20}, {5, 21}});
        break;
    case 0xDF:
        // Detail 2 names no condition: the rule ends in "unknown" on purpose.
        if (byteAt(r, 45) == 1)
            return 22;
        if (byteAt(r, 45) == 2)
            return UnknownError;
        break;
    case 0xBF:
        code = lookup(byteAt(r, 46), {{1, 23}});
        break;
    case 0x7F:
        code = lookup(byteAt(r, 52), {{4, 26}, {8, 27}});
        break;
    default:
        break;
    }
    if (code != UnknownError)
        return code;
    // With no error code, byte 53 = 1 gives code 28 before byte 3 is read.
    if (byteAt(r, 53) == 1)
        return 28;
    // Last resort: byte 3 values 1 to 3 give 32 to 34; anything else gives -1.
    return lookup(byteAt(r, 3), {{1, 32}, {2, 33}, {3, 34}});
}

int mapStatusReplyB(const QByteArray& r)
{
    // Family B follows A's order but has no 0x7F class and no byte-53 check, and its detail codes
    // sit lower. State 134 gives 24 here.
    int code = engineState(byteAt(r, 0), 24);
    if (code != UnknownError)
        return code;
    switch (byteAt(r, 36)) {
    case 0xFE:
        return 7;
    case 0xFD:
        code = lookup(byteAt(r, 41), {{1, 8}, {2, 9}});
        break;
    case 0xFB:
        code = lookup(byteAt(r, 42), {{1, 10}, {2, 11}, {3, 12}});
        if (code == UnknownError)
            code = lookup(byteAt(r, 47), {{1, 22}, {2, 26}, {3, 23}});
        break;
    case 0xF7:
        code = lookup(byteAt(r, 43), {{1, 13}, {2, 14}});
        break;
    case 0xEF:
        code = lookup(byteAt(r, 44), {{1, 15}, {2, 16}, {3, 17}, {4, 18}, {5, 19}});
        break;
    case 0xDF:
        if (byteAt(r, 45) == 1)
            return 20;
        if (byteAt(r, 45) == 2)
            return UnknownError;
        break;
    case 0xBF:
        code = lookup(byteAt(r, 46), {{1, 21}});
        break;
    default:
        break;
    }
    if (code != UnknownError)
        return code;
    // Byte 3 values 1 to 3 give 27 to 29 here.
    return lookup(byteAt(r, 3), {{1, 27}, {2, 28}, {3, 29}});
}
} // namespace PrinterStatusCode
