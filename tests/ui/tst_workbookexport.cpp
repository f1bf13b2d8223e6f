// The export to a workbook through its real parts: print.ini on disk,
// libxlsxwriter, the folder question answered through its seam, the message
// box answered from the keyboard, and the workbook read back with openpyxl.

#include "BoxAnswerer.h"
#include "DimmingMask.h"
#include "FolderDialog.h"
#include "LogCapture.h"
#include "UpgradeState.h"
#include "WorkbookExport.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
using Sheet = QList<QStringList>;

// Every cell of the first sheet as text, and whether any cell is not a
// string cell ("s").
bool readWorkbook(const QString& path, Sheet& rows, QString& nonText)
{
    // Loads the first sheet and turns each cell into text, with an empty string for a cell that
    // has no value. It also collects openpyxl's data_type of each non-empty cell that is not "s",
    // and prints both lists as one JSON object.
    const char script[] = R"(
import json, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
rows, types = [], []
for row in sheet.iter_rows():
    rows.append(["" if c.value is None else str(c.value) for c in row])
    types += [c.data_type for c in row if c.value is not None and c.data_type != "s"]
print(json.dumps({"rows": rows, "types": types}))
)";
    QProcess python;
    // Needs python3 at this path with openpyxl installed.
    python.start("/usr/bin/python3", {"-c", script, path});
    // On a 30 s timeout or a non-zero exit, Python's stderr is logged and rows and nonText are
    // left unchanged.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return false;
    }
    const QJsonObject result = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    rows.clear();
    for (const QJsonValue& row : result["rows"].toArray()) {
        QStringList cells;
        for (const QJsonValue& cell : row.toArray())
            cells.append(cell.toString());
        rows.append(cells);
    }
    // Empty when every non-empty cell is a string cell. A number cell would add "n", for example.
    nonText = result["types"].toVariant().toStringList().join(",");
    return true;
}

// The English header row, expected whenever no translator is installed.
const QStringList kHeader{"ID",          "Device model",  "Connect Type", "Serial No.", "Current Version",
                          "New version", "Upgrade status"};
} // namespace

class TestWorkbookExport : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    QString m_ini;
    QString m_out;

