#pragma once

#include "PrintInformation.h"

#include <QByteArray>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// Builds one printer record per address from the SNMP answers of status
// polling. Records survive between passes until all their values came.
class SnmpStatusAssembler
{
public:
    static const char* const ModelOid;
    static const char* const VersionOid;
    static const char* const StatusOid;
    static const char* const SerialOid;
    // In the order in which they are asked.
    static QStringList oids();

    // The addresses and serial numbers of the current pass.
    void setPolled(const QStringList& addresses, const QStringList& serialNumbers);

    // Takes one answer; returns the printer's record once it is complete
    // (and forgets it).
    std::optional<PRINT_INFORMATION> takeAnswer(const QString& address, const QString& oid, const QByteArray& value);

    int recordsUnderAssembly() const { return int(m_records.size()); }

private:
    struct Assembly
    {
        PRINT_INFORMATION record;
        // An engine state without a code still is an answer.
        bool statusAnswered = false;
    };
    std::vector<std::unique_ptr<Assembly>>::iterator findOrAppend(const QString& address);
    static bool isComplete(const Assembly& assembly);

    QStringList m_polledAddresses;
    QStringList m_polledSerialNumbers;
    std::vector<std::unique_ptr<Assembly>> m_records;
};
