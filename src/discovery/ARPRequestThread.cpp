#include "ARPRequestThread.h"

#include "AddressSearchState.h"
#include "Reachability.h"

#include <QDebug>
#include <QMutexLocker>
#include <QSemaphore>
#include <QSemaphoreReleaser>

namespace {
// Echoes run side by side, a bounded number at once, so that a search over
// many silent addresses costs about one echo time-out per batch.
QSemaphore& echoSlots()
{
    static QSemaphore echoes(AddressSearchLimits::ConcurrentEchoes);
    return echoes;
}
} // namespace

ARPRequestThread::ARPRequestThread(QObject* parent) : QThread(parent) {}

void ARPRequestThread::setTarget(const PRINTER_SNMP_INFO& target, int total)
{
    m_target = target;
    m_nTotal = total;
}

void ARPRequestThread::run()
{
    const QString address = m_target.strIPSpecified;
    Reachability::primeNeighbour(address);
    bool answered = false;
    {
        echoSlots().acquire();
        QSemaphoreReleaser release(echoSlots());
        answered = Reachability::echo(address, AddressSearchLimits::EchoTimeoutMs);
    }

    bool last = false;
    {
        QMutexLocker lock(&searchMutex);
        // Counted after the echo, so that the count reaching the total means
        // every echo of the search has ended.
        ++pingDoneCount;
        if (answered) {
            reachableTargets.append(m_target);
            qDebug() << address + " is connected.";
        } else {
            qDebug() << address + " non-connectable.";
        }
        last = pingDoneCount == m_nTotal;
    }
    if (last)
        emit arpRequestFinish();
}
