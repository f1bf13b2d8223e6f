/*
 * Maps upgrade-state codes to translated display texts and back again.
 */
#include "UpgradeState.h"

#include <QCoreApplication>

namespace {
const char* const kContext = "UpgradeState";
const char* const kTexts[] = {
    QT_TRANSLATE_NOOP("UpgradeState", "Upgradable"),     QT_TRANSLATE_NOOP("UpgradeState", "Upgrade failed"),
    QT_TRANSLATE_NOOP("UpgradeState", "Latest version"), QT_TRANSLATE_NOOP("UpgradeState", "Failed to upgrade"),
    QT_TRANSLATE_NOOP("UpgradeState", "Not detected"),   QT_TRANSLATE_NOOP("UpgradeState", "Waiting for restart"),
};
const char* const kUnknown = QT_TRANSLATE_NOOP("UpgradeState", "Unknown status");
} // namespace

QString UpgradeState::displayText(int code)
{
    if (code < Upgradable || code > FirmwareSent)
        return QCoreApplication::translate(kContext, kUnknown);
    // Codes 0 to 5 index kTexts in enum order; 7 or -1 give "Unknown status" instead.
    return QCoreApplication::translate(kContext, kTexts[code]);
}

int UpgradeState::codeForText(const QString& text)
{
    // Only codes 0 to 4 are matched, against texts in the current language, so "Waiting for
    // restart" comes back as 4.
    for (int code = Upgradable; code <= NotDetected; ++code) {
        if (text == displayText(code))
            return code;
    }
    return NotDetected;
}
