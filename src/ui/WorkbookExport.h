#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>

class DimmingMask;
class QWidget;

// The ticked printers of print.ini written to a new .xlsx workbook: one
// header row, then one row per ticked printer in registry order.
class WorkbookExport
{
    Q_DECLARE_TR_FUNCTIONS(WorkbookExport)
public:
    enum class Status
    {
        Written,
        NoRegistry,
        Cancelled,
        SaveFailed,
    };
    struct Outcome
    {
        Status status = Status::Cancelled;
        QString filePath;
        QString error;
    };

    explicit WorkbookExport(const QString& iniPath);

    // The "Export" button: asks for a folder, writes the workbook and tells
    // the user how it went, with the mask over the main window meanwhile.
    Outcome run(QWidget* mainView, DimmingMask* mask, int printerCount, const QStringList& tickedSerials) const;

    // Writes folder/yyyy-MM-dd_hh-mm-ss.xlsx without asking anything.
    Outcome write(const QString& folder, int printerCount, const QStringList& tickedSerials,
                  const QDateTime& when = QDateTime::currentDateTime()) const;

    static QString fileNameFor(const QString& folder, const QDateTime& when);
    // A stored state that is a whole decimal number becomes its display text;
    // anything else stays as it is.
    static QString stateCellText(const QString& stored);

private:
    QString m_iniPath;
};
