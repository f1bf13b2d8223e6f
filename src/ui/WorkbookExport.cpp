/*
 * Exports the ticked printers from the ini file into an .xlsx workbook with libxlsxwriter. write
 * builds the file name from a timestamp, writes a translated header row and then one row for each
 * registry group whose serial number is ticked, and reports the result through an Outcome. run
 * wraps write with a folder prompt, a result message and the dimming mask. Stored version and
 * state values that are whole numbers are replaced by the upgrade-state display texts.
 */
#include "WorkbookExport.h"

#include "CustomMsgBoxDlg.h"
#include "DimmingMask.h"
#include "FolderDialog.h"
#include "PrinterRegistry.h"
#include "RegistryFile.h"
#include "UpgradeState.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>
#include <QWidget>

#include <xlsxwriter.h>

namespace {
// The order must match the cells that write passes for each printer. QT_TRANSLATE_NOOP only marks
// the texts for translation; tr translates them at export time.
const char* const kHeaders[] = {
    QT_TRANSLATE_NOOP("WorkbookExport", "ID"),
    QT_TRANSLATE_NOOP("WorkbookExport", "Device model"),
    QT_TRANSLATE_NOOP("WorkbookExport", "Connect Type"),
    QT_TRANSLATE_NOOP("WorkbookExport", "Serial No."),
    QT_TRANSLATE_NOOP("WorkbookExport", "Current Version"),
    QT_TRANSLATE_NOOP("WorkbookExport", "New version"),
    QT_TRANSLATE_NOOP("WorkbookExport", "Upgrade status"),
};

// Every cell is a string cell: a value that starts with "=" stays text.
void writeRow(lxw_worksheet* sheet, lxw_row_t row, const QStringList& values)
{
    // Each value is converted to UTF-8 because libxlsxwriter takes UTF-8 C strings; the null
    // format keeps the default cell style.
    for (int column = 0; column < values.size(); ++column)
        worksheet_write_string(sheet, row, lxw_col_t(column), values[column].toUtf8().constData(), nullptr);
}
} // namespace

WorkbookExport::WorkbookExport(const QString& iniPath) : m_iniPath(iniPath) {}

QString WorkbookExport::fileNameFor(const QString& folder, const QDateTime& when)
{
    // Uses hyphens instead of colons in the time, because Windows file names cannot contain
    // colons.
    return folder + QLatin1Char('/') + when.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) + QStringLiteral(".xlsx");
}

QString WorkbookExport::stateCellText(const QString& stored)
{
    // Whole decimal numbers only: toInt alone would also take " 4".
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    bool isNumber = false;
    // Worked cases: "+3" passes both tests and becomes the text of state 3, while "v2.1" fails
    // both and is returned unchanged.
    const int code = stored.toInt(&isNumber, 10);
    if (!isNumber || !wholeNumber.match(stored).hasMatch())
        return stored;
    return UpgradeState::displayText(code);
}

WorkbookExport::Outcome WorkbookExport::write(const QString& folder, int printerCount, const QStringList& tickedSerials,
                                              const QDateTime& when) const
{
    Outcome outcome;
    // Checked before the workbook is created, so a missing registry leaves no empty file behind.
    if (!RegistryFile::exists(m_iniPath)) {
        outcome.status = Status::NoRegistry;
        return outcome;
    }
    outcome.filePath = fileNameFor(folder, when);
    // encodeName gives the local 8-bit form of the path that the C library expects.
    lxw_workbook* workbook = workbook_new(QFile::encodeName(outcome.filePath).constData());
    lxw_worksheet* sheet = workbook ? workbook_add_worksheet(workbook, nullptr) : nullptr;
    // If either the workbook or the sheet could not be made, any workbook is closed and
    // libxlsxwriter's memory-failure text is reported.
    if (!sheet) {
        if (workbook)
            workbook_close(workbook);
        outcome.status = Status::SaveFailed;
        outcome.error = QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED));
        return outcome;
    }

    QStringList header;
    for (const char* text : kHeaders)
        header.append(tr(text));
    writeRow(sheet, 0, header);

    const auto settings = RegistryFile::open(m_iniPath);
    // Row 0 holds the header. Data rows are packed from 1 with no gaps for printers that were
    // skipped.
    lxw_row_t row = 1;
    // Groups are numbered from 1 to printerCount; a count of 0 writes the header only.
    for (int i = 1; i <= printerCount; ++i) {
        settings->beginGroup(PrinterRegistry::groupName(i));
        const QString serial = settings->value(QStringLiteral("strPrintSN")).toString();
        // QStringList::contains is an exact, case-sensitive match.
        if (tickedSerials.contains(serial)) {
            writeRow(sheet, row++,
                     {QString::number(i), settings->value(QStringLiteral("strPrintModel")).toString(),
                      settings->value(QStringLiteral("strPrintConnect")).toString(), serial,
                      settings->value(QStringLiteral("strPrintVersion")).toString(),
                      stateCellText(settings->value(QStringLiteral("latestVersion")).toString()),
                      stateCellText(settings->value(QStringLiteral("strUpgradeState")).toString())});
        }
        settings->endGroup();
    }

    // The file is only written to disk here. Closing also frees the workbook, so the workbook is
    // not touched afterwards on either path.
    const lxw_error result = workbook_close(workbook);
    if (result != LXW_NO_ERROR) {
        outcome.status = Status::SaveFailed;
        outcome.error = QString::fromUtf8(lxw_strerror(result));
        return outcome;
    }
    outcome.status = Status::Written;
    return outcome;
}

WorkbookExport::Outcome WorkbookExport::run(QWidget* mainView, DimmingMask* mask, int printerCount,
                                            const QStringList& tickedSerials) const
{
    qDebug() << "clickedPushButtonExport ";
    Outcome outcome;
    if (!RegistryFile::exists(m_iniPath)) {
        qDebug() << "strProfile is not exist!";
        outcome.status = Status::NoRegistry;
        return outcome;
    }
    const QString folder = FolderDialog::getExistingDirectory(mainView, tr("choose Dir"), QStringLiteral("/"));
    // An empty folder means the user cancelled: outcome keeps its default Cancelled status and no
    // message is shown.
    if (folder.isEmpty())
        return outcome;
    outcome = write(folder, printerCount, tickedSerials);
    // NoRegistry here means the file went missing between the two checks; like Cancelled, it gets
    // no message.
    if (outcome.status == Status::Cancelled || outcome.status == Status::NoRegistry)
        return outcome;

    // The failure names a path the user chose: escaped and marked up here, so
    // that the message box shows it exactly as it stands.
    const QString text =
        outcome.status == Status::Written
            ? tr("Export succeeded")
            : CustomMsgBoxDlg::plainText(tr("The workbook %1 could not be saved: %2")
                                             .arg(QDir::toNativeSeparators(outcome.filePath), outcome.error));
    if (outcome.status == Status::SaveFailed)
        qWarning() << "Export failed:" << outcome.filePath << outcome.error;
    // The mask covers the main window only while the modal box runs; a null mask is simply
    // skipped.
    if (mask)
        mask->showOverWindow();
    CustomMsgBoxDlg box(mainView, 1, text);
    box.setObjectName(QStringLiteral("CustomMsgBoxDlg"));
    box.exec();
    if (mask)
        mask->hide();
    return outcome;
}
