/*
 * A worker thread asks an upgrade service, through PostRequestFW, for the latest firmware of each
 * listed printer found in print.ini. For each printer that is offered an update, it then asks for
 * a download address. The client's signals are direct-connected, and the code relies on their
 * handlers running inside checkLatestVersion and requestDownloadUrl, as the values compared around
 * those calls show. Answers are written into the matching print.ini groups. The download map and
 * the counts live under m_mutex, so other threads can read them through downloadList,
 * downloadEntries and runCounts. setPrinterSNList must be called before the thread starts.
 */
#include "CheckFWFromSeverThread.h"

#include "AppConfig.h"
#include "PostRequestFW.h"
#include "PrinterRegistry.h"
#include "RegistryFile.h"

#include <QDebug>
#include <QJsonObject>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QUrl>

namespace {
// Gives the settings key of a field in printer group number, counted from 1.
QString groupKey(int number, const char* key)
{
    return PrinterRegistry::groupName(number) + QLatin1Char('/') + QLatin1String(key);
}

// Whether a group other than `self` still names this firmware file.
bool nameUsedElsewhere(const QSettings& ini, int count, int self, const QString& name)
{
    for (int m = 1; m <= count; ++m) {
        if (m != self && ini.value(groupKey(m, "LatestFWName")).toString() == name)
            return true;
    }
    return false;
}

struct Printer
{
    QString sn;
    QString version;
};
} // namespace

CheckFWFromSeverThread::CheckFWFromSeverThread(QObject* parent) : QThread(parent)
{
    registerServiceMetaTypes();
}

CheckFWFromSeverThread::~CheckFWFromSeverThread()
{
    // Cancelling first keeps wait from blocking on a request that is still waiting on the network.
    setStop(true);
    wait();
}

void CheckFWFromSeverThread::setPrinterSNList(const QStringList& serialNumbers)
{
    m_serialNumbers = serialNumbers;
    m_expectedAnswers = serialNumbers.size();
}

void CheckFWFromSeverThread::setStop(bool stop)
{
    // The release store pairs with the acquire loads in run, so a stop set from another thread is
    // seen between printers.
    m_stop.storeRelease(stop ? 1 : 0);
    if (!stop)
        return;
    // m_client is created and destroyed under this lock in the worker thread, so it cannot be
    // freed while the request is being cancelled.
    QMutexLocker lock(&m_mutex);
    if (m_client)
        m_client->cancelRequests(); // queued into the worker's thread
}

QMap<QString, QString> CheckFWFromSeverThread::downloadList() const
{
    QMutexLocker lock(&m_mutex);
    QMap<QString, QString> list;
    for (const DownloadEntry& entry : m_downloads)
        list.insert(entry.fileName, entry.url);
    return list;
}

QList<CheckFWFromSeverThread::DownloadEntry> CheckFWFromSeverThread::downloadEntries() const
{
    QMutexLocker lock(&m_mutex);
    return m_downloads.values();
}

CheckFWFromSeverThread::RunCounts CheckFWFromSeverThread::runCounts() const
{
    QMutexLocker lock(&m_mutex);
    return m_counts;
}

QString CheckFWFromSeverThread::firmwareFileName(const QString& md5)
{
    // Only exactly 32 hex digits are accepted. Capitals are lowered, so both cases give the same
    // file name. Anything else gives an empty name, which storeAnswers treats as no file.
    static const QRegularExpression hex32("^[0-9A-Fa-f]{32}$");
    if (!hex32.match(md5).hasMatch())
        return QString();
    return QString("LatestFW%1.acl").arg(md5.toLower());
}

