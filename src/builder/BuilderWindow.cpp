/*
 * A dialog that collects one record per printer model from its fields, keeps the records in
 * m_records in step with the model combo box, and on Start encrypts the chosen firmware and
 * appends it with the records to a program file picked on disk. The slots are bound by object name
 * through connectSlotsByName, so each widget's object name must match its slot. A message box
 * reports each failure and the result of every append.
 */
#include "BuilderWindow.h"

#include "BuilderCore.h"
#include "CryptoLibraryProbe.h"
#include "PackageWriter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {
QLineEdit* makeLine(QWidget* parent, const char* objectName, bool readOnly = false)
{
    auto* line = new QLineEdit(parent);
    line->setObjectName(QLatin1String(objectName));
    line->setReadOnly(readOnly);
    return line;
}

QPushButton* makeButton(QWidget* parent, const QString& text, const char* objectName)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(text);
    // Without this a QDialog button can become the default, and Enter in a field would click it.
    button->setAutoDefault(false);
    return button;
}

// A labelled field: the label names the field for assistive tools too.
void addRow(QGridLayout* grid, int row, const QString& text, QWidget* field)
{
    // The label shares the field's parent; the buddy lets the label's shortcut move focus to the
    // field.
    auto* label = new QLabel(text, field->parentWidget());
    label->setBuddy(field);
    field->setAccessibleName(text);
    grid->addWidget(label, row, 0);
    grid->addWidget(field, row, 1);
}
} // namespace

bool BuilderWindow::installTranslation(QTranslator& translator, QLocale::Language language)
{
    // The resource must be registered before loading from ":/pkgbuilder"; Chinese needs no
    // translation because the texts are already written in it.
    Q_INIT_RESOURCE(pkgbuilder_translations);
    if (language == QLocale::Chinese)
        return false;
    // The translator is installed by address, so the caller must keep it alive as long as the
    // texts are used.
    return translator.load(QStringLiteral(":/pkgbuilder/pkgbuilder_en.qm")) &&
           QCoreApplication::installTranslator(&translator);
}

QString BuilderWindow::invalidInputText()
{
    return tr("输入参数无效");
}

QString BuilderWindow::okButtonText()
{
    return tr("确定");
}

QString BuilderWindow::resultTextTemplate()
{
    return tr("写入密文数据%1；写入结构体数据%2\n");
}

BuilderWindow::BuilderWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BuilderWindow"));
    setWindowTitle(QStringLiteral("pkgbuilder"));
    CryptoLibraryProbe::probe(QCoreApplication::applicationDirPath());

    m_firmwarePath = makeLine(this, "leFirmwarePath", true);
    m_targetPath = makeLine(this, "leTargetPath", true);
    m_modelName = makeLine(this, "leModelName");
    m_vid = makeLine(this, "leVid");
    m_pid = makeLine(this, "lePid");
    m_firmwareSize = makeLine(this, "leFwSize");
    m_version = makeLine(this, "leVersion");
    m_modelType = new QComboBox(this);
    m_modelType->setObjectName(QStringLiteral("cbModelType"));
    // Item data holds the window type code, 1 to 5, which Save reads back.
    for (const QString& name : BuilderCore::windowTypeNames())
        m_modelType->addItem(name, BuilderCore::windowTypeCode(name));
    m_modelList = new QComboBox(this);
    m_modelList->setObjectName(QStringLiteral("cbModelList"));

    auto* paths = new QGridLayout;
    addRow(paths, 0, tr("固件路径"), m_firmwarePath);
    auto* browseFirmware = makeButton(this, tr("浏览..."), "pbBrowseFirmware");
    browseFirmware->setAccessibleDescription(tr("固件路径"));
    paths->addWidget(browseFirmware, 0, 2);
    addRow(paths, 1, tr("合并文件路径"), m_targetPath);
    auto* browseTarget = makeButton(this, tr("浏览..."), "pbBrowseTarget");
    browseTarget->setAccessibleDescription(tr("合并文件路径"));
    paths->addWidget(browseTarget, 1, 2);

    auto* fields = new QGridLayout;
    addRow(fields, 0, tr("ModelName"), m_modelName);
    addRow(fields, 1, tr("VID（十六进制）"), m_vid);
    addRow(fields, 2, tr("PID(十六进制)"), m_pid);
    addRow(fields, 3, tr("FW_Size(十进制)"), m_firmwareSize);
    addRow(fields, 4, tr("Version"), m_version);
    addRow(fields, 5, tr("ModelType"), m_modelType);
    addRow(fields, 6, tr("Printer Model List"), m_modelList);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(makeButton(this, tr("Save"), "pbSave"));
    buttons->addWidget(makeButton(this, tr("Delete"), "pbDelete"));
    buttons->addWidget(makeButton(this, tr("Reset"), "pbReset"));
    buttons->addStretch();
    buttons->addWidget(makeButton(this, tr("Start"), "pbStart"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(paths);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    resize(560, 380);

    // Must run after every child has its object name: it connects, for example, pbSave's clicked()
    // to on_pbSave_clicked().
    QMetaObject::connectSlotsByName(this);
}

void BuilderWindow::showMessage(const QString& text)
{
    // Stored before the modal box opens, so lastMessage() is already set by the time exec()
    // returns.
    m_lastMessage = text;
    qDebug() << "BuilderWindow message:" << text;
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::NoButton, this);
    box.addButton(okButtonText(), QMessageBox::AcceptRole);
    box.exec();
}

