/*
 * Serializes every device's toJson into one indented JSON array in state.json under the state
 * directory.
 */
#include "StateFile.h"

#include "PrinterDevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

QString StateFile::path() const
{
    return m_dir + QStringLiteral("/state.json");
}

void StateFile::write(const QVector<PrinterDevice*>& devices) const
{
    // An empty directory turns writing off, and a file that cannot be opened is skipped.
    if (m_dir.isEmpty())
        return;
    QJsonArray list;
    for (const PrinterDevice* d : devices)
        list.append(d->toJson());
    QSaveFile file(path());
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(list).toJson(QJsonDocument::Indented));
    file.commit();
}
