// The upgrade progress dialog, shown offscreen over a real print.ini and
// driven through its keys, buttons and accessibility interface.
#include "CustomMsgBoxDlg.h"
#include "loadingDialogForUpgrade.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// %1 takes extra PRINTNUM lines such as TimeOut. S1 and S2 carry progress values, while S3 has no
// ProgressBarPercent key; each printer has its own token.
const QString kThreePrinters = QStringLiteral("[PRINTNUM]\ncount=3\n%1\n"
                                              "[PRINT_1]\nstrPrintSN=S1\nstrUpgradeState=0\nProgressBarPercent=40\n"
                                              "Token=tok-1\n"
                                              "[PRINT_2]\nstrPrintSN=S2\nstrUpgradeState=0\nProgressBarPercent=0\n"
                                              "Token=tok-2\n"
                                              "[PRINT_3]\nstrPrintSN=S3\nstrUpgradeState=0\nToken=tok-3\n");

// Answers the next message box with its "OK" or "Cancel" button once it shows.
void answerQuestion(bool confirm, QString* text)
{
    // Tries again every 50 ms until a CustomMsgBoxDlg is the active modal widget, then saves its
    // text and clicks the button labelled OK or Cancel. If no button has that label, nothing is
    // clicked.
    QTimer::singleShot(50, [confirm, text] {
        auto* box = qobject_cast<CustomMsgBoxDlg*>(QApplication::activeModalWidget());
        if (!box) {
            answerQuestion(confirm, text);
            return;
        }
        *text = box->contentText();
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            if (button->text() == (confirm ? "OK" : "Cancel")) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    });
}

// The rows as a screen reader reads them.
QStringList accessibleRows(QWidget* dialog)
{
    // Returns an empty list when the list has no accessibility interface. Only children with the
    // ListItem role are kept.
    QStringList rows;
    auto* list = dialog->findChild<QListWidget*>();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
    if (!iface)
        return rows;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child && child->role() == QAccessible::ListItem)
            rows.append(child->text(QAccessible::Name));
    }
    return rows;
}
} // namespace

class UpgradeDialogTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void batchFromSendToResult();
    void timeOutEndsTheWaitOnceTheBatchIsIdle_data();
    void timeOutEndsTheWaitOnceTheBatchIsIdle();
    void cancel_data();
    void cancel();
    void closeIsRefusedUntilFinished();

private:
    void writeIni(const QString& printnumExtra);

    // Shared by every test; init() rewrites print.ini before each one.
    QTemporaryDir m_dir;
    QString m_ini;
};

void UpgradeDialogTest::init()
{
    m_ini = m_dir.filePath("print.ini");
    // A 300 s time-out by default, long enough that no tick ends a test early.
    writeIni("TimeOut=300");
}

void UpgradeDialogTest::writeIni(const QString& printnumExtra)
{
    QFile file(m_ini);
    // Truncate, so shorter contents fully replace longer ones.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(kThreePrinters.arg(printnumExtra).toUtf8());
}

