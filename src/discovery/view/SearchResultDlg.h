#pragma once

#include <QWidget>

class QCheckBox;

// One found printer in the search view's result list: model, connection,
// serial number and a check box that ticks the row.
class SearchResultDlg : public QWidget
{
    Q_OBJECT
public:
    SearchResultDlg(const QString& modelName, const QString& connection, const QString& serialNumber,
                    QWidget* parent = nullptr);

    QString modelName() const { return m_modelName; }
    QString connection() const { return m_connection; }
    QString serialNumber() const { return m_serialNumber; }
    QString localAddress() const { return m_localAddress; }
    void setLocalAddress(const QString& address) { m_localAddress = address; }

    bool isChecked() const;
    // Sets the tick without emitting checkedChanged.
    void setCheckedSilently(bool checked);

signals:
    void checkedChanged(bool checked);

private:
    QString m_modelName;
    QString m_connection;
    QString m_serialNumber;
    QString m_localAddress;
    QCheckBox* m_checkBox;
};
