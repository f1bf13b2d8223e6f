/*
 * Maps the running executable, locates the package appended to it and keeps its location, version
 * text and outcome; payload() then serves the still-encrypted bytes straight from that map. read()
 * clears all earlier state first, so the object can be read again. Any payload view depends on the
 * map staying open.
 */
#include "StartupPackage.h"

#include <QDebug>

StartupPackage::Outcome StartupPackage::read(const QString& hostPath, ModelRecordSink* table)
{
    // Earlier results are cleared before anything can fail, so a failed read never leaves a stale
    // version or location behind.
    m_host.close();
    m_location = PackageLocation();
    m_version.clear();

    qDebug() << "File path: " << hostPath;
    if (!m_host.open(hostPath)) {
        qDebug() << "The file cannot be openned!";
        m_outcome = Outcome::HostUnreadable;
        return m_outcome;
    }

    const HostFileMap& host = m_host;
    m_location = locatePackage(host.data(), host.size(), PackageReader::Tivora,
                               [&host](qint64 from, qint64 to) { host.release(from, to); });
    if (!m_location.embedded) {
        m_host.close();
        m_outcome = Outcome::NoEmbeddedFirmware;
        return m_outcome;
    }

    m_version = QString::fromLatin1(m_location.lastRecord.versionBytes());
    if (table) {
        qDebug() << "ModelCount: " << m_location.modelCount;
        const QList<PackageModelRecord> records = packageModelRecords(host.data(), host.size(), m_location);
        // Each record is a copy, so setting modelType to 1 changes only what the table receives.
        for (PackageModelRecord record : records) {
            record.modelType = 1;
            qDebug() << "Model: " << record.nameBytes().constData();
            qDebug() << "Version: " << record.versionBytes().constData();
            qDebug() << "FW size: " << record.firmwareSize;
            qDebug() << "ModelType: " << record.modelType;
            table->addModel(record);
        }
    }
    m_outcome = Outcome::EmbeddedFirmware;
    return m_outcome;
}

QByteArray StartupPackage::payload() const
{
    if (m_outcome != Outcome::EmbeddedFirmware || !m_host.data())
        return QByteArray();
    const qint64 length = m_location.payloadLength();
    // A QByteArray length is an int: an empty, negative or larger payload gives an empty result
    // rather than a truncated view.
    if (length <= 0 || length > std::numeric_limits<int>::max())
        return QByteArray();
    return QByteArray::fromRawData(m_host.data() + m_location.payloadOffset(), int(length));
}
