#pragma once

#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTextCodec>

// A print.ini in a fresh folder, written from INI text, read back key by key.
class RegistryFixture
{
public:
    RegistryFixture() : m_iniPath(m_dir.path() + "/print.ini") {}

    QString dir() const { return m_dir.path(); }
    QString iniPath() const { return m_iniPath; }

    void write(const QByteArray& iniText) const
    {
        QFile file(m_iniPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(iniText);
    }

    QVariant value(const QString& key) const
    {
        QSettings settings(m_iniPath, QSettings::IniFormat);
        settings.setIniCodec(QTextCodec::codecForName("UTF-8"));
        return settings.value(key);
    }

    QString text(const QString& key) const { return value(key).toString(); }

    QByteArray bytes() const
    {
        QFile file(m_iniPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool contains(const QString& key) const
    {
        QSettings settings(m_iniPath, QSettings::IniFormat);
        return settings.contains(key);
    }

private:
    QTemporaryDir m_dir;
    QString m_iniPath;
};
