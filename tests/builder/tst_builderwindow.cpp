/*
 * Drives BuilderWindow through its widgets, found by object name, as a user would: filling fields,
 * clicking buttons and reading the message boxes it opens. init and cleanup give each test a
 * fresh, shown window, so saved model lists never carry over between tests. Message boxes are
 * modal, so a MessageBoxAnswerer is created before the click; it polls for the box, records its
 * text and button and closes it. What Start writes is checked with locatePackage,
 * packageModelRecords and PackageCipher. The last two tests cover accessible names and labels, and
 * the English texts for languages other than Chinese.
 */
#include "BuilderWindow.h"
#include "PackageCipher.h"
#include "PackageLocator.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

namespace {
// Answers the next message box with its only button and keeps its text.
class MessageBoxAnswerer : public QObject
{
public:
    MessageBoxAnswerer()
    {
        // Polls every 5 ms while the modal box runs its own event loop, because the click that
        // opens the box does not return until the box closes. Button text is kept only for a box
        // with one button, and clicking the first button closes the box.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts.append(box->text());
            buttons.append(box->buttons().size() == 1 ? box->buttons().first()->text() : QString());
            box->buttons().first()->click();
        });
        m_timer.start(5);
    }
    QStringList texts;
    QStringList buttons;

private:
    QTimer m_timer;
};

const QLabel* labelFor(const QWidget* field)
{
    // Searches only the field's parent, and matches only a label that names the field as its
    // buddy; nullptr otherwise.
    for (const QLabel* label : field->parentWidget()->findChildren<QLabel*>())
        if (label->buddy() == field)
            return label;
    return nullptr;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class BuilderWindowTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void saveValidates_data();
    void saveValidates();
    void deleteThenStartWritesTwoRecords();
    void resetEmptiesTheListOnly();
    void startRefusesEmptyListAndUnreadableFirmware();
    void controlsAreNamedForAssistiveTools();
    void otherLanguagesReadEnglish();

private:
    void fill(const QString& name, const QString& vid, const QString& pid, const QString& size, const QString& version,
              const QString& type = "Alder");
    void click(const char* button);
    QLineEdit* line(const char* name) { return m_window->findChild<QLineEdit*>(name); }

    BuilderWindow* m_window = nullptr;
};

void BuilderWindowTest::init()
{
    m_window = new BuilderWindow;
    m_window->show();
}

void BuilderWindowTest::cleanup()
{
    delete m_window;
    m_window = nullptr;
}

void BuilderWindowTest::fill(const QString& name, const QString& vid, const QString& pid, const QString& size,
                             const QString& version, const QString& type)
{
    line("leModelName")->setText(name);
    line("leVid")->setText(vid);
    line("lePid")->setText(pid);
    line("leFwSize")->setText(size);
    line("leVersion")->setText(version);
    auto* types = m_window->findChild<QComboBox*>("cbModelType");
    // findText gives -1 for an unknown type text, which leaves the combo box with no current item.
    types->setCurrentIndex(types->findText(type));
}

void BuilderWindowTest::click(const char* button)
{
    auto* pushButton = m_window->findChild<QPushButton*>(button);
    QVERIFY(pushButton);
    QTest::mouseClick(pushButton, Qt::LeftButton);
}

void BuilderWindowTest::saveValidates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("vid");
    QTest::addColumn<QString>("pid");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("valid") << "TX8820QE"
                           << "6d1f"
                           << "3a05"
                           << "1000"
                           << "1.0" << true;
    // 32 bytes of name and 10 bytes of version are the most accepted; one more byte is refused, as
    // is any empty field.
    QTest::newRow("name of 32 bytes") << QString(32, 'N') << "6d1f"
                                      << "3a05"
                                      << "1"
                                      << "1.0" << true;
    QTest::newRow("name of 33 bytes") << QString(33, 'N') << "6d1f"
                                      << "3a05"
                                      << "1"
                                      << "1.0" << false;
    QTest::newRow("version of 10 bytes") << "TX"
                                         << "6d1f"
                                         << "3a05"
                                         << "1"
                                         << "1.2.3.4.56" << true;
    QTest::newRow("version of 11 bytes") << "TX"
                                         << "6d1f"
                                         << "3a05"
                                         << "1"
                                         << "1.2.3.4.567" << false;
    QTest::newRow("no name") << ""
                             << "6d1f"
                             << "3a05"
                             << "1"
                             << "1.0" << false;
    QTest::newRow("no VID") << "TX"
                            << ""
                            << "3a05"
                            << "1"
                            << "1.0" << false;
    QTest::newRow("no PID") << "TX"
                            << "6d1f"
                            << ""
                            << "1"
                            << "1.0" << false;
    QTest::newRow("no size") << "TX"
                             << "6d1f"
                             << "3a05"
                             << ""
                             << "1.0" << false;
    QTest::newRow("no version") << "TX"
                                << "6d1f"
                                << "3a05"
                                << "1"
                                << "" << false;
}