private slots:
    void initTestCase()
    {
        // Registers the translations resource, so that ":/Fr.qm" can be loaded in
        // headerInOtherLanguage.
        Q_INIT_RESOURCE(translations);
        m_ini = m_dir.filePath("print.ini");
        m_out = m_dir.filePath("out");
        QVERIFY(QDir().mkpath(m_out));
        // An empty plain file with mark-up characters in its name. endsEarly offers it as the
        // output folder.
        QFile plainFile(m_dir.filePath("a<b>&c"));
        QVERIFY(plainFile.open(QIODevice::WriteOnly));
        // QSettings writes to disk when it goes out of scope at the end of initTestCase, before
        // any test runs.
        QSettings ini(m_ini, QSettings::IniFormat);
        ini.setValue("PRINTNUM/count", 4);
        // The fields are model, connection, serial, current version, new version and state. The
        // second model looks like a formula, to check it stays text. The third's new version "5"
        // is a state number. The fourth has empty versions and a state of 12.
        const QList<QStringList> printers{
            {"TX8820QE", "127.0.0.9", "SN-1", "1.0.0", "1.0.1", "0"},
            {"=SUM(A1:A2)", "USB", "SN-2", "2.0.0", "1.2.3", "4"},
            {"TX8820QE", "192.0.2.7", "SN-3", "3.0.0", "5", "(upgrade failed)"},
            {"TX8820QE", "192.0.2.8", "SN-4", "", "", "12"},
        };
        for (int i = 0; i < printers.size(); ++i) {
            ini.beginGroup(QString("PRINT_%1").arg(i + 1));
            const QStringList& p = printers[i];
            ini.setValue("strPrintModel", p[0]);
            ini.setValue("strPrintConnect", p[1]);
            ini.setValue("strPrintSN", p[2]);
            ini.setValue("strPrintVersion", p[3]);
            ini.setValue("latestVersion", p[4]);
            ini.setValue("strUpgradeState", p[5]);
            ini.endGroup();
        }
    }
    // Empties the output folder before each test, so the file counts always start at zero.
    void init()
    {
        for (const QString& name : QDir(m_out).entryList(QDir::Files))
            QFile::remove(QDir(m_out).filePath(name));
    }

    // The whole button: folder question, workbook, success message over the
    // mask. Ticked in another order than the registry's, with a serial
    // number that is not registered and one of three printers left out.
    void exportsTickedPrinters()
    {
        QWidget mainView;
        mainView.resize(1000, 600);
        auto* mask = new DimmingMask(&mainView);
        mainView.show();
        bool maskShownDuringBox = false;
        // Samples the mask every 5 ms, also while the message box's own event loop runs, and
        // records whether it was ever visible.
        QTimer probe;
        connect(&probe, &QTimer::timeout, [&] { maskShownDuringBox |= mask->isVisible(); });
        probe.start(5);

        FolderDialog::answerNextWith(m_out);
        BoxAnswerer answerer;
        // The serials are ticked in reverse group order, plus an unregistered SN-9 and without
        // SN-1. The expected rows come out in group order 2, 3, 4, with the group number as ID and
        // no row for SN-9.
        const WorkbookExport::Outcome outcome =
            WorkbookExport(m_ini).run(&mainView, mask, 4, {"SN-4", "SN-3", "SN-2", "SN-9"});
        // Exactly one message box was answered, and it had this text.
        QCOMPARE(answerer.texts(), QStringList{"Export succeeded"});
        QVERIFY(maskShownDuringBox);
        QVERIFY(!mask->isVisible());
        QCOMPARE(int(outcome.status), int(WorkbookExport::Status::Written));
        // The file is named after the export time as yyyy-MM-dd_hh-mm-ss.xlsx, directly inside the
        // chosen folder.
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(m_out) +
                                    "/\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}\\.xlsx$")
                     .match(outcome.filePath)
                     .hasMatch(),
                 qPrintable(outcome.filePath));
        QCOMPARE(QDir(m_out).entryList(QDir::Files).size(), 1);

        Sheet rows;
        QString nonText;
        QVERIFY(readWorkbook(outcome.filePath, rows, nonText));
        // Every cell is stored as a string, including the formula-like model and the version
        // numbers.
        QCOMPARE(nonText, QString());
        const Sheet expected{
            kHeader,
            {"2", "=SUM(A1:A2)", "USB", "SN-2", "2.0.0", "1.2.3", "Not detected"},
            {"3", "TX8820QE", "192.0.2.7", "SN-3", "3.0.0", "Waiting for restart", "(upgrade failed)"},
            {"4", "TX8820QE", "192.0.2.8", "SN-4", "", "", "Unknown status"},
        };
        // Both state columns go through the same mapping. The third row's new version "5" shows
        // "Waiting for restart", and the fourth row's state 12, like -1, shows "Unknown status".
        QCOMPARE(rows, expected);
    }

    // The state texts of both state columns, by stored value.
    void stateTexts_data()
    {
        // The numbers 0 to 5 map to state texts and -1 to "Unknown status". Any other text,
        // including "4 " with its trailing space and the empty string, comes back unchanged.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0") << "0"
                           << "Upgradable";
        QTest::newRow("1") << "1"
                           << "Upgrade failed";
        QTest::newRow("2") << "2"
                           << "Latest version";
        QTest::newRow("3") << "3"
                           << "Failed to upgrade";
        QTest::newRow("4") << "4"
                           << "Not detected";
        QTest::newRow("5") << "5"
                           << "Waiting for restart";
        QTest::newRow("-1") << "-1"
                            << "Unknown status";
        QTest::newRow("version text") << "1.2.3"
                                      << "1.2.3";
        QTest::newRow("number with a space") << "4 "
                                             << "4 ";
        QTest::newRow("empty") << ""
                               << "";
    }
    void stateTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(WorkbookExport::stateCellText(stored), shown);
    }

    // The header follows the user's language.
    void headerInOtherLanguage()
    {
        // The translator is installed for the whole application while the workbook is written.
        QTranslator translator;
        QVERIFY(translator.load(":/Fr.qm"));
        QCoreApplication::installTranslator(&translator);
        const WorkbookExport::Outcome outcome =
            WorkbookExport(m_ini).write(m_out, 4, {"SN-1"}, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        // Read while the translator is still installed, so this is the translated text.
        const QString upgradable = UpgradeState::displayText(UpgradeState::Upgradable);
        // Removed before any compare, so that a failed check, which returns early, cannot leave
        // other tests in French.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(outcome.filePath, m_out + "/2026-03-04_05-06-07.xlsx");
        Sheet rows;
        QString nonText;
        QVERIFY(readWorkbook(outcome.filePath, rows, nonText));
        QCOMPARE(rows.first(), QStringList({"N°", "Modèle de l'appareil", "Type de connexion", "N° de série",
                                            "Version actuelle", "Nouvelle version", "État de la mise à niveau"}));
        // Guards against a translation that does not change this text, which would make the next
        // check prove nothing.
        QVERIFY(upgradable != "Upgradable");
        // SN-1 has stored state 0, so its state cell must hold the translated text for Upgradable.
        QCOMPARE(rows.at(1).last(), upgradable);
    }

    // Two exports in the same second write the same file; the second
    // replaces the first. No ticked printer still gives the header row.
    void sameSecondReplaces()
    {
        const QDateTime when(QDate(2026, 1, 2), QTime(3, 4, 5));
        // Both writes use the same time, and so the same file name.
        const WorkbookExport exporter(m_ini);
        QCOMPARE(int(exporter.write(m_out, 4, {"SN-1", "SN-2"}, when).status), int(WorkbookExport::Status::Written));
        // An empty tick list still writes a workbook.
        const WorkbookExport::Outcome second = exporter.write(m_out, 4, {}, when);
        QCOMPARE(int(second.status), int(WorkbookExport::Status::Written));
        QCOMPARE(QDir(m_out).entryList(QDir::Files), QStringList{"2026-01-02_03-04-05.xlsx"});
        Sheet rows;
        QString nonText;
        QVERIFY(readWorkbook(second.filePath, rows, nonText));
        // The second export replaced the first file, so only the header row is left.
        QCOMPARE(rows, Sheet{kHeader});
    }

    // What ends an export early: a cancelled folder question or a missing
    // print.ini writes nothing and shows nothing; a folder that cannot take
    // the file names the file and the reason.
    void endsEarly_data()
    {
        // "message" is a prefix with %1 standing for the file path, and "log" is text the log must
        // contain; an empty value means no check.
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("iniPresent");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("log");
        // An empty folder answer is passed to the seam as a null QString, which the dialog treats
        // as cancel.
        QTest::newRow("cancelled") << "" << true << int(WorkbookExport::Status::Cancelled) << ""
                                   << "";
        // The folder answer "out" is never used, because the export stops before it asks for a
        // folder.
        QTest::newRow("no print.ini") << "out" << false << int(WorkbookExport::Status::NoRegistry) << ""
                                      << "strProfile is not exist!";
        // A plain file where the folder should be; its name carries mark-up.
        QTest::newRow("folder is a file")
            << "a<b>&c" << true << int(WorkbookExport::Status::SaveFailed) << "The workbook %1 could not be saved: "
            << "Export failed:";
    }
    void endsEarly()
    {
        QFETCH(QString, folder);
        QFETCH(bool, iniPresent);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, log);
        // Collects the log lines written during the run.
        LogCapture capture;
        QWidget mainView;
        mainView.show();
        // Without print.ini the folder is never asked for.
        if (iniPresent)
            FolderDialog::answerNextWith(folder.isEmpty() ? QString() : m_dir.filePath(folder));
        // missing.ini is never created.
        const QString ini = iniPresent ? m_ini : m_dir.filePath("missing.ini");
        BoxAnswerer answerer;
        // No mask is passed here, so run() must work without one.
        const WorkbookExport::Outcome outcome = WorkbookExport(ini).run(&mainView, nullptr, 4, {"SN-1"});
        const QString shown = answerer.texts().join('|');
        QCOMPARE(int(outcome.status), status);
        // Nothing lands in the output folder in any row. The failing row points at the plain file
        // instead.
        QVERIFY(QDir(m_out).entryList(QDir::Files).isEmpty());
        if (message.isEmpty()) {
            QCOMPARE(shown, QString());
        } else {
            // The message names the file by its full path, mark-up characters included.
            QVERIFY2(shown.startsWith(message.arg(outcome.filePath)), qPrintable(shown));
            // More than three characters must follow the file name, so a reason is given.
            QVERIFY2(shown.size() > message.arg(outcome.filePath).size() + 3, qPrintable(shown));
        }
        // The button's log line is written in every case, cancel included.
        QCOMPARE(capture.contains("clickedPushButtonExport "), true);
        if (!log.isEmpty())
            QVERIFY(capture.contains(log));
    }
};

// QTEST_MAIN creates a QApplication, which the widgets, the mask and the message boxes need.
QTEST_MAIN(TestWorkbookExport)
#include "tst_workbookexport.moc"
