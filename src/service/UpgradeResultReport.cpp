/*
 * Sends one upgrade outcome to the service. An empty token fails at once with no request;
 * otherwise a fresh client reports code 9000 or 9001.
 */
#include "UpgradeResultReport.h"

#include "PostRequestFW.h"

#include <QDebug>

namespace UpgradeResultReport {

bool send(const QString& token, int resultState)
{
    qDebug() << "sendUpgradeResult" << resultState;
    if (token.isEmpty()) {
        qDebug() << "token is empty";
        return false;
    }
    PostRequestFW client;
    // Only state 2 counts as success. For example, 0 and 3 both report 9001 "failed".
    if (resultState == 2)
        return client.reportUpgradeProgress(token, 9000, "succeed");
    return client.reportUpgradeProgress(token, 9001, "failed");
}

} // namespace UpgradeResultReport