void BuilderWindowTest::saveValidates()
{
    QFETCH(QString, name);
    QFETCH(QString, vid);
    QFETCH(QString, pid);
    QFETCH(QString, size);
    QFETCH(QString, version);
    QFETCH(bool, accepted);

    MessageBoxAnswerer answerer;
    // Every row uses Cedar, which the window stores as type 3, unlike the command line, which
    // gives it 0.
    fill(name, vid, pid, size, version, "Cedar");
    click("pbSave");
    // A refused save adds nothing to either the records or the list box.
    QCOMPARE(m_window->modelRecords().size(), accepted ? 1 : 0);
    QCOMPARE(m_window->findChild<QComboBox*>("cbModelList")->count(), accepted ? 1 : 0);
    if (accepted) {
        const PackageModelRecord record = m_window->modelRecords().first();
        QCOMPARE(record.modelType, 3); // "Cedar" in the window
        QCOMPARE(record.vid, 0x6D1F);
        QCOMPARE(record.pid, 0x3A05);
        QCOMPARE(QString::fromLatin1(record.nameBytes()), name);
        QCOMPARE(QString::fromLatin1(record.versionBytes()), version);
        QCOMPARE(record.modelCount, 1);
        QVERIFY(answerer.texts.isEmpty());
    } else {
        // A refusal opens exactly one box with exactly one button.
        QCOMPARE(answerer.texts, QStringList{"输入参数无效"});
        QCOMPARE(answerer.buttons, QStringList{"确定"});
    }
}

