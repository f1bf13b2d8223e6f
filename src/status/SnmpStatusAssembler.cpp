/*
 * Collects SNMP answers, which arrive one OID at a time, into a record per address. It hands the
 * record out once serial, version, model, status and consumables are all known. setPolled must run
 * before a pass, so that answers from addresses or serials outside that pass are dropped. Records
 * left incomplete stay in m_records and can be completed by a later pass.
 */
#include "SnmpStatusAssembler.h"

#include "PrinterStatusCode.h"
#include "SupportModel.h"

#include <QDebug>

const char* const SnmpStatusAssembler::ModelOid = "1.3.6.1.4.1.57319.1.1.1.10";
const char* const SnmpStatusAssembler::VersionOid = "1.3.6.1.4.1.57319.1.1.3.16.1";
const char* const SnmpStatusAssembler::StatusOid = "1.3.6.1.4.1.57319.1.1.3.16.2";
const char* const SnmpStatusAssembler::SerialOid = "1.3.6.1.4.1.57319.1.1.1.5";

namespace {
// Byte positions in the status answer, the same as in the USB status block.
const int kConsumableByte = 2;
const int kReadinessByte = 55;
} // namespace

QStringList SnmpStatusAssembler::oids()
{
    return {ModelOid, VersionOid, StatusOid, SerialOid};
}

void SnmpStatusAssembler::setPolled(const QStringList& addresses, const QStringList& serialNumbers)
{
    m_polledAddresses = addresses;
    m_polledSerialNumbers = serialNumbers;
}

std::vector<std::unique_ptr<SnmpStatusAssembler::Assembly>>::iterator
SnmpStatusAssembler::findOrAppend(const QString& address)
{
    // Addresses are compared without case, so answers from "Host" and "host" go to one record.
    for (auto it = m_records.begin(); it != m_records.end(); ++it) {
        if ((*it)->record.strPrintConnect.compare(address, Qt::CaseInsensitive) == 0)
            return it;
    }
    auto assembly = std::make_unique<Assembly>();
    PRINT_INFORMATION& record = assembly->record;
    record.strPrintConnect = address;
    // Empty texts and -1 consumables mark fields that are still awaited. Status uses
    // statusAnswered instead, because -1 is also a real answer.
    record.strSNNumber = QLatin1String("");
    record.strPrintModel = QLatin1String("");
    record.strPrintVersion = QLatin1String("");
    record.iPrintStatus = -1;
    record.iPrintConsumales = -1;
    m_records.push_back(std::move(assembly));
    return m_records.end() - 1;
}

std::optional<PRINT_INFORMATION> SnmpStatusAssembler::takeAnswer(const QString& address, const QString& oid,
                                                                 const QByteArray& value)
{
    // The value as text ends at its first zero byte, and never past its length.
    const QString data = QString::fromUtf8(value.constData(), int(qstrnlen(value.constData(), uint(value.size()))));
    qDebug() << "strIP = " << address << "strOid = " << oid << "strData = " << data;
    // Answers from addresses outside the pass are dropped before any record is made.
    if (!m_polledAddresses.contains(address))
        return std::nullopt;

    const auto it = findOrAppend(address);
    PRINT_INFORMATION& record = (*it)->record;
    if (oid == SerialOid) {
        // A serial outside the polled list removes the whole record, along with whatever it had
        // gathered.
        if (!m_polledSerialNumbers.contains(data)) {
            m_records.erase(it);
            return std::nullopt;
        }
        record.strSNNumber = data;
    } else if (oid == ModelOid) {
        // An unsupported model leaves the model empty, so that record never completes.
        if (SupportModel::instance().isSupported(0, data))
            record.strPrintModel = data;
    } else if (oid == VersionOid) {
        record.strPrintVersion = data;
    } else if (oid == StatusOid) {
        // A block too short to hold a byte leaves that value unknown; a
        // printer that does not state its readiness is not ready.
        if (!value.isEmpty()) {
            // Only byte 0, the engine state, sets the status here. An unknown state gives -1 but
            // still counts as answered.
            record.iPrintStatus = PrinterStatusCode::mapEngineState(quint8(value.at(0)));
            (*it)->statusAnswered = true;
        }
        if (value.size() > kConsumableByte)
            record.iPrintConsumales = quint8(value.at(kConsumableByte));
        // Readiness is set on every status answer, so a block shorter than 56 bytes resets it to
        // 0.
        record.iCanUpgrade = value.size() > kReadinessByte ? quint8(value.at(kReadinessByte)) : 0;
    }

    if (!isComplete(**it))
        return std::nullopt;
    // The connect count is zeroed in the delivered record. The record is then erased, so a later
    // answer from that address starts a new one.
    record.iSnmpConnectCount = 0;
    PRINT_INFORMATION complete = record;
    m_records.erase(it);
    return complete;
}

bool SnmpStatusAssembler::isComplete(const Assembly& assembly)
{
    const PRINT_INFORMATION& record = assembly.record;
    return !record.strSNNumber.isEmpty() && !record.strPrintVersion.isEmpty() && !record.strPrintModel.isEmpty() &&
           assembly.statusAnswered && record.iPrintConsumales != -1;
}
