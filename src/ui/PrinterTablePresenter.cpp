/*
 * Builds the rows the printer table shows from printer groups and keeps filter and page state over
 * them. load rebuilds the unfiltered rows, deriving the newest-version text and a re-evaluated
 * state for each. applyFilter then copies the matching rows into the list that pageCount, the
 * paging calls and pageRows all work on, so paging reflects the last load or setFilter. load
 * returns the changed states so the caller can store them.
 */
#include "PrinterTablePresenter.h"

#include "UpgradeState.h"
#include "VersionCompare.h"

#include <QCoreApplication>
#include <QRegularExpression>

void PrinterTablePresenter::setEmbeddedFirmware(bool embedded, const QString& packageVersion)
{
    m_embedded = embedded;
    m_packageVersion = packageVersion;
}

QString PrinterTablePresenter::newestText(const QString& latestVersion, bool embedded, const QString& packageVersion)
{
    // With embedded firmware, the package version is shown whatever the group stored.
    if (embedded)
        return packageVersion;
    // A latestVersion made only of digits is treated as an upgrade-state code and shown as that
    // state's text instead of a version.
    static const QRegularExpression stateCode("^\\d+$");
    if (stateCode.match(latestVersion).hasMatch())
        return UpgradeState::displayText(latestVersion.toInt());
    return latestVersion;
}

int PrinterTablePresenter::reevaluatedState(int state, int canUpgrade, const QString& newest, const QString& current)
{
    // When the newest text is the not-detected text there is no version to compare, so the stored
    // state stands.
    if (newest.compare(UpgradeState::displayText(UpgradeState::NotDetected), Qt::CaseInsensitive) == 0)
        return state;
    // Only the sign of the comparison is used. 0 means the versions match, and a positive value
    // lets an upgrade be offered.
    const int order = compareVersion(newest, current);
    switch (state) {
    case UpgradeState::NotDetected:
    case UpgradeState::CannotUpgrade:
    case UpgradeState::Upgradable:
    case UpgradeState::LatestVersion:
        if (order == 0)
            return UpgradeState::LatestVersion;
        // For example, order 1 with canUpgrade 1 gives Upgradable, while order 1 with canUpgrade
        // 0, or order -1, falls to CannotUpgrade.
        if (order > 0 && canUpgrade == 1)
            return UpgradeState::Upgradable;
        // Busy: its readiness cannot be judged yet. Only a finished send
        // puts a printer into "waiting for restart".
        if (order > 0 && canUpgrade == 4)
            return state;
        return UpgradeState::CannotUpgrade;
    case UpgradeState::FirmwareSent:
        if (order == 0)
            return UpgradeState::LatestVersion;
        // After a send, matching versions mean the printer now runs the new image. Otherwise
        // canUpgrade 4 keeps waiting, and any other value counts as failed.
        return canUpgrade == 4 ? state : int(UpgradeState::UpgradeFailed);
    // Other codes, UpgradeFailed among them, pass through unchanged.
    default:
        return state;
    }
}

QVector<UpgradeStateChange> PrinterTablePresenter::load(const QVector<PrinterGroup>& groups)
{
    QVector<UpgradeStateChange> changes;
    m_allRows.clear();
    m_allRows.reserve(groups.size());
    for (const PrinterGroup& group : groups) {
        PrinterTableRow row;
        row.number = group.number;
        row.model = group.model;
        row.connection = group.connection;
        row.serialNumber = group.serialNumber;
        row.currentVersion = group.currentVersion;
        row.newestText = newestText(group.latestVersion, m_embedded, m_packageVersion);
        row.state = reevaluatedState(group.state, group.canUpgrade, row.newestText, group.currentVersion);
        if (m_upgradeRunning && group.state == UpgradeState::FirmwareSent && row.state == UpgradeState::UpgradeFailed)
            row.state = group.state;
        row.stateText = UpgradeState::displayText(row.state);
        // Only states that differ from the stored code are reported, so an unchanged refresh gives
        // nothing to write back.
        if (row.state != group.state)
            changes.append({group.number, group.serialNumber, row.state});
        m_allRows.append(row);
    }
    applyFilter();
    return changes;
}

