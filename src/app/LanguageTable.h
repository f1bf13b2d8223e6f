#pragma once

#include <QLocale>
#include <QString>

struct LanguageDocuments
{
    QString licenseFile;
    QString privacyFile;
    QString helpFile;
};

// Which documents and which translation resource belong to a system language.
namespace LanguageTable {
LanguageDocuments documentsFor(QLocale::Language language);
// Empty for languages that keep the built-in English texts.
QString translationResourceFor(QLocale::Language language);
} // namespace LanguageTable
