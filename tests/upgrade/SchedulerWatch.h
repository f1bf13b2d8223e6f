#pragma once

#include "PrinterRegistry.h"
#include "UpgradeScheduler.h"

#include <QMap>
#include <QObject>
#include <QString>

// Follows one batch of a scheduler: each sender's exit code, written to the
// registry as the upgrade batch does, and the end of the batch.
class SchedulerWatch
{
public:
    SchedulerWatch(UpgradeScheduler& scheduler, PrinterRegistry& registry)
    {
        QObject::connect(&scheduler, &UpgradeScheduler::senderFinished, &m_context,
                         [this, &registry](const QString& sn, const QString& key, int code) {
                             codes.insert(sn, code);
                             registry.set_UpgradeState_SLOT(sn, key, code);
                         });
        QObject::connect(&scheduler, &UpgradeScheduler::batchFinished, &m_context, [this] { finished = true; });
    }

    QMap<QString, int> codes;
    bool finished = false;

private:
    // Ends the connections with the watch.
    QObject m_context;
};