void UpgradeDialogTest::batchFromSendToResult()
{
    // The dialog clears this map when it is built and keeps reading it afterwards: the later
    // insert of S1 is what it takes as that printer's result.
    QMap<QString, bool> results{{"stale", true}};
    loadingDialogForUpgrade dialog(nullptr, results, m_ini);
    QVERIFY(results.isEmpty());
    QSignalSpy newStatus(&dialog, &loadingDialogForUpgrade::get_new_status_SIGNAL);
    QSignalSpy reports(&dialog, &loadingDialogForUpgrade::send_upgrade_result);
    QSignalSpy awaited(&dialog, &loadingDialogForUpgrade::set_new_SNs_SIGNAL);
    QSignalSpy loadingFinish(&dialog, &loadingDialogForUpgrade::set_LoadingFinish_SIGNAL);
    QSignalSpy rebootFinish(&dialog, &loadingDialogForUpgrade::set_Reboot_Finish_SIGNAL);
    dialog.show();
    QCOMPARE(QAccessible::queryAccessibleInterface(&dialog)->text(QAccessible::Name), QString("Upgrade progress"));

    dialog.setTotal(3);
    dialog.setQueued({"S1", "S2", "S3"});
    dialog.setTimerType(loadingDialogForUpgrade::Upgrading);
    // The count shows done out of total, 0/3 before any sender has finished.
    QCOMPARE(dialog.messageText(), QString("Upgrade progress ...\n 0/3"));
    dialog.appendSerial("S1");
    dialog.appendSerial("S2");
    // Starts the ticks that read each printer's progress from print.ini.
    dialog.startTimer();
    // The sender's progress in print.ini reaches the row within a tick.
    QTRY_COMPARE_WITH_TIMEOUT(accessibleRows(&dialog),
                              QStringList({"S1  Sending 40 %", "S2  Sending 0 %", "S3  Queued"}), 3000);

    // S1 sent, S2 failed, S3 dropped by the scheduler.
    dialog.setSenderResult("S1", 0);
    // Switching to WaitingForResults after a successful sender emits the new-status signal once,
    // with true.
    dialog.setTimerType(loadingDialogForUpgrade::WaitingForResults);
    QCOMPARE(newStatus.count(), 1);
    QCOMPARE(newStatus.at(0).at(0).toBool(), true);
    // A non-zero code marks the row as failed.
    dialog.setSenderResult("S2", -2);
    // The dropped printer leaves serials(), so only S1 is still awaited.
    dialog.markNotSent({"S3"}, "Cancelled");
    QCOMPARE(dialog.rowText("S1"), QString("Waiting for restart"));
    QCOMPARE(dialog.rowText("S2"), QString("Upgrade failed"));
    QCOMPARE(dialog.serials(), QStringList({"S1"}));
    // The pollers are told to watch only the printer that took its image.
    QVERIFY(!awaited.isEmpty());
    QCOMPARE(awaited.last().at(0).toStringList(), QStringList({"S1"}));
    // One printer out of three is now waiting to restart.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.messageText().startsWith("Waiting for printers to restart... 1/3"), 3000);

    // S1 came back upgraded; only then, with nothing left to run, the dialog ends.
    results.insert("S1", true);
    // With the batch idle and S1 reported back, the next tick ends the dialog, which hides itself.
    dialog.setBatchIdle(true);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
    QCOMPARE(reports.count(), 1);
    // The report carries the printer's token from print.ini, not its serial.
    QCOMPARE(reports.at(0).at(0).toString(), QString("tok-1"));
    QCOMPARE(reports.at(0).at(1).toInt(), 2);
    QCOMPARE(dialog.rowText("S1"), QString("Latest version"));
    QCOMPARE(dialog.done(), 2);
    QCOMPARE(newStatus.count(), 2);
    // Ending the wait sends the status signal a second time, now with false.
    QCOMPARE(newStatus.at(1).at(0).toBool(), false);
    QCOMPARE(loadingFinish.count(), 1);
    QCOMPARE(loadingFinish.at(0).at(0).toBool(), false);
    QCOMPARE(rebootFinish.count(), 1);
}

void UpgradeDialogTest::timeOutEndsTheWaitOnceTheBatchIsIdle_data()
{
    // Without a TimeOut key the limit is 600 s.
    QTest::addColumn<QString>("timeOutLine");
    QTest::addColumn<int>("limit");
    QTest::newRow("TimeOut 1") << "TimeOut=1" << 1;
    QTest::newRow("TimeOut absent: 600 s") << "" << 600;
}

void UpgradeDialogTest::timeOutEndsTheWaitOnceTheBatchIsIdle()
{
    QFETCH(QString, timeOutLine);
    QFETCH(int, limit);
    writeIni(timeOutLine);
    QMap<QString, bool> results;
    loadingDialogForUpgrade dialog(nullptr, results, m_ini);
    QSignalSpy loadingFinish(&dialog, &loadingDialogForUpgrade::set_LoadingFinish_SIGNAL);
    dialog.show();
    dialog.setTotal(2);
    dialog.setTimerType(loadingDialogForUpgrade::Upgrading);
    dialog.appendSerial("S1");
    dialog.setSenderResult("S1", 0);
    dialog.setTimerType(loadingDialogForUpgrade::WaitingForResults);
    // Starts one second below the limit, so the limit is crossed within a tick or two.
    dialog.setElapsedSeconds(limit - 1);
    dialog.startTimer();
    // Still sending or queued: the time-out must not end the batch.
    QTRY_VERIFY_WITH_TIMEOUT(dialog.elapsedSeconds() >= limit + 2, 5000);
    QVERIFY(dialog.isVisible());
    QCOMPARE(loadingFinish.count(), 0);

    dialog.setBatchIdle(true);
    // With TimeOut=1, elapsed is set to 0; the tick to 1 is not past the limit, and the tick to 2
    // ends the dialog, so elapsedSeconds() reads limit + 1.
    dialog.setElapsedSeconds(limit - 1);
    // Ends on the first tick past the limit, with S1 still away.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 4000);
    QCOMPARE(dialog.elapsedSeconds(), limit + 1);
    QCOMPARE(loadingFinish.count(), 1);
    // S1 never came back and is still listed.
    QCOMPARE(dialog.serials(), QStringList({"S1"}));
}

