#pragma once

#include "ModelRecordSink.h"
#include "PackageFormat.h"
#include "StartupPackage.h"

#include <QList>
#include <QObject>
#include <QString>

// One supported model.
struct SupportedModelInfo
{
    QString modelName;
    QString version;
    QString imagePath;
    qint32 vid = 0;
    qint32 pid = 0;
    qint32 modelType = 0;
};

// One row of the fixed model-image table.
struct ModelImageEntry
{
    QString modelName;
    QString imagePath;
    qint32 reserved = 0; // always 0, never read
};

// The process-wide table of printer models this system may upgrade.
// Filled once on the GUI thread before any worker starts; read without locks
// afterwards.
class SupportModel : public QObject, public ModelRecordSink
{
    Q_OBJECT
public:
    explicit SupportModel(QObject* parent = nullptr);
    ~SupportModel() override;

    // The one table of tivora (constructed on first use; call it once in main
    // before the main window so that it exists before any worker).
    static SupportModel& instance();

    static QString defaultImagePath();

    int addModel(PackageModelRecord record) override;
    QString modelNameForDevicePath(QString devicePath) const;
    // mode 0: a model name contains key (case-sensitive); mode 1: key contains
    // a record's "vid_xxxx&pid_xxxx" (case-insensitive); other modes: false.
    bool isSupported(int mode, QString key) const;
    int modelType(QString name) const;
    QString imagePathForModel(QString name) const;
    int modelCount() const;

    QList<SupportedModelInfo> models() const { return m_models; }
    QList<ModelImageEntry> imageTable() const { return m_images; }
    static QString devicePathPattern(qint32 vid, qint32 pid);

    // Without embedded firmware: the models of print.ini's groups SUPMODEL, MODELPID and
    // MODELVID, paired by position; each a copy of `lastRecord` with name,
    // PID, VID, type 1, version "0.0.0.0" and size 0. Also stores the three
    // lists in AppConfig. Returns the number of models added.
    int fillFromPrintIni(const QString& iniPath, const PackageModelRecord& lastRecord);

    // The whole start-up fill of tivora's main view:
    // reads the package of hostPath into `package` (records into this table
    // with model type 1 unless the table is already filled) or, without
    // embedded firmware, fills from print.ini. A host that cannot be opened
    // fills nothing. Marks the table filled (except for an unreadable host).
    StartupPackage::Outcome fillAtStartup(StartupPackage& package, const QString& hostPath, const QString& iniPath);
    bool isFilled() const { return m_filled; }
    void setFilled(bool filled) { m_filled = filled; }

private:
    QList<SupportedModelInfo> m_models;
    QList<ModelImageEntry> m_images;
    bool m_filled = false;
};
