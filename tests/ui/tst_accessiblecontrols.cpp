// Every window as a screen reader walks it: each control it reaches has a
// name, the one a sighted user reads (a button's own text, a field's label),
// and can be reached by keyboard.
#include "AboutDialogView.h"
#include "AppConfig.h"
#include "CustomMsgBoxDlg.h"
#include "FWInformation.h"
#include "PrintSearchDialog.h"
#include "SearchConfigView.h"
#include "SelectItem.h"
#include "UpgradeStatusView.h"
#include "UserLicenseDialog.h"
#include "loadingDialogForUpgrade.h"
#include "loadingDialogView.h"
#include "mainView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using WindowFactory = std::function<std::unique_ptr<QWidget>()>;
// Lets QTest::addColumn and QFETCH carry a std::function.
Q_DECLARE_METATYPE(WindowFactory)

namespace {
// Counts a node as a control by its role. Any other node counts only if it can be ticked.
bool isControl(const QAccessibleInterface* node)
{
    switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Link:
    case QAccessible::PageTab:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::ListItem:
    case QAccessible::MenuItem:
        return true;
    default:
        return node->state().checkable; // a ticked cell or list entry
    }
}

// \w matches letters, digits and underscore, so an empty name or one made only of a symbol such as
// "×" fails.
bool hasWords(const QString& text)
{
    return text.contains(QRegularExpression(QStringLiteral("\\w")));
}

// Drops each & that is not followed by another &: "&Save" becomes "Save" and "A&&B" becomes "A&B",
// as the text is displayed.
QString withoutMnemonic(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// Finds the first label anywhere in the field's top-level window whose buddy is this field, or
// null when there is none.
const QLabel* labelOf(const QWidget* field)
{
    const QList<QLabel*> labels = field->window()->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->buddy() == field)
            return label;
    }
    return nullptr;
}

// Items with no QObject are identified by their Value text. The role is printed as its number.
QString describe(const QAccessibleInterface* node)
{
    const QObject* object = node->object();
    return QStringLiteral("%1 '%2' (%3)")
        .arg(object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("item"),
             object ? object->objectName() : node->text(QAccessible::Value))
        .arg(int(node->role()));
}

// What is wrong with one control, empty when nothing is.
QString problemOf(QAccessibleInterface* node)
{
    // A sign such as a cross is a picture: it does not name anything.
    const QString name = node->text(QAccessible::Name);
    if (!hasWords(name))
        return describe(node) + QStringLiteral(": no name in words ('%1')").arg(name);
    // Items backed by no widget, such as list entries, get only the name check.
    auto* widget = qobject_cast<QWidget*>(node->object());
    if (!widget || node->object() == nullptr)
        return QString();
    // Cells are exempt. Any other control needs the TabFocus bit, which StrongFocus also includes.
    if (node->role() != QAccessible::Cell && !(widget->focusPolicy() & Qt::TabFocus))
        return describe(node) + ": not reached by Tab";
    // A field, or a button that shows its current choice, is named by its label.
    if (const QLabel* label = labelOf(widget)) {
        // A combo box's name is its current item here; its label comes as a relation.
        if (!qobject_cast<QComboBox*>(widget) && name != withoutMnemonic(label->text()))
            return describe(node) + QStringLiteral(": named '%1', labelled '%2'").arg(name, label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A button whose text has no words, for example one that shows only an icon, is not
        // compared with its name.
        const QString visible = withoutMnemonic(button->text());
        if (hasWords(visible) && name != visible)
            return describe(node) + QStringLiteral(": named '%1', shows '%2'").arg(name, visible);
    }
    return QString();
}

// Walks depth-first, counting controls and collecting problems. An invisible node is skipped
// together with its whole subtree.
void sweep(QAccessibleInterface* node, QStringList* problems, int* controls)
{
    if (!node || node->state().invisible)
        return;
    if (isControl(node)) {
        ++*controls;
        const QString problem = problemOf(node);
        if (!problem.isEmpty())
            problems->append(problem);
    }
    for (int i = 0; i < node->childCount(); ++i)
        sweep(node->child(i), problems, controls);
}

// INI content for two printers, one on USB and one at an IP address.
QByteArray twoPrinters()
{
    return "[PRINTNUM]\nFirstTimeOpen=1\ncount=2\n"
           "[PRINT_1]\nstrPrintSN=SN1\nstrPrintConnect=USB\nstrPrintModel=TX8820QE\nstrPrintVersion=1.0\n"
           "[PRINT_2]\nstrPrintSN=SN2\nstrPrintConnect=10.0.0.2\nstrPrintModel=TX8820QE\nstrPrintVersion=1.0\n";
}
} // namespace

