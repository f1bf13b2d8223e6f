/*
 * Checks the language table and the translation installer without a GUI. table pairs each QLocale
 * language with the suffix of its licence, privacy and help files and with its compiled
 * translation resource. Languages without their own set fall back to the 'en' files and get no
 * resource. It also opens every named file under the application folder that the build defines,
 * requiring more than 100 bytes and an HTML or PDF header. installsTranslation loads a language
 * and checks that the upgrade state text, and the reverse lookup from that text, follow it.
 */
#include "LanguageInstaller.h"
#include "LanguageTable.h"
#include "UpgradeState.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

// The translations are compiled into the user-interface library.
static void initTranslations()
{
    // Q_INIT_RESOURCE registers resources compiled into a library, which the ':/' paths need
    // before they resolve. initTestCase calls it once, before any test.
    Q_INIT_RESOURCE(translations);
}

class TestLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { initTranslations(); }
    void table_data();
    void table();
    void installsTranslation_data();
    void installsTranslation();
};

void TestLanguage::table_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("resource");
    QTest::newRow("Chinese") << QLocale::Chinese << "zh"
                             << ":/Chinese.qm";
    QTest::newRow("French") << QLocale::French << "fr"
                            << ":/Fr.qm";
    QTest::newRow("Russian") << QLocale::Russian << "ru"
                             << ":/Ru.qm";
    QTest::newRow("Italian") << QLocale::Italian << "it"
                             << ":/It.qm";
    QTest::newRow("Spanish") << QLocale::Spanish << "es"
                             << ":/Es.qm";
    QTest::newRow("Portuguese") << QLocale::Portuguese << "pt"
                                << ":/Pt.qm";
    QTest::newRow("English") << QLocale::English << "en"
                             << "";
    // German and Japanese take the 'en' files and an empty resource, exactly like English.
    QTest::newRow("German") << QLocale::German << "en"
                            << "";
    QTest::newRow("Japanese") << QLocale::Japanese << "en"
                              << "";
}

void TestLanguage::table()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, suffix);
    QFETCH(QString, resource);
    const LanguageDocuments docs = LanguageTable::documentsFor(language);
    QCOMPARE(docs.licenseFile, "User_License_" + suffix + ".html");
    QCOMPARE(docs.privacyFile, "Privacy_Policy_" + suffix + ".html");
    QCOMPARE(docs.helpFile, "User_helpfile_" + suffix + ".pdf");
    QCOMPARE(LanguageTable::translationResourceFor(language), resource);
    // The build delivers every document beside the program.
    for (const QString& path :
         {QString(TIVORA_APP_DIR "/") + docs.licenseFile, QString(TIVORA_APP_DIR "/") + docs.privacyFile,
          QString(TIVORA_APP_DIR "/help/") + docs.helpFile}) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly) && file.size() > 100, qPrintable(path));
        // The header check accepts either form for every path: help files begin with %PDF- and the
        // documents with an HTML doctype.
        QVERIFY(file.peek(5) == "%PDF-" || file.peek(15) == "<!DOCTYPE html>");
    }
    // An empty resource means no translation exists for that language, so there is nothing to look
    // for.
    if (!resource.isEmpty())
        QVERIFY2(QFile::exists(resource), qPrintable(resource));
}

void TestLanguage::installsTranslation_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QString>("upgradable");
    QTest::newRow("French") << QLocale::French << QString::fromUtf8("Mise à jour possible");
    QTest::newRow("Chinese") << QLocale::Chinese << QString::fromUtf8("可升级");
    QTest::newRow("Russian") << QLocale::Russian << QString::fromUtf8("Доступно обновление");
    QTest::newRow("Italian") << QLocale::Italian << QString::fromUtf8("Aggiornabile");
    QTest::newRow("Spanish") << QLocale::Spanish << QString::fromUtf8("Actualizable");
    QTest::newRow("Portuguese") << QLocale::Portuguese << QString::fromUtf8("Atualizável");
    QTest::newRow("German keeps English") << QLocale::German << QString("Upgradable");
}

void TestLanguage::installsTranslation()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QString, upgradable);
    QTranslator translator;
    // installLanguage reports false for German, which has no translation, and the text stays the
    // English 'Upgradable'.
    const bool loaded = LanguageInstaller::installLanguage(translator, language);
    QCOMPARE(loaded, language != QLocale::German);
    // State code 0 must be displayed in the installed language, e.g. 'Aggiornabile' for Italian.
    QCOMPARE(UpgradeState::displayText(0), upgradable);
    // The reverse mapping follows the language on screen.
    QCOMPARE(UpgradeState::codeForText(upgradable), 0);
    // Removing the translator undoes the install, so the next row starts from the untranslated
    // texts again.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "tst_language.moc"
