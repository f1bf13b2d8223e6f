#pragma once

#include <QString>

// Reports one printer's upgrade result to the upgrade service. Meant for a
// pool thread: it makes its own client on the calling thread and blocks
// until the service has answered or the reply time-out has passed.
namespace UpgradeResultReport {
// resultState 2 ("Latest version") reports 9000 "succeed", anything else
// 9001 "failed". Returns whether the service took the report.
bool send(const QString& token, int resultState);
} // namespace UpgradeResultReport
