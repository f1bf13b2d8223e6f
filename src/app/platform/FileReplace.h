#pragma once

#include <QString>

// Moves `from` over `to` in one step: a reader sees the old or the new file,
// never a mix, and the new contents are on the disk before the move. Both
// must be on the same volume.
bool replaceFile(const QString& from, const QString& to);
