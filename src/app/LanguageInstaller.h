#pragma once

#include <QLocale>

class QTranslator;

namespace LanguageInstaller {
// Loads the translation of a system language into the translator and installs
// it in the application. Languages without a translation change nothing.
// Returns whether a translation was loaded.
bool installLanguage(QTranslator& translator, QLocale::Language language = QLocale::system().language());
} // namespace LanguageInstaller
