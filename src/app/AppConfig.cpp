/*
 * Fills the process-wide configuration from the application directory. The language-specific
 * document paths come from the system locale through LanguageTable, and the two debug switches are
 * read from print.ini.
 */
#include "AppConfig.h"

#include "LanguageTable.h"
#include "RegistryFile.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

AppConfig& AppConfig::instance()
{
    static AppConfig config;
    return config;
}

bool AppConfig::init(const QString& appDir)
{
    m_appDir = QDir::fromNativeSeparators(appDir);
    m_iniPath = m_appDir + "/" + "print.ini";

    const LanguageDocuments docs = LanguageTable::documentsFor(QLocale::system().language());
    m_licensePath = m_appDir + "/" + docs.licenseFile;
    m_privacyPath = m_appDir + "/" + docs.privacyFile;
    m_helpPath = m_appDir + "/" + "help" + "/" + docs.helpFile;

    // The switches are reset before the file check, so an init that fails because print.ini is
    // missing leaves both at 0.
    m_enableLogFile = 0;
    m_outputMsg = 0;
    if (!QFileInfo(m_iniPath).isFile())
        return false;
    readDebugSwitches();
    return true;
}

void AppConfig::readDebugSwitches()
{
    const auto settings = RegistryFile::open(m_iniPath);
    m_enableLogFile = RegistryFile::readInt(*settings, "Debug/EnableLogFile");
    m_outputMsg = RegistryFile::readInt(*settings, "Debug/OutputMsg");
}
