#pragma once

#include <QString>
#include <QStringList>

// Process-wide configuration: the application directory, the paths derived
// from it and the two hand-edited debug switches of print.ini.
class AppConfig
{
public:
    static AppConfig& instance();

    // Returns true when print.ini exists and the debug switches were read.
    bool init(const QString& appDir);
    void readDebugSwitches();

    int enableLogFile() const { return m_enableLogFile; }
    int outputMsg() const { return m_outputMsg; }
    QString appDir() const { return m_appDir; }
    QString iniPath() const { return m_iniPath; }
    QString licensePath() const { return m_licensePath; }
    QString privacyPath() const { return m_privacyPath; }
    QString helpPath() const { return m_helpPath; }

    // Model lists of print.ini, filled on demand by the supported-model readers.
    QStringList supportedModels;
    QStringList modelPids;
    QStringList modelVids;

    // Version of the firmware embedded in the program; empty when it carries none.
    QString packageVersion;

private:
    AppConfig() = default;

    int m_enableLogFile = 0;
    int m_outputMsg = 0;
    QString m_appDir;
    QString m_iniPath;
    QString m_licensePath;
    QString m_privacyPath;
    QString m_helpPath;
};
