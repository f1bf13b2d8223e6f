/*
 * Maps a system language to a file-name suffix and a Qt resource path using one static table. Both
 * lookups go through a linear search of that table. Languages missing from the table fall back to
 * English document names and an empty resource name.
 */
#include "LanguageTable.h"

namespace {
struct LanguageEntry
{
    QLocale::Language language;
    const char* suffix;
    const char* resource;
};

const LanguageEntry kLanguages[] = {
    {QLocale::Chinese, "zh", ":/Chinese.qm"}, {QLocale::French, "fr", ":/Fr.qm"},
    {QLocale::Russian, "ru", ":/Ru.qm"},      {QLocale::Italian, "it", ":/It.qm"},
    {QLocale::Spanish, "es", ":/Es.qm"},      {QLocale::Portuguese, "pt", ":/Pt.qm"},
};

const LanguageEntry* find(QLocale::Language language)
{
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.language == language)
            return &entry;
    }
    // A null result here is what triggers the English fallback in both lookups.
    return nullptr;
}
} // namespace

LanguageDocuments LanguageTable::documentsFor(QLocale::Language language)
{
    const LanguageEntry* entry = find(language);
    // For example, German is not in the table, so the documents are User_License_en.html,
    // Privacy_Policy_en.html and User_helpfile_en.pdf.
    const QString suffix = entry ? QString::fromLatin1(entry->suffix) : QStringLiteral("en");
    return {"User_License_" + suffix + ".html", "Privacy_Policy_" + suffix + ".html",
            "User_helpfile_" + suffix + ".pdf"};
}

QString LanguageTable::translationResourceFor(QLocale::Language language)
{
    const LanguageEntry* entry = find(language);
    return entry ? QString::fromLatin1(entry->resource) : QString();
}
