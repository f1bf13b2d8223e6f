#pragma once

#include "PrintInformation.h"

#include <QObject>
#include <QString>
#include <QStringList>

// Printer operations over USB; each one opens its own port for the call.
class PrinterHelper : public QObject
{
    Q_OBJECT
public:
    explicit PrinterHelper(QObject* parent = nullptr) : QObject(parent) {}

    // Appends the printer interfaces' paths (fax and port interfaces left out);
    // returns how many interfaces were enumerated, 0 when none could be.
    int enumUSBPrinters(QStringList& devicePaths);
    bool hasIppDevice();
    // Switches the maker's IPP-over-USB interfaces to the bidirectional protocol.
    bool switchIppPort();

    // Fills the record's strPrintVersion and strSNNumber from the printer's
    // identity reply: -1 for an empty path, else 0 (record unchanged when the
    // port cannot be opened, both texts empty when the request fails).
    int requestPrintSNNumberFromUSB(PRINT_INFORMATION& record, const QString& devicePath);

    // False when the port cannot be opened.
    bool readIdentity(const QString& devicePath, QString* version, QString* serial);
};
