#pragma once

#include <QString>
#include <QVector>

class PrinterDevice;

// <dir>/state.json: what every device received and how it stands now.
// Replaced atomically, so a reader never sees half a file.
class StateFile
{
public:
    explicit StateFile(const QString& dir) : m_dir(dir) {}
    QString path() const;
    void write(const QVector<PrinterDevice*>& devices) const;

private:
    QString m_dir;
};
