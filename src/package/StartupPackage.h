#pragma once

#include "HostFileMap.h"
#include "ModelRecordSink.h"
#include "PackageLocator.h"

#include <QByteArray>
#include <QString>

// tivora's start-up reading of the package appended to its own executable.
// The host file is mapped read-only,
// never copied: the still-encrypted payload is a view over the map, valid for
// as long as this object lives. The image is never decrypted here.
class StartupPackage
{
public:
    enum class Outcome
    {
        HostUnreadable,     // "The file cannot be openned!": nothing else happened
        NoEmbeddedFirmware, // not positioned or VID test failed: fill the table from print.ini
        EmbeddedFirmware,   // records handed to the table, version and payload kept
    };

    StartupPackage() = default;
    StartupPackage(const StartupPackage&) = delete;
    StartupPackage& operator=(const StartupPackage&) = delete;

    // Maps and searches the host; `table` receives the model records (model type set to 1),
    // last record first; pass nullptr when the table is already filled.
    Outcome read(const QString& hostPath, ModelRecordSink* table);

    Outcome outcome() const { return m_outcome; }
    bool hasEmbeddedFirmware() const { return m_outcome == Outcome::EmbeddedFirmware; }
    // The last record's version text; empty without embedded firmware.
    QString packageVersion() const { return m_version; }
    // The encrypted payload: QByteArray::fromRawData over the map (no copy);
    // empty without embedded firmware.
    QByteArray payload() const;
    // The package's last record (all zero when nothing was positioned): the
    // template of the print.ini fill.
    PackageModelRecord lastRecord() const { return m_location.lastRecord; }
    const PackageLocation& location() const { return m_location; }

private:
    HostFileMap m_host;
    PackageLocation m_location;
    Outcome m_outcome = Outcome::HostUnreadable;
    QString m_version;
};
