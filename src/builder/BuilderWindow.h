#pragma once

#include "PackageFormat.h"

#include <QDialog>
#include <QLocale>

class QTranslator;
#include <QList>

class QComboBox;
class QLineEdit;
class QPushButton;

// The window mode of pkgbuilder: the model list is filled by hand
// and the package is appended to a program chosen on disk.
class BuilderWindow : public QDialog
{
    Q_OBJECT
public:
    explicit BuilderWindow(QWidget* parent = nullptr);

    QList<PackageModelRecord> modelRecords() const { return m_records; }
    // The text of the last message box (for the log and for tests).
    QString lastMessage() const { return m_lastMessage; }

    // The window's texts are written in Chinese; for any other system language
    // the English translation is installed. Returns whether it was.
    static bool installTranslation(QTranslator& translator, QLocale::Language language = QLocale::system().language());

    static QString invalidInputText();   // "输入参数无效"
    static QString okButtonText();       // "确定"
    static QString resultTextTemplate(); // "写入密文数据%1；写入结构体数据%2\n"

private slots:
    void on_pbBrowseFirmware_clicked();
    void on_pbBrowseTarget_clicked();
    void on_pbSave_clicked();
    void on_pbDelete_clicked();
    void on_pbReset_clicked();
    void on_pbStart_clicked();

private:
    void showMessage(const QString& text);

    QLineEdit* m_firmwarePath = nullptr;
    QLineEdit* m_targetPath = nullptr;
    QLineEdit* m_modelName = nullptr;
    QLineEdit* m_vid = nullptr;
    QLineEdit* m_pid = nullptr;
    QLineEdit* m_firmwareSize = nullptr;
    QLineEdit* m_version = nullptr;
    QComboBox* m_modelType = nullptr;
    QComboBox* m_modelList = nullptr;

    QList<PackageModelRecord> m_records;
    QString m_lastMessage;
};
