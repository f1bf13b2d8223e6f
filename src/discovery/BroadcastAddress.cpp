/*
 * Derives a broadcast address from an interface address and its netmask by setting the address's
 * low host bits, counted from the netmask's trailing zero bits.
 */
#include "BroadcastAddress.h"

#include <QStringList>

namespace {
// Zero bits from bit 0 upwards until the first one bit, at most 8.
int trailingZeroBits(int value)
{
    // Example: 252 gives 2 and 0 gives 8, because the loop stops at the eighth bit.
    int count = 0;
    while (count < 8 && !(value & (1 << count)))
        ++count;
    return count;
}
} // namespace

QString BroadcastAddress::compute(const QString& address, const QString& netmask, bool* ok)
{
    if (ok)
        *ok = false;
    // An empty part, as in "255..0", does not parse as a number, so the whole result is empty
    // text.
    const QStringList maskParts = netmask.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    int hostBits = 0;
    for (int i = maskParts.size() - 1; i >= 0; --i) {
        if (maskParts[i] == QLatin1String("255"))
            continue;
        bool isNumber = false;
        const int value = maskParts[i].toInt(&isNumber, 10);
        if (!isNumber)
            return QString();
        hostBits += trailingZeroBits(value & 0xFF);
    }

    QStringList parts = address.split(QLatin1Char('.'));
    for (int i = parts.size() - 1; i >= 0; --i) {
        bool isNumber = false;
        int value = parts[i].toInt(&isNumber, 10);
        if (!isNumber)
            return QString();
        int bit = 0;
        do {
            value |= 1 << bit;
            ++bit;
            --hostBits;
        } while (hostBits > 0 && bit < 8);
        parts[i] = QString::number(value & 0xFF);
        if (hostBits <= 0)
            break;
    }
    if (ok)
        *ok = true;
    return parts.join(QLatin1Char('.'));
}
