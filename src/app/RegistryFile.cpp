#include "RegistryFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

bool RegistryFile::exists(const QString& iniPath)
{
    return QFileInfo(iniPath).isFile();
}

std::unique_ptr<QSettings> RegistryFile::open(const QString& iniPath)
{
    auto settings = std::make_unique<QSettings>(iniPath, QSettings::IniFormat);
    settings->setIniCodec(QTextCodec::codecForName("UTF-8"));
    return settings;
}

std::unique_ptr<QSettings> RegistryFile::openCreating(const QString& iniPath)
{
    if (!exists(iniPath)) {
        QFile file(iniPath);
        // The file holds SNMP credentials later on: nobody else may read it.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return open(iniPath);
}

int RegistryFile::readInt(const QSettings& settings, const QString& key, int defaultValue)
{
    bool ok = false;
    const int value = settings.value(key, defaultValue).toInt(&ok);
    return ok ? value : 0;
}