void PrinterTablePresenter::applyFilter()
{
    if (m_filter == kAllStates) {
        m_rows = m_allRows;
        return;
    }
    m_rows.clear();
    // Rows are matched on the display text of the wanted state, not on the state code.
    const QString wanted = UpgradeState::displayText(m_filter);
    for (const PrinterTableRow& row : qAsConst(m_allRows)) {
        if (row.stateText == wanted)
            m_rows.append(row);
    }
}

void PrinterTablePresenter::setFilter(int stateCode)
{
    m_filter = stateCode;
    m_page = 0;
    applyFilter();
}

int PrinterTablePresenter::pageCount() const
{
    const int perPage = effectivePerPage();
    // Ceiling division: 12 rows at 5 per page gives (12 + 4) / 5 = 3 pages. With 0 rows, qMax
    // still yields 1.
    return qMax(1, (total() + perPage - 1) / perPage);
}

void PrinterTablePresenter::setPerPage(int perPage)
{
    m_page = 0;
    m_perPage = perPage;
}

bool PrinterTablePresenter::nextPage()
{
    // This refuses when the current page already reaches the last row. With 10 rows at 5 per page,
    // page index 1 stops, since 5 * 2 >= 10.
    if (effectivePerPage() * (m_page + 1) >= total())
        return false;
    ++m_page;
    return true;
}

bool PrinterTablePresenter::previousPage()
{
    if (m_page <= 0)
        return false;
    --m_page;
    return true;
}

void PrinterTablePresenter::firstPage()
{
    m_page = 0;
}

void PrinterTablePresenter::lastPage()
{
    m_page = pageCount() - 1;
}

bool PrinterTablePresenter::setPageNumber(int pageNumber)
{
    if (pageNumber < 1 || pageNumber > pageCount())
        return false;
    m_page = pageNumber - 1;
    return true;
}

void PrinterTablePresenter::clampPage()
{
    // After a reload or filter shrinks the list, for example from 3 pages to 1, m_page drops from
    // 2 to 0.
    m_page = qBound(0, m_page, pageCount() - 1);
}

QVector<PrinterTableRow> PrinterTablePresenter::pageRows() const
{
    const int perPage = effectivePerPage();
    const int first = m_page * perPage;
    // A page past the end yields no rows. The last page may be short: with 12 rows at 5 per page,
    // page index 2 takes rows 10 and 11.
    if (m_page < 0 || first >= total())
        return {};
    return m_rows.mid(first, qMin(perPage, total() - first));
}

QColor PrinterTablePresenter::textColour(int column)
{
    return column == NewVersionColumn ? QColor("#4392FF") : QColor("#272727");
}

QString PrinterTablePresenter::columnTitle(int column)
{
    static const char* const titles[ColumnCount] = {
        "",
        QT_TRANSLATE_NOOP("mainView", "ID"),
        QT_TRANSLATE_NOOP("mainView", "Device model"),
        QT_TRANSLATE_NOOP("mainView", "Connect Type"),
        QT_TRANSLATE_NOOP("mainView", "Serial No."),
        QT_TRANSLATE_NOOP("mainView", "Current Version"),
        QT_TRANSLATE_NOOP("mainView", "New version"),
        QT_TRANSLATE_NOOP("mainView", "Upgrade status"),
    };
    // The check comes before indexing, so column 0 and out-of-range columns get an empty title.
    // The strings are only marked by QT_TRANSLATE_NOOP and are translated here at call time.
    if (column <= CheckColumn || column >= ColumnCount)
        return QString();
    return QCoreApplication::translate("mainView", titles[column]);
}
