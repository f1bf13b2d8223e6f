#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "UserLicenseDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    const QList<QPushButton*> buttons = parent->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Answers the next modal dialog from the event loop once it is shown.
template <typename Action> void whenModalShown(Action action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            whenModalShown(action);
            return;
        }
        action(modal);
    });
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}
} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void messageBoxButtons_data();
    void messageBoxButtons();
    void messageBoxKeys_data();
    void messageBoxKeys();
    void messageBoxMarkup_data();
    void messageBoxMarkup();
    void viewerShowsChosenDocument();
    void firstRunNeedsTheCheckBox();
    void firstRunAgreementIsRemembered();
    void firstRunRefusalClosesTheWindow_data();
    void firstRunRefusalClosesTheWindow();
    void missingDocumentLeavesViewerEmpty();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDialogs::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    AppConfig::instance().init(m_dir->path());
    writeFile(AppConfig::instance().licensePath(), "<p>licence text</p>");
    writeFile(AppConfig::instance().privacyPath(), "<p>privacy text</p>");
}

void TestDialogs::messageBoxButtons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("0") << 0 << false << false;
    QTest::newRow("1") << 1 << true << false;
    QTest::newRow("2") << 2 << true << true;
    QTest::newRow("7") << 7 << true << true;
}

void TestDialogs::messageBoxButtons()
{
    QFETCH(int, type);
    QFETCH(bool, ok);
    QFETCH(bool, cancel);
    CustomMsgBoxDlg box(nullptr, type, "text");
    QCOMPARE(box.isOkShown(), ok);
    QCOMPARE(box.isCancelShown(), cancel);
}

void TestDialogs::messageBoxKeys_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("result");
    QTest::newRow("no buttons, Return") << 0 << "Return" << 1;
    QTest::newRow("no buttons, Enter") << 0 << "Enter" << 1;
    QTest::newRow("no buttons, Escape") << 0 << "Escape" << 0;
    QTest::newRow("OK button") << 2 << "OK" << 1;
    QTest::newRow("Cancel button") << 2 << "Cancel" << 0;
    QTest::newRow("close button") << 1 << "Close" << 0;
}

void TestDialogs::messageBoxKeys()
{
    QFETCH(int, type);
    QFETCH(QString, action);
    QFETCH(int, result);
    CustomMsgBoxDlg box(nullptr, type, "Question?");
    whenModalShown([action](QWidget* modal) {
        if (action == "Return")
            QTest::keyClick(modal, Qt::Key_Return);
        else if (action == "Enter")
            QTest::keyClick(modal, Qt::Key_Enter);
        else if (action == "Escape")
            QTest::keyClick(modal, Qt::Key_Escape);
        else if (QPushButton* button = buttonWithText(modal, action == "Close" ? QString::fromUtf8("\u2715") : action))
            button->click();
    });
    QCOMPARE(box.exec(), result);
}

void TestDialogs::messageBoxMarkup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("wrapped");
    QTest::newRow("plain") << "Delete it?" << true;
    QTest::newRow("less than, no tag") << "A < B" << true;
    QTest::newRow("bold tag") << "<b>bold</b> text" << false;
    QTest::newRow("upper-case tag") << "<DIV style='x'>y</DIV>" << false;
    QTest::newRow("closing tag only") << "a </p> b" << false;
}

void TestDialogs::messageBoxMarkup()
{
    QFETCH(QString, text);
    QFETCH(bool, wrapped);
    CustomMsgBoxDlg box(nullptr, 1, text);
    if (wrapped) {
        QVERIFY(box.contentText().startsWith("<p style='color:#272727; font-size:14px;"));
        QVERIFY(box.contentText().contains(text));
    } else {
        QCOMPARE(box.contentText(), text);
    }
}

void TestDialogs::viewerShowsChosenDocument()
{
    UserLicenseDialog license(nullptr, true, false);
    QCOMPARE(license.documentTitle(), QString("User License Agreement"));
    QVERIFY(license.documentHtml().contains("licence text"));
    QCOMPARE(license.size(), QSize(800, 490));
    QVERIFY(!license.findChild<QCheckBox*>()->isVisibleTo(&license));

    UserLicenseDialog privacy(nullptr, false, false);
    QCOMPARE(privacy.documentTitle(), QString("Privacy Policy"));
    QVERIFY(privacy.documentHtml().contains("privacy text"));
}

void TestDialogs::firstRunNeedsTheCheckBox()
{
    UserLicenseDialog dialog(nullptr, false, true);
    QCOMPARE(dialog.size(), QSize(800, 560));
    QCOMPARE(dialog.documentTitle(), QString("User License Agreement"));
    QPushButton* next = buttonWithText(&dialog, "Next");
    QCheckBox* agree = dialog.findChild<QCheckBox*>();
    QVERIFY(next && agree);
    QCOMPARE(agree->accessibleName(), QString("I agree"));
    QVERIFY(!next->isEnabled());
    agree->click();
    QVERIFY(next->isEnabled());
    agree->click();
    QVERIFY(!next->isEnabled());

    buttonWithText(&dialog, "Privacy Policy")->click();
    QVERIFY(dialog.documentHtml().contains("privacy text"));
    buttonWithText(&dialog, "User License Agreement")->click();
    QVERIFY(dialog.documentHtml().contains("licence text"));
}

void TestDialogs::firstRunAgreementIsRemembered()
{
    QMainWindow window;
    window.show();
    UserLicenseDialog dialog(&window, false, true);
    whenModalShown([](QWidget* modal) {
        QTest::keyClick(modal, Qt::Key_Return); // does nothing here
        modal->findChild<QCheckBox*>()->click();
        buttonWithText(modal, "Next")->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(window.isVisible());
    QSettings ini(AppConfig::instance().iniPath(), QSettings::IniFormat);
    QCOMPARE(ini.value("PRINTNUM/FirstTimeOpen").toInt(), 1);
    QCOMPARE(QFile::permissions(AppConfig::instance().iniPath()) & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

void TestDialogs::firstRunRefusalClosesTheWindow_data()
{
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<bool>("useEscape");
    QTest::newRow("first run, close button") << true << false;
    QTest::newRow("first run, Escape") << true << true;
    QTest::newRow("viewer, close button") << false << false;
}

void TestDialogs::firstRunRefusalClosesTheWindow()
{
    QFETCH(bool, firstRun);
    QFETCH(bool, useEscape);
    QMainWindow window;
    window.show();
    UserLicenseDialog dialog(&window, true, firstRun);
    whenModalShown([useEscape](QWidget* modal) {
        if (useEscape)
            QTest::keyClick(modal, Qt::Key_Escape);
        else
            buttonWithText(modal, QString::fromUtf8("\u2715"))->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(window.isVisible(), !firstRun);
    QVERIFY(!QFile::exists(AppConfig::instance().iniPath()));
}

void TestDialogs::missingDocumentLeavesViewerEmpty()
{
    QFile::remove(AppConfig::instance().privacyPath());
    UserLicenseDialog dialog(nullptr, false, false);
    QCOMPARE(dialog.documentTitle(), QString("Privacy Policy"));
    QVERIFY(dialog.documentHtml().isEmpty());
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
