/*
 * Loads the translation resource for a language into the given translator and installs it.
 * Languages without a table entry return false early. The result is the load outcome only: a
 * failed installTranslator is logged but does not change the return value.
 */
#include "LanguageInstaller.h"

#include "LanguageTable.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTranslator>

bool LanguageInstaller::installLanguage(QTranslator& translator, QLocale::Language language)
{
    const QString resource = LanguageTable::translationResourceFor(language);
    if (resource.isEmpty())
        return false;
    const bool loaded = translator.load(resource);
    qDebug().nospace() << "bload = " << loaded;
    const bool installed = QCoreApplication::installTranslator(&translator);
    qDebug().nospace() << "binstallTranslator = " << installed;
    return loaded;
}