void BuilderWindowTest::deleteThenStartWritesTwoRecords()
{
    QTemporaryDir dir;
    const QByteArray image(1003, 'i');
    const QByteArray program(3000, 'p');
    writeFile(dir.filePath("fw.bin"), image);
    writeFile(dir.filePath("tivora"), program);
    line("leFirmwarePath")->setText(dir.filePath("fw.bin"));
    line("leTargetPath")->setText(dir.filePath("tivora"));

    MessageBoxAnswerer answerer;
    // The typed firmware size matches the 1003-byte image.
    fill("One", "6d1f", "1", "1003", "4.0", "Alder");
    click("pbSave");
    fill("Two", "6d1f", "2", "1003", "4.0", "Birch");
    click("pbSave");
    fill("Three", "6d1f", "3", "1003", "4.0", "Elmwood");
    click("pbSave");
    QCOMPARE(m_window->modelRecords().size(), 3);
    auto* list = m_window->findChild<QComboBox*>("cbModelList");
    // Index 1 is Two, the second one saved, so One and Three remain.
    list->setCurrentIndex(1);
    click("pbDelete");
    QCOMPARE(list->count(), 2);
    QCOMPARE(m_window->modelRecords().size(), 2);
    click("pbStart");
    // One box reports the written sizes; 1008 is the 1003-byte image padded to a multiple of 8.
    QCOMPARE(answerer.texts, QStringList{"写入密文数据1008；写入结构体数据68\n"});

    QFile file(dir.filePath("tivora"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray host = file.readAll();
    QVERIFY(host.startsWith(program));
    // The package follows the program, whose bytes stay unchanged.
    const PackageLocation location = locatePackage(host, PackageReader::Quillon);
    QVERIFY(location.embedded);
    const QList<PackageModelRecord> records = packageModelRecords(host.constData(), host.size(), location);
    QCOMPARE(records.size(), 2);
    // Records are stored newest first, Three and then One, and Elmwood is type 5.
    QCOMPARE(records.at(0).nameBytes(), QByteArray("Three"));
    QCOMPARE(records.at(0).modelType, 5);
    QCOMPARE(records.at(1).nameBytes(), QByteArray("One"));
    for (const PackageModelRecord& record : records) {
        QCOMPARE(record.modelCount, 2);
        QCOMPARE(record.tableSize, 136);
        QCOMPARE(record.firmwareSize, 1003);
    }
    QByteArray decrypted;
    PackageCipher::decryptPayload(host.mid(int(location.payloadOffset()), int(location.payloadLength())), "Dravel",
                                  &decrypted);
    // The 5 zeros are the padding from 1003 to 1008 bytes.
    QCOMPARE(decrypted, image + QByteArray(5, '\0'));
}

void BuilderWindowTest::resetEmptiesTheListOnly()
{
    MessageBoxAnswerer answerer;
    line("leFirmwarePath")->setText("/some/fw.bin");
    line("leTargetPath")->setText("/some/tivora");
    fill("One", "6d1f", "1", "10", "1.0");
    click("pbSave");
    // Reset empties the saved list and the five model fields but keeps both paths.
    click("pbReset");
    QVERIFY(m_window->modelRecords().isEmpty());
    QCOMPARE(m_window->findChild<QComboBox*>("cbModelList")->count(), 0);
    for (const char* name : {"leModelName", "leVid", "lePid", "leFwSize", "leVersion"})
        QVERIFY(line(name)->text().isEmpty());
    QCOMPARE(line("leFirmwarePath")->text(), QString("/some/fw.bin"));
    QCOMPARE(line("leTargetPath")->text(), QString("/some/tivora"));
    click("pbDelete"); // nothing to delete: nothing happens
    QVERIFY(answerer.texts.isEmpty());
}

void BuilderWindowTest::startRefusesEmptyListAndUnreadableFirmware()
{
    QTemporaryDir dir;
    const QByteArray program(2000, 'p');
    writeFile(dir.filePath("tivora"), program);
    line("leTargetPath")->setText(dir.filePath("tivora"));
    line("leFirmwarePath")->setText(dir.filePath("missing.bin"));

    MessageBoxAnswerer answerer;
    // The first Start has no saved model; the second has one, but the firmware file does not
    // exist. Each gets the same refusal.
    click("pbStart");
    fill("One", "6d1f", "1", "10", "1.0");
    click("pbSave");
    click("pbStart");
    QCOMPARE(answerer.texts, QStringList({"输入参数无效", "输入参数无效"}));
    QFile file(dir.filePath("tivora"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), program); // no package without a readable image
}

void BuilderWindowTest::controlsAreNamedForAssistiveTools()
{
    // findChildren searches recursively, so it also finds the parts inside combo boxes; these are
    // skipped below.
    const QList<QWidget*> widgets = m_window->findChildren<QWidget*>();
    int controls = 0;
    for (QWidget* widget : widgets) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPushButton*>(widget) ||
            qobject_cast<QComboBox*>(widget)) {
            if (widget->parentWidget() != m_window)
                continue; // parts of a combo box
            ++controls;
            QVERIFY2(!widget->accessibleName().isEmpty(), qPrintable(widget->objectName()));
            // Every control must be reachable with Tab.
            QVERIFY(widget->focusPolicy() & Qt::TabFocus);
            // What assistive tools read: a button's own text, a field's label.
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(accessible);
            if (auto* button = qobject_cast<QPushButton*>(widget)) {
                QCOMPARE(accessible->text(QAccessible::Name), button->text());
            } else {
                const QLabel* label = labelFor(widget);
                QVERIFY2(label, qPrintable(widget->objectName()));
                bool labelled = false;
                for (const auto& relation : accessible->relations(QAccessible::Label))
                    labelled = labelled || relation.first->object() == label;
                QVERIFY2(labelled, qPrintable(widget->objectName()));
                // On Linux a combo box's name is its current item; its label
                // reaches assistive tools through the relation above.
                if (qobject_cast<QLineEdit*>(widget))
                    QCOMPARE(accessible->text(QAccessible::Name), label->text());
            }
        }
    }
    // 15 controls sit directly on the window, so adding or removing one changes this count.
    QCOMPARE(controls, 15);
}

// The window is written in Chinese; any other system language gets every
// text of it in English, message boxes included.
void BuilderWindowTest::otherLanguagesReadEnglish()
{
    QTranslator translator;
    // Chinese needs no translation, so nothing is installed and false comes back; another
    // language, here French, installs the English texts into translator.
    QVERIFY(!BuilderWindow::installTranslation(translator, QLocale::Chinese));
    QVERIFY(BuilderWindow::installTranslation(translator, QLocale::French));
    // Created after the translator is installed, so its texts are built in English.
    BuilderWindow window;
    window.show();
    QStringList texts;
    for (QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (QPushButton* button : window.findChildren<QPushButton*>())
        texts << button->text() << button->accessibleName();
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        texts << field->accessibleName();
    // \p{Han} matches any Chinese character; no collected text may contain one.
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    for (const QString& text : qAsConst(texts))
        QVERIFY2(!han.match(text).hasMatch(), qPrintable(text));
    QVERIFY(texts.contains("Firmware path"));
    QVERIFY(texts.contains("Program to append to"));
    QVERIFY(texts.contains("Browse..."));
    QVERIFY(texts.contains("VID (hexadecimal)"));

    MessageBoxAnswerer answerer;
    auto* start = window.findChild<QPushButton*>("pbStart");
    QVERIFY(start);
    QCOMPARE(start->text(), QString("Start"));
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(answerer.texts, QStringList({"Invalid input."}));
    QCOMPARE(answerer.buttons, QStringList({"OK"}));
    // Removed so that the English texts do not stay installed after this test.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(BuilderWindowTest)
#include "tst_builderwindow.moc"
