#pragma once

#include "TaskDialog.h"

class QLabel;
class QWidget;

// The About window: product name, tool version, the embedded firmware's
// version when there is one, and the links to the two documents.
class AboutDialogView : public TaskDialog
{
    Q_OBJECT
public:
    explicit AboutDialogView(QWidget* parent = nullptr);

    static QString toolVersion() { return QStringLiteral("1.0.3"); }
    QWidget* frame() const { return m_frame; }
    bool showsFirmwareRow() const;

public slots:
    void on_pushbutton_close_clicked();

private:
    void openDocument(bool showLicense);

    QWidget* m_frame;
    QLabel* m_firmwareRow;
};
