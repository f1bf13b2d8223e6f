#pragma once

#include "ProgressReporter.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

class ParseFW;

// One firmware upgrade job: reads the image and sends it to one printer.
class QuillonClass : public QObject
{
    Q_OBJECT
public:
    // appDir empty: the folder of the running program.
    explicit QuillonClass(const QString& appDir = QString(), QObject* parent = nullptr);

    void setUpdateParameters(const QString& host, const QString& serialNumber, const QString& devNum);
    // The process exit code.
    int runUpdate();

    int downloadFw(const QString& host, const QString& serialNumber, const char* image, qint64 length,
                   const QString& devNum);
    int sendOverTcp(const ParseFW& parser);
    void reportProgress(const QString& host, const QString& serialNumber, int percent) const;

    qint32 quillonType() const { return m_QuillonType; }

private:
    QString m_appDir;
    ProgressReporter m_progress;
    qint32 m_QuillonType = 1; // 0 USB, 1 network
    QString strHostName;
    QString strPrinterSN;
    QString strDevNum;
};