void BuilderWindow::on_pbBrowseFirmware_clicked()
{
    const QString path = QFileDialog::getOpenFileName(this);
    qDebug() << "Firmware path:" << path;
    if (!path.isEmpty())
        m_firmwarePath->setText(path);
}

void BuilderWindow::on_pbBrowseTarget_clicked()
{
    // An open-file dialog lets only an existing file be chosen, matching the isFile() check in
    // Start.
    const QString path = QFileDialog::getOpenFileName(this);
    qDebug() << "Target program path:" << path;
    if (!path.isEmpty())
        m_targetPath->setText(path);
}

void BuilderWindow::on_pbSave_clicked()
{
    const QString vid = m_vid->text();
    const QString pid = m_pid->text();
    // Latin-1 bytes, so the limits count bytes: a 33-character name is refused; characters outside
    // Latin-1 become '?'.
    const QByteArray name = m_modelName->text().toLatin1();
    const QString size = m_firmwareSize->text();
    const QByteArray version = m_version->text().toLatin1();
    const int typeCode = m_modelType->currentData().toInt();
    if (vid.isEmpty() || pid.isEmpty() || name.isEmpty() || name.size() > BuilderCore::kMaxNameBytes ||
        size.isEmpty() || version.isEmpty() || version.size() > BuilderCore::kMaxVersionBytes) {
        showMessage(invalidInputText());
        return;
    }
    PackageModelRecord record;
    record.pid = BuilderCore::parseHex(pid);
    record.vid = BuilderCore::parseHex(vid);
    record.setNameBytes(name);
    record.modelType = typeCode;
    record.setVersionBytes(version);
    // Read as decimal; text that is not a number is stored as 0.
    record.firmwareSize = size.trimmed().toInt();
    m_records.append(record);
    // Every record carries the list length: after a third Save all three hold 3.
    for (PackageModelRecord& each : m_records)
        each.modelCount = m_records.size();
    // The combo item lands at the same index as its record, which Delete relies on.
    m_modelList->addItem(m_modelName->text());
}

void BuilderWindow::on_pbDelete_clicked()
{
    const int index = m_modelList->currentIndex();
    // currentIndex is -1 on an empty list; the index must also lie inside m_records.
    if (index < 0 || m_modelList->count() == 0 || m_records.isEmpty() || index >= m_records.size())
        return;
    m_modelList->removeItem(index);
    m_records.removeAt(index);
}

void BuilderWindow::on_pbReset_clicked()
{
    // Paths and model type are kept; only the list and the typed fields are cleared.
    m_records.clear();
    m_modelList->clear();
    m_modelName->clear();
    m_vid->clear();
    m_pid->clear();
    m_firmwareSize->clear();
    m_version->clear();
}

void BuilderWindow::on_pbStart_clicked()
{
    if (m_records.isEmpty()) {
        showMessage(invalidInputText());
        return;
    }
    // No package from a firmware that cannot be read or encrypted.
    QByteArray ciphertext;
    // The image is encrypted before the target is opened, so a bad image leaves the target
    // untouched.
    if (BuilderCore::encryptImageFile(m_firmwarePath->text(), &ciphertext, nullptr) != BuilderCore::ImageStatus::Ok) {
        showMessage(invalidInputText());
        return;
    }
    // A copy, so setTableFields changes the records being written and not m_records.
    QList<PackageModelRecord> records = m_records;
    PackageWriter::setTableFields(records);
    PackageWriter::AppendResult written;
    const QString target = m_targetPath->text();
    QFile file(target);
    // The target is a program chosen on disk: it is never created here.
    if (QFileInfo(target).isFile() && file.open(QIODevice::ReadWrite)) {
        written = PackageWriter::appendPackage(file, ciphertext, records);
        file.close();
    } else {
        qDebug() << "Cannot open target program:" << target;
    }
    // Shown even when the target could not be opened, then with the values of a default
    // AppendResult.
    showMessage(resultTextTemplate().arg(written.ciphertextWritten).arg(written.lastRecordWritten));
}