void UpgradeDialogTest::cancel_data()
{
    // "stage" is passed to setTimerType. Only a confirmed cancel in stage 0 closes the dialog; in
    // stages 2 and 3 a confirmed cancel sets the cancelling state instead.
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("byEscape");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("cancelling");
    QTest::newRow("downloading, confirmed by button") << 0 << true << false << true << false;
    QTest::newRow("upgrading, confirmed by Escape") << 2 << true << true << false << true;
    QTest::newRow("waiting, confirmed by button") << 3 << true << false << false << true;
    QTest::newRow("upgrading, declined") << 2 << false << true << false << false;
}

void UpgradeDialogTest::cancel()
{
    QFETCH(int, stage);
    QFETCH(bool, confirm);
    QFETCH(bool, byEscape);
    QFETCH(bool, closes);
    QFETCH(bool, cancelling);
    QMap<QString, bool> results;
    loadingDialogForUpgrade dialog(nullptr, results, m_ini);
    QSignalSpy loadingFinish(&dialog, &loadingDialogForUpgrade::set_LoadingFinish_SIGNAL);
    QSignalSpy confirmed(&dialog, &loadingDialogForUpgrade::cancelConfirmed);
    dialog.show();
    // Waits until the window is exposed, so the Escape key reaches it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.setTotal(1);
    dialog.setTimerType(stage);
    dialog.appendSerial("S1");
    const QString before = dialog.messageText();

    QString question;
    // Armed before the cancel is triggered, because the question box is modal and blocks until it
    // is answered.
    answerQuestion(confirm, &question);
    if (byEscape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        QPushButton* button = nullptr;
        // Picks the visible Cancel button; if several match, the last one wins.
        for (QPushButton* candidate : dialog.findChildren<QPushButton*>()) {
            if (candidate->text() == "Cancel" && candidate->isVisible())
                button = candidate;
        }
        QVERIFY(button);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(button);
        // Presses the button through its accessibility action, as assistive technology would.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    // The accessible press clicks the button after a short animation.
    QTRY_VERIFY_WITH_TIMEOUT(question.contains("The printer being upgraded cannot be canceled."), 3000);
    // Waits until no message box is modal any more, so that the dialog's reaction has happened.
    QTRY_COMPARE(QApplication::activeModalWidget() == nullptr ||
                     !QApplication::activeModalWidget()->inherits("CustomMsgBoxDlg"),
                 true);
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(loadingFinish.count(), closes ? 1 : 0);
    QCOMPARE(dialog.isCancelling(), cancelling);
    QCOMPARE(confirmed.count(), cancelling ? 1 : 0);
    if (cancelling) {
        // While cancelling, the dialog shows the cancel message and its Cancel button is disabled.
        QCOMPARE(dialog.messageText(), QString("Canceling......"));
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->text() == "Cancel" && button->isVisible())
                QVERIFY(!button->isEnabled());
        }
    } else if (!closes) {
        // A declined cancel leaves the message unchanged.
        QCOMPARE(dialog.messageText(), before);
    }
}

void UpgradeDialogTest::closeIsRefusedUntilFinished()
{
    QMap<QString, bool> results;
    loadingDialogForUpgrade dialog(nullptr, results, m_ini);
    QSignalSpy rebootFinish(&dialog, &loadingDialogForUpgrade::set_Reboot_Finish_SIGNAL);
    dialog.show();
    dialog.setTimerType(loadingDialogForUpgrade::Upgrading);
    dialog.appendSerial("S1");
    // close() is refused and returns false while upgrading.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    QCOMPARE(rebootFinish.count(), 0);

    // The last sender failed and nothing is queued: stage 2 ends by itself.
    dialog.setSenderResult("S1", 1);
    // With the sender failed and the batch idle, the running timer can end the dialog without
    // waiting for any printer.
    dialog.setBatchIdle(true);
    dialog.startTimer();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 3000);
    QCOMPARE(rebootFinish.count(), 1);
}

QTEST_MAIN(UpgradeDialogTest)
#include "tst_upgradedialog.moc"
