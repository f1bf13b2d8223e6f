/*
 * Orders version strings part by part after splitting them at dots. Digit-only parts are compared
 * by value, and other parts sort above them.
 */
#include "VersionCompare.h"

#include <QStringList>

namespace {
bool isDecimal(const QString& part)
{
    if (part.isEmpty())
        return false;
    for (const QChar c : part) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Digit strings of any length, compared without converting to a machine integer.
int compareDecimal(QString a, QString b)
{
    // Leading zeros go but one digit stays, so "007" becomes "7" and "000" becomes "0". After that
    // the longer string is larger, so "10" against "9" gives 1.
    while (a.size() > 1 && a.startsWith('0'))
        a.remove(0, 1);
    while (b.size() > 1 && b.startsWith('0'))
        b.remove(0, 1);
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

int comparePart(const QString& a, const QString& b)
{
    const bool aNumeric = isDecimal(a);
    const bool bNumeric = isDecimal(b);
    if (aNumeric && bNumeric)
        return compareDecimal(a, b);
    if (aNumeric != bNumeric)
        return aNumeric ? -1 : 1;
    return a.compare(b, Qt::CaseInsensitive);
}
} // namespace

int compareVersion(const QString& a, const QString& b)
{
    // SkipEmptyParts makes "1..2" equal to "1.2". A missing part reads as "0", so "1.2" equals
    // "1.2.0" but sorts below "1.2.a".
    const QStringList left = a.split('.', Qt::SkipEmptyParts);
    const QStringList right = b.split('.', Qt::SkipEmptyParts);
    const int parts = qMax(left.size(), right.size());
    for (int i = 0; i < parts; ++i) {
        const int result = comparePart(left.value(i, "0"), right.value(i, "0"));
        if (result != 0)
            return result < 0 ? -1 : 1;
    }
    return 0;
}