class TestAccessibleControls : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each row.
    void init();
    void everyControlIsNamed_data();
    void everyControlIsNamed();

private:
    // Replaced in each init, which deletes the previous row's directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Stays empty and is passed to the upgrade dialog as its results.
    QMap<QString, bool> m_upgradeResults;
};

void TestAccessibleControls::init()
{
    CustomMsgBoxDlg::resetAnswers();
    m_dir = std::make_unique<QTemporaryDir>();
    AppConfig::instance().init(m_dir->path());
    QFile ini(AppConfig::instance().iniPath());
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write(twoPrinters());
}

void TestAccessibleControls::everyControlIsNamed_data()
{
    QTest::addColumn<WindowFactory>("makeWindow");
    QTest::addColumn<int>("atLeast"); // controls the walk must reach: the walk itself is checked
    QTest::newRow("main window") << WindowFactory([] { return std::make_unique<mainView>(); }) << 15;
    QTest::newRow("search, USB") << WindowFactory([] {
        return std::make_unique<SearchConfigView>(nullptr, AppConfig::instance().iniPath());
    }) << 4;
    // Clicks the "IP search" button before the walk, so the IP controls are shown and counted,
    // hence 10.
    QTest::newRow("search, IP") << WindowFactory([] {
        auto view = std::make_unique<SearchConfigView>(nullptr, AppConfig::instance().iniPath());
        const QList<QAbstractButton*> buttons = view->findChildren<QAbstractButton*>();
        for (QAbstractButton* button : buttons) {
            if (button->text() == QLatin1String("IP search"))
                button->click();
        }
        return view;
    }) << 10;
    QTest::newRow("about") << WindowFactory([] { return std::make_unique<AboutDialogView>(); }) << 1;
    QTest::newRow("message, OK and Cancel")
        << WindowFactory([] { return std::make_unique<CustomMsgBoxDlg>(nullptr, 2, QStringLiteral("Delete?")); }) << 2;
    QTest::newRow("firmware information") << WindowFactory([] {
        return std::make_unique<FWInformation>(FWInformation::Pairs{{QStringLiteral("SN1"), QStringLiteral("1.2")}});
    }) << 1;
    QTest::newRow("licence, first run") << WindowFactory([] {
        return std::make_unique<UserLicenseDialog>(nullptr, true, true);
    }) << 4;
    // A waiting dialog is expected to reach no control, so only naming is checked there.
    QTest::newRow("waiting") << WindowFactory([] {
        return std::make_unique<loadingDialogView>(QStringLiteral("Wait"));
    }) << 0;
    QTest::newRow("search progress") << WindowFactory([] { return std::make_unique<PrintSearchDialog>(); }) << 1;
    // Captures this for m_upgradeResults. The factory runs only inside everyControlIsNamed, while
    // the test object exists.
    QTest::newRow("upgrade progress") << WindowFactory([this] {
        return std::make_unique<loadingDialogForUpgrade>(nullptr, m_upgradeResults, AppConfig::instance().iniPath());
    }) << 1;
    QTest::newRow("state filter") << WindowFactory([] { return std::make_unique<UpgradeStatusView>(); }) << 1;
    QTest::newRow("rows per page") << WindowFactory([] { return std::make_unique<SelectItem>(); }) << 1;
}

void TestAccessibleControls::everyControlIsNamed()
{
    QFETCH(WindowFactory, makeWindow);
    QFETCH(int, atLeast);
    std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    // The walk starts only after the window is exposed, so visibility in the tree matches the
    // window as shown.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QStringList problems;
    int controls = 0;
    sweep(QAccessible::queryAccessibleInterface(window.get()), &problems, &controls);
    // Lists every problem, one per line.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    // Prints the count reached when the walk falls short.
    QVERIFY2(controls >= atLeast, qPrintable(QString::number(controls)));
    window->close();
}

QTEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
