/*
 * Keeps the process-wide list of upgradable printer models and answers lookups by name or by USB
 * device path. Records arrive either through addModel, as the package reader's sink, or from
 * print.ini's three parallel groups. Each record takes its image path from the fixed image table,
 * or the default when no row matches. fillAtStartup chooses between the two sources and sets the
 * filled flag; later start-up calls use that flag to stop adding records again.
 */
#include "SupportModel.h"

#include "AppConfig.h"
#include "RegistryFile.h"

#include <QDebug>

namespace {
const char kImageModel[] = "TX8820QE";
const char kImagePath[] = ":/icon/images/TX8820QE.jpg";

// The values of a print.ini group's child keys, in the settings reader's order.
QStringList groupValues(QSettings& settings, const QString& group)
{
    QStringList values;
    settings.beginGroup(group);
    // The order of childKeys decides which name pairs with which PID and VID, because
    // fillFromPrintIni pairs the three groups by position.
    const QStringList keys = settings.childKeys();
    for (const QString& key : keys) {
        const QVariant value = settings.value(key);
        // A value with a comma reads as a list: keep it as the text it was.
        if (value.type() == QVariant::StringList)
            values.append(value.toStringList().join(QLatin1Char(',')));
        else
            values.append(value.toString());
    }
    settings.endGroup();
    return values;
}

qint32 parseHex(const QString& text)
{
    bool ok = false;
    const uint value = text.trimmed().toUInt(&ok, 16);
    // Text that is not hex yields 0; for example, " 04b8 " trims to 04b8 and yields 1208.
    return ok ? qint32(value) : 0;
}

// At most `limit` bytes of UTF-8, never cutting a character in two.
QByteArray utf8Prefix(const QString& text, int limit)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= limit)
        return bytes;
    int cut = limit;
    // Steps back over continuation bytes (10xxxxxx) so the cut lands on a character's first byte.
    // For example, limit 4 on "ab€" (61 62 E2 82 AC) passes AC and 82, stops at E2 and keeps "ab".
    while (cut > 0 && (uchar(bytes.at(cut)) & 0xC0) == 0x80)
        --cut;
    return bytes.left(cut);
}
} // namespace

SupportModel::SupportModel(QObject* parent) : QObject(parent)
{
    m_images.append({QString::fromLatin1(kImageModel), QString::fromLatin1(kImagePath), 0});
}

SupportModel::~SupportModel() = default;

SupportModel& SupportModel::instance()
{
    static SupportModel table;
    return table;
}

QString SupportModel::defaultImagePath()
{
    return QString::fromLatin1(kImagePath);
}

QString SupportModel::devicePathPattern(qint32 vid, qint32 pid)
{
    // Each ID is printed as at least four lowercase hex digits; for example, vid 0x4b8 with pid
    // 0x1f gives vid_04b8&pid_001f. Matches against device paths ignore case.
    return QStringLiteral("vid_%1&pid_%2")
        .arg(quint32(vid), 4, 16, QLatin1Char('0'))
        .arg(quint32(pid), 4, 16, QLatin1Char('0'));
}

int SupportModel::addModel(PackageModelRecord record)
{
    SupportedModelInfo info;
    info.modelName = QString::fromUtf8(record.nameBytes());
    info.version = QString::fromUtf8(record.versionBytes());
    info.imagePath = defaultImagePath();
    // The first image-table row with exactly the same name wins; otherwise the default image
    // stays.
    for (const ModelImageEntry& entry : qAsConst(m_images)) {
        if (entry.modelName == info.modelName) {
            info.imagePath = entry.imagePath;
            break;
        }
    }
    info.vid = record.vid;
    info.pid = record.pid;
    info.modelType = record.modelType;
    m_models.append(info);
    return 0;
}

QString SupportModel::modelNameForDevicePath(QString devicePath) const
{
    for (const SupportedModelInfo& info : m_models) {
        // Record order decides: the first record whose vid/pid pattern occurs in the path names
        // the model.
        if (devicePath.contains(devicePathPattern(info.vid, info.pid), Qt::CaseInsensitive))
            return info.modelName;
    }
    return QString();
}

bool SupportModel::isSupported(int mode, QString key) const
{
    for (const SupportedModelInfo& info : m_models) {
        // Mode 0 is a substring test on the name, so a partial model name counts as supported.
        if (mode == 0 && info.modelName.contains(key, Qt::CaseSensitive))
            return true;
        if (mode == 1 && key.contains(devicePathPattern(info.vid, info.pid), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

int SupportModel::modelType(QString name) const
{
    for (const SupportedModelInfo& info : m_models) {
        // This is also a substring match, so the first model whose name contains the given name
        // supplies the type.
        if (info.modelName.contains(name, Qt::CaseSensitive))
            return info.modelType;
    }
    return -1;
}

QString SupportModel::imagePathForModel(QString name) const
{
    for (const SupportedModelInfo& info : m_models) {
        if (info.modelName == name)
            return info.imagePath;
    }
    return QString();
}

int SupportModel::modelCount() const
{
    return m_models.size();
}

int SupportModel::fillFromPrintIni(const QString& iniPath, const PackageModelRecord& lastRecord)
{
    const auto settings = RegistryFile::open(iniPath);
    AppConfig& config = AppConfig::instance();
    config.supportedModels = groupValues(*settings, QStringLiteral("SUPMODEL"));
    qDebug() << "Models:" << config.supportedModels;
    config.modelPids = groupValues(*settings, QStringLiteral("MODELPID"));
    config.modelVids = groupValues(*settings, QStringLiteral("MODELVID"));

    // Only as many models as the shortest of the three lists holds are added; extra names, PIDs or
    // VIDs are dropped.
    const int count = std::min({config.supportedModels.size(), config.modelPids.size(), config.modelVids.size()});
    for (int i = 0; i < count; ++i) {
        PackageModelRecord record = lastRecord;
        // The name is cut to one byte less than the field size, at a character boundary.
        record.setNameBytes(utf8Prefix(config.supportedModels.at(i), PackageFormat::kNameSize - 1));
        record.pid = parseHex(config.modelPids.at(i));
        record.vid = parseHex(config.modelVids.at(i));
        record.modelType = 1;
        record.setVersionBytes(QByteArrayLiteral("0.0.0.0"));
        record.firmwareSize = 0;
        addModel(record);
    }
    return count;
}

StartupPackage::Outcome SupportModel::fillAtStartup(StartupPackage& package, const QString& hostPath,
                                                    const QString& iniPath)
{
    // Once the table is filled, the package is read without a sink, so its records are not added
    // again.
    const StartupPackage::Outcome outcome = package.read(hostPath, m_filled ? nullptr : this);
    if (outcome == StartupPackage::Outcome::HostUnreadable)
        return outcome;
    // print.ini is read only on the first fill and only when the host has no embedded firmware.
    if (outcome == StartupPackage::Outcome::NoEmbeddedFirmware && !m_filled)
        fillFromPrintIni(iniPath, package.lastRecord());
    // Any outcome other than an unreadable host marks the table filled, even one that added
    // nothing.
    m_filled = true;
    return outcome;
}
