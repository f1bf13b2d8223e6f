#pragma once

#include "PrintInformation.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>

class PrinterRegistryHooks;
class QSettings;

// The printer groups of print.ini. Every operation opens the file, touches
// its few keys and closes it again; nothing is cached but the count.
class PrinterRegistry
{
public:
    explicit PrinterRegistry(const QString& iniPath, PrinterRegistryHooks* hooks = nullptr);

    void setHooks(PrinterRegistryHooks* hooks);
    // Called on the calling thread with a translated sentence whenever a
    // change to an existing print.ini is refused (locked, unreadable, not
    // replaceable); the change is lost, so the user must be told.
    void setWriteRefusedHandler(std::function<void(const QString& message)> handler);
    // Whether the program carries embedded firmware, and that firmware's version.
    void setEmbeddedFirmware(bool embedded, const QString& packageVersion);

    QString iniPath() const { return m_iniPath; }
    int count() const { return m_count; }
    // Re-reads "PRINTNUM/count".
    int reloadCount();

    // Adds a printer or updates the group with the same serial number
    // (ignoring case). Returns the group number, 0 when print.ini is missing.
    int receiveAddData(const QString& connection, const QString& serialNumber, const QString& modelName,
                       const PRINT_INFORMATION& snmpSettings);

    // Removes the groups whose serial number is in the list (exact match) and
    // renumbers the rest. Returns the number of printers kept.
    int removePrinters(const QStringList& serialNumbers);

    void GetPrintStatus(const PRINT_INFORMATION& info);
    // A burst of status records in one open and close of the file.
    void applyStatusRecords(const QVector<PRINT_INFORMATION>& records);

    // After an upgrade: whether the printer came back with the newest version;
    // nothing while it still reports itself busy.
    std::optional<bool> GetPrintStatusForUpgrade(const PRINT_INFORMATION& info);
    // The same for a burst of records in one open and close of the file: the
    // result by serial number, for the printers that could be judged.
    QHash<QString, bool> applyUpgradeStatusRecords(const QVector<PRINT_INFORMATION>& records);

    void AddUpgradeState(const QString& serialNumber, const QString& state);
    void set_UpgradeState_SLOT(const QString& serialNumber, const QString& key, int value);

    static QString groupName(int number);

private:
    // RegistryFile::update that reports a refusal to the handler.
    bool write(const std::function<bool(QSettings&)>& change);
    int findGroup(const QSettings& settings, const QString& serialNumber) const;
    // Returns whether any stored value changed.
    bool writeStatus(QSettings& settings, int group, const PRINT_INFORMATION& info) const;
    void writeSnmpSettings(QSettings& settings, const PRINT_INFORMATION& snmpSettings) const;

    QString m_iniPath;
    PrinterRegistryHooks* m_hooks;
    bool m_embeddedFirmware = false;
    QString m_packageVersion;
    int m_count = 0;
    std::function<void(const QString&)> m_writeRefused;
};