void CheckFWFromSeverThread::run()
{
    qDebug() << "Check FW id :" << quintptr(QThread::currentThreadId());
    m_iniPath = AppConfig::instance().iniPath();
    m_answers = 0;
    m_lastCode = 0;
    {
        QMutexLocker lock(&m_mutex);
        m_client.reset(new PostRequestFW);
        m_counts = RunCounts();
        // Duplicates in the list are counted once.
        m_counts.listed = QSet<QString>(m_serialNumbers.begin(), m_serialNumbers.end()).size();
        m_answered.clear();
    }
    // A stop requested before this client existed is applied now.
    if (m_stop.loadAcquire())
        m_client->cancelRequests();
    connect(m_client.get(), &PostRequestFW::GET_LATEST_VERSION_FINISHED, this,
            &CheckFWFromSeverThread::onRequestNewFWFinished, Qt::DirectConnection);
    connect(m_client.get(), &PostRequestFW::GET_LATEST_VERSION_URL_FINISHED, this,
            &CheckFWFromSeverThread::onRequestNewFWUrlFinished, Qt::DirectConnection);
    connect(m_client.get(), &PostRequestFW::notSupportsSsl, this, &CheckFWFromSeverThread::notSupportsSsl,
            Qt::DirectConnection);

    if (!RegistryFile::exists(m_iniPath)) {
        qDebug() << "CheckFWFromSeverThread: print.ini missing" << m_iniPath;
        emit CHECK_FW_FINISHED(finishRun(false));
        return;
    }

    // Who to ask, read once: each listed serial number once, in group order.
    QVector<Printer> printers;
    {
        const auto ini = RegistryFile::open(m_iniPath);
        const int count = RegistryFile::printerCount(*ini);
        QSet<QString> seen;
        // The same serial number in two groups is asked once, with the version of the first group.
        for (int m = 1; m <= count; ++m) {
            const QString sn = ini->value(groupKey(m, "strPrintSN")).toString();
            if (!m_serialNumbers.contains(sn) || seen.contains(sn))
                continue;
            seen.insert(sn);
            printers.append({sn, ini->value(groupKey(m, "strPrintVersion")).toString()});
        }
    }

    int unreachableInRow = 0;
    for (const Printer& printer : printers) {
        if (m_stop.loadAcquire())
            break;
        // After kUnreachableLimit unreachable answers in a row, the remaining printers are left
        // unasked, and the run is marked as having found the service unreachable.
        if (unreachableInRow >= kUnreachableLimit) {
            qDebug() << "CheckFWFromSeverThread: upgrade service unreachable, remaining printers not asked";
            QMutexLocker lock(&m_mutex);
            m_counts.serviceUnreachable = true;
            break;
        }
        m_client->setPrinterInfo(QJsonObject{{"sn", printer.sn}, {"version", printer.version}});
        const int answersBefore = m_answers;
        m_client->checkLatestVersion();
        // Each reply increments m_answers, so an unchanged count means no reply came back for this
        // printer.
        if (m_answers == answersBefore)
            continue; // not sent (no version) or cancelled
        {
            QMutexLocker lock(&m_mutex);
            ++m_counts.asked;
        }
        // Any reply that reached the service resets the run of unreachable answers.
        unreachableInRow = m_client->lastRequestUnreachable() ? unreachableInRow + 1 : 0;
    }
    // Stays true only when nothing was stopped and every listed serial number got a final answer,
    // either from a refused check or from an address reply.
    bool everyPrinterAnswered = !m_stop.loadAcquire();
    for (const QString& sn : qAsConst(m_serialNumbers))
        everyPrinterAnswered = everyPrinterAnswered && m_answered.contains(sn);
    emit CHECK_FW_FINISHED(finishRun(everyPrinterAnswered));
}

int CheckFWFromSeverThread::finishRun(bool everyPrinterAnswered)
{
    QMutexLocker lock(&m_mutex);
    // Worked example: with 5 listed, 2 offered, 1 not offered and 1 failed, 1 printer is counted
    // as not asked.
    m_counts.notAsked = m_counts.listed - m_counts.offered - m_counts.notOffered - m_counts.failed;
    m_client.reset();
    // A run in which any printer went unanswered reports 0 rather than the last service code.
    const int code = everyPrinterAnswered ? m_lastCode : 0;
    qDebug() << "CheckFWFromSeverThread finished:" << code << "asked" << m_counts.asked << "offered" << m_counts.offered
             << "not offered" << m_counts.notOffered << "failed" << m_counts.failed << "not asked" << m_counts.notAsked;
    return code;
}

void CheckFWFromSeverThread::onRequestNewFWFinished(GET_LATEST_VERSION_REPLY reply)
{
    ++m_answers;
    // Replies of any other kind are counted above but otherwise ignored.
    if (reply.requestKind != PostRequestFW::CheckRequest)
        return;
    m_lastCode = reply.code;
    if (reply.code != 200) {
        const bool written = RegistryFile::update(m_iniPath, [&reply](QSettings& ini) {
            bool changed = false;
            const int count = RegistryFile::printerCount(ini);
            for (int m = 1; m <= count; ++m) {
                if (ini.value(groupKey(m, "strPrintSN")).toString() != reply.sn)
                    continue;
                // Without an offer, the latest version is set to the installed one, so print.ini
                // shows nothing newer.
                ini.setValue(groupKey(m, "latestVersion"), ini.value(groupKey(m, "strPrintVersion")));
                changed = true;
            }
            return changed;
        });
        if (!written)
            qDebug() << "CheckFWFromSeverThread: answer for" << reply.sn << "not stored in print.ini";
        QMutexLocker lock(&m_mutex);
        m_answered.insert(reply.sn);
        // A code of 0 means no usable answer and counts as failed. Any other code is the service
        // declining, and its code and message are kept.
        if (reply.code == 0) {
            ++m_counts.failed;
        } else {
            ++m_counts.notOffered;
            m_counts.lastServiceCode = reply.code;
            m_counts.lastServiceMessage = reply.msg;
        }
        return;
    }
    // storeAnswers names a firmware file only for an MD5 on this list.
    if (!m_md5List.contains(reply.md5))
        m_md5List.append(reply.md5);
    // Stored together with the download address: one rewrite of print.ini
    // per printer instead of two.
    m_pendingCheck.reset(new GET_LATEST_VERSION_REPLY(reply));
    m_client->requestDownloadUrl(reply);
    // onRequestNewFWUrlFinished takes m_pendingCheck when it runs. If the pointer is still set
    // here, no address reply arrived.
    if (m_pendingCheck) {
        // The address request was cancelled: keep what the check said.
        storeAnswers(*m_pendingCheck, nullptr);
        m_pendingCheck.reset();
    }
}

