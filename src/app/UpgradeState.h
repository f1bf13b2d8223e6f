#pragma once

#include <QString>

// Codes kept in "strUpgradeState" of a printer group.
namespace UpgradeState {
enum Code
{
    Upgradable = 0,
    UpgradeFailed = 1,
    LatestVersion = 2,
    CannotUpgrade = 3,
    NotDetected = 4,
    FirmwareSent = 5,
};

// Translated display text; codes outside 0..5 read "Unknown status".
QString displayText(int code);

// Display text back to a code: the texts of 0..4, anything else gives 4.
int codeForText(const QString& text);
} // namespace UpgradeState
