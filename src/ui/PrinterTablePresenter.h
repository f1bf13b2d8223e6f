#pragma once

#include <QColor>
#include <QString>
#include <QVector>

// One printer group of print.ini, as the table needs it.
struct PrinterGroup
{
    int number = 0;
    QString serialNumber;
    QString model;
    QString connection;
    QString currentVersion;
    QString latestVersion;
    int state = 0;
    int canUpgrade = 0;
};

// One row of the printer table.
struct PrinterTableRow
{
    int number = 0;
    QString model;
    QString connection;
    QString serialNumber;
    QString currentVersion;
    QString newestText;
    int state = 0;
    QString stateText;
};

// A state the refresh re-derived, to be written back to the group.
struct UpgradeStateChange
{
    int number = 0;
    QString serialNumber;
    int state = 0;
};

// What the printer table shows: turns printer groups into rows (newest
// version text, re-evaluated state), filters them by state and cuts pages.
// Knows nothing of widgets or files.
class PrinterTablePresenter
{
public:
    enum Column
    {
        CheckColumn,
        IdColumn,
        ModelColumn,
        ConnectionColumn,
        SerialColumn,
        CurrentVersionColumn,
        NewVersionColumn,
        StateColumn,
        ColumnCount
    };
    static constexpr int kAllStates = -1;
    static constexpr int kDefaultPerPage = 5;

    void setEmbeddedFirmware(bool embedded, const QString& packageVersion);
    // While a batch runs, a printer that took its image is restarting: its old
    // version says nothing yet, so "waiting for restart" is kept until the batch
    // has collected its results.
    void setUpgradeRunning(bool running) { m_upgradeRunning = running; }

    // Takes a fresh reading of the groups; returns the states that changed.
    QVector<UpgradeStateChange> load(const QVector<PrinterGroup>& groups);

    // -1 for all states, otherwise an upgrade-state code. Goes back to page 1.
    void setFilter(int stateCode);
    int filter() const { return m_filter; }

    int total() const { return m_rows.size(); }
    int page() const { return m_page; }
    int perPage() const { return m_perPage; }
    // At least 1, also with no rows.
    int pageCount() const;

    // Goes back to page 1.
    void setPerPage(int perPage);
    bool nextPage();
    bool previousPage();
    void firstPage();
    void lastPage();
    // 1-based; false (nothing changes) outside 1 .. pageCount().
    bool setPageNumber(int pageNumber);
    // Moves back to the last page that has rows.
    void clampPage();

    QVector<PrinterTableRow> pageRows() const;
    const QVector<PrinterTableRow>& rows() const { return m_rows; }

    static QString newestText(const QString& latestVersion, bool embedded, const QString& packageVersion);
    static int reevaluatedState(int state, int canUpgrade, const QString& newest, const QString& current);
    static QColor textColour(int column);
    static QString columnTitle(int column);

private:
    void applyFilter();
    int effectivePerPage() const { return m_perPage > 0 ? m_perPage : kDefaultPerPage; }

    bool m_embedded = false;
    bool m_upgradeRunning = false;
    QString m_packageVersion;
    QVector<PrinterTableRow> m_allRows;
    QVector<PrinterTableRow> m_rows;
    int m_filter = kAllStates;
    int m_page = 0;
    int m_perPage = kDefaultPerPage;
};
