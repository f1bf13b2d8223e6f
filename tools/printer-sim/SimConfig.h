// Configuration of the network printer simulator: one record per printer,
// read from a JSON file (see README.md for the format and the defaults).
#pragma once

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVector>

namespace psim {

// The SNMP objects that a printer serves.
enum class SnmpObject
{
    Description, // 1.3.6.1.2.1.25.3.2.1.3.1
    Serial,      // 1.3.6.1.4.1.57319.1.1.1.5
    Model,       // 1.3.6.1.4.1.57319.1.1.1.10
    ExtraInfo,   // 1.3.6.1.4.1.57319.1.1.2.6 (only when configured)
    Version,     // 1.3.6.1.4.1.57319.1.1.3.16.1
    Status,      // 1.3.6.1.4.1.57319.1.1.3.16.2
};

inline uint qHash(SnmpObject o, uint seed = 0)
{
    return ::qHash(int(o), seed);
}

struct SnmpObjectInfo
{
    SnmpObject object;
    const char* key; // name used in the configuration file
    const char* oid; // dotted decimal
};

// All objects, in OID order.
const QVector<SnmpObjectInfo>& snmpObjects();
// Finds an object by configuration key or by dotted OID; false if unknown.
bool snmpObjectFromText(const QString& text, SnmpObject* out);

struct PrinterConfig
{
    QHostAddress address;
    QString serial;
    QString model = QStringLiteral("TX8820QE");
    QString version = QStringLiteral("1.0.0");
    QString newVersion;  // after an image; empty in the file: version with its last number + 1
    QString description; // empty in the file: "<model> Laser Printer"
    QString extraInfo;   // served only when not empty
    bool hasExtraInfo = false;

    // Status block (laid out like the USB status reply).
    int statusLength = 64;
    QMap<int, int> statusBytes;     // offset -> value, after the named bytes below
    int engineState = 3;            // byte 0 (3 = ready)
    int consumable = 80;            // byte 2
    int consumableWarning = 0;      // byte 3
    int errorClass = 0xFF;          // byte 36 (all bits set: no error class)
    int readiness = 1;              // byte 55
    int readinessAfterRestart = -1; // -1 in the file: same as readiness

    // SNMP security (defaults are the client's defaults).
    QString v1Community = QStringLiteral("public");
    QString v2cCommunity = QStringLiteral("v2cviewer");
    QString v3User = QStringLiteral("Snmpv3_user");
    QString v3AuthPass = QStringLiteral("chwch4_fdkr_vvi_5294");
    QString v3PrivPass = QStringLiteral("kyoqa4_bjqa_cnr_7803");
    QByteArray engineId; // empty in the file: derived from the address

    // Broadcast: "auto" (the broadcast address of the interface that holds
    // the printer's address), "none", or an explicit IPv4 address.
    QString broadcast = QStringLiteral("auto");

    // TCP 9100 and restart behaviour.
    int restartSeconds = 5;
    int imageIdleMs = 500; // no byte for this long ends an image

    // HTTP on port 80.
    int httpStatus = 200;
    QString httpBody; // empty: a small page naming model, serial and version

    // Fault modes.
    bool silent = false;
    QSet<SnmpObject> noSuchName;
    bool unsupportedModel = false;
    QString unsupportedModelName = QStringLiteral("UNSUPPORTED-0000");
    bool longValue = false;
    SnmpObject longValueObject = SnmpObject::Status;
    int longValueLength = 600;
    qint64 closeAfterBytes = -1; // -1: off
    bool neverClose = false;
    int slowReaderBytesPerSecond = 0;  // 0: off
    qint64 stopReadingAfterBytes = -1; // -1: off
    bool oldVersionAfterRestart = false;

    QByteArray statusBlock(bool afterRestart) const;
};

struct SimConfig
{
    QList<PrinterConfig> printers;
};

// Reads and checks a configuration file. On failure returns false and sets
// *error to a one-line reason naming the place in the file.
bool loadConfig(const QString& path, SimConfig* config, QString* error);
bool parseConfig(const QByteArray& json, SimConfig* config, QString* error);

// Default engine ID for an IPv4 address: 80 00 DF E7 01 a b c d
// (enterprise 57319, format 1 = IPv4 address).
QByteArray defaultEngineId(const QHostAddress& address);

} // namespace psim