void CheckFWFromSeverThread::onRequestNewFWUrlFinished(GET_LATEST_VERSION_URL_REPLY reply)
{
    m_lastCode = reply.code;
    // Taking ownership means the pending check is stored by one handler only.
    std::unique_ptr<GET_LATEST_VERSION_REPLY> check(m_pendingCheck.release());
    GET_LATEST_VERSION_REPLY fallback;
    fallback.sn = reply.sn;
    const GET_LATEST_VERSION_REPLY& checked = check ? *check : fallback;
    bool usable = reply.code == 200 && reply.requestKind == PostRequestFW::DownloadUrlRequest;
    // Only https addresses are kept. A refused address also sets m_lastCode to 0, so the run does
    // not report it as a success.
    if (usable && QUrl(reply.url).scheme() != QLatin1String("https")) {
        qDebug() << "CheckFWFromSeverThread: download URL refused, not https:" << reply.url;
        m_lastCode = 0;
        usable = false;
    }
    // Nothing is written when there was neither a pending check nor a usable address.
    if (check || usable)
        storeAnswers(checked, usable ? &reply : nullptr);
    QMutexLocker lock(&m_mutex);
    m_answered.insert(reply.sn);
    if (usable)
        ++m_counts.offered;
    else
        ++m_counts.failed;
}

void CheckFWFromSeverThread::storeAnswers(const GET_LATEST_VERSION_REPLY& check,
                                          const GET_LATEST_VERSION_URL_REPLY* address)
{
    // Check fields are written only when the check itself returned 200.
    const bool writeCheck = check.code == 200;
    QMap<QString, DownloadEntry> downloads;
    {
        QMutexLocker lock(&m_mutex);
        // The map is edited as a copy and swapped in only after print.ini was written, so a failed
        // write leaves the map unchanged and readers never see it half-edited.
        downloads = m_downloads;
    }
    const QStringList md5List = m_md5List;
    const bool written = RegistryFile::update(m_iniPath, [&](QSettings& ini) {
        bool changed = false;
        const int count = RegistryFile::printerCount(ini);
        for (int m = 1; m <= count; ++m) {
            if (ini.value(groupKey(m, "strPrintSN")).toString() != check.sn)
                continue;
            changed = true;
            if (writeCheck) {
                ini.setValue(groupKey(m, "latestVersion"), check.latestVersion);
                ini.setValue(groupKey(m, "LatestFWMD5"), check.md5);
                ini.setValue(groupKey(m, "FWLog"), check.log);
                ini.setValue(groupKey(m, "FWlogTitle"), check.title);
                ini.setValue(groupKey(m, "FWTime"), check.releaseTime);
                ini.setValue(groupKey(m, "Token"), check.token);
            }
            if (!address)
                continue;
            // The MD5 is read back from the group, so a group whose check fields were not written
            // this time uses the MD5 it already stores.
            const QString md5 = ini.value(groupKey(m, "LatestFWMD5")).toString();
            const QString name = firmwareFileName(md5);
            if (!md5List.contains(md5) || name.isEmpty())
                continue;
            const QString oldName = ini.value(groupKey(m, "LatestFWName")).toString();
            // An old file leaves the download map only when no other group still names it. For
            // example, when groups 1 and 2 both name X and group 1 moves to Y, X stays.
            if (!oldName.isEmpty() && oldName != name && !nameUsedElsewhere(ini, count, m, oldName))
                downloads.remove(oldName);
            ini.setValue(groupKey(m, "LatestFWName"), name);
            // Only a group whose MD5 matches the address reply, ignoring case, gets a download
            // entry, and the entry keeps the MD5 in lower case.
            if (md5.compare(address->md5, Qt::CaseInsensitive) == 0) {
                downloads.insert(name, DownloadEntry{name, address->url, md5.toLower()});
                qDebug() << "Download list:" << name << address->url;
            }
        }
        // False when no group holds this serial number.
        return changed;
    });
    if (!written) {
        qDebug() << "CheckFWFromSeverThread: answers for" << check.sn << "not stored in print.ini";
        return;
    }
    QMutexLocker lock(&m_mutex);
    m_downloads = downloads;
}
