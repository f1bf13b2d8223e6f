/*
 * Declares the printer search view. It holds pointers to the mode radio buttons, the SNMP version
 * boxes, the retry and timeout spin boxes, the SNMP text fields and three four-part address
 * editors, along with the result rows and the records found. Settings leave as a PRINTER_SNMP_INFO
 * through currentSettings and the start signals. Found printers arrive through slots that take
 * PRINT_INFORMATION and leave through sendAddData. Widget pointers start null, and row widgets and
 * records are kept in two separate lists.
 */
#pragma once

#include "LocalInterfaces.h"
#include "PrintInformation.h"
#include "PrinterSnmpInfo.h"
#include "TaskDialog.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QVector>

// Forward declarations are enough because the class only holds pointers to these types, which
// keeps widget headers out of every includer.
class AddressSearch;
class DimmingMask;
class PrintSearchDialog;
class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QStackedWidget;
class QVBoxLayout;
class SearchPrinterThread;
class SearchResultDlg;

// The window in which the user chooses how to look for printers, watches
// them arrive, ticks some and adds them. Page 0 holds the settings, page 1
// the results. Added printers leave through sendAddData.
class SearchConfigView : public TaskDialog
{
    Q_OBJECT
public:
    // iniPath: print.ini; empty means the application's own.
    explicit SearchConfigView(QWidget* parent = nullptr, const QString& iniPath = QString());
    ~SearchConfigView() override;

    // The settings the controls describe (address: the fixed address).
    PRINTER_SNMP_INFO currentSettings() const;
    // Counts records, not row widgets; rowCount counts the SearchResultDlg rows, and the two lists
    // are kept apart.
    int foundCount() const { return m_foundRecords.size(); }
    // Returns the list by value, so callers get their own list and cannot change the view's.
    QList<PRINT_INFORMATION> foundRecords() const { return m_foundRecords; }
    int rowCount() const { return m_rows.size(); }

    // Shows the view application-modal, centred over the main window.
    void showCentredOver(QWidget* window);

    void done(int result) override;

signals:
    void PrintSearchClose();
    void sendAddData(QString strLocalIP, QString IP, QString SN, QString ModelName, PRINT_INFORMATION SnmpInfo);
    // Emitted once whenever the view closes, by whatever means.
    void set_ClosePrintSearchWindow_SIGNAL();
    void startUSBOrBroadcastSearch(bool bUSBSearch, PRINTER_SNMP_INFO stSnmpInfo);
    void startNetSnmpSearch();
    void set_SigFindPrinter_SIGNAL(PRINT_INFORMATION& nInfotmp);
    void set_ClosePrintSearchDialog_SINGAL();

public slots:
    void on_pushButtonPrinterSearch_clicked();
    void on_pbAccept_clicked();
    // Takes the same arguments as startUSBOrBroadcastSearch, so that signal can be connected
    // straight to it.
    void setSearchModeAndSnmpSetting(bool bUSBSearch, PRINTER_SNMP_INFO stSnmpInfo);
    void set_TransmitSnmpIPData_SLOT();
    void GetPrinterInfo(PRINT_INFORMATION& info);
    void closeSearchPrinterThread();
    void receivestopSig();
    void set_GetBroadCastStrList_SLOT(QStringList strList);
    void on_pushButtonAddAll_clicked();
    void clickedCheckBoxAll(bool checked);
    void changePage(int page);
    void toClose();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onSearchModeToggled();
    void onAddressModeToggled();
    void onSnmpv3Toggled(bool checked);
    void onAddressPartTextChanged(const QString& text);
    void onRowCheckedChanged();
    void onAddressSearchFinished();

private:
    // Ties one address field to the fields before and after it and to its frame; addressPart looks
    // up the entry for a watched object.
    struct AddressPart
    {
        QLineEdit* field;
        QLineEdit* next;
        QLineEdit* previous;
        QFrame* frame;
    };
    struct SnmpTextField
    {
        QLineEdit* field;
        QPushButton* clearButton;
    };

    QWidget* buildSettingsPage();
    QWidget* buildResultsPage();
    // Array parameters decay to pointers, so the caller must pass at least four object names and
    // four field slots, and the bound is not checked.
    QFrame* buildAddressFrame(const char* objectNames[4], const QString& accessiblePrefix, QLineEdit* parts[4]);
    // The elaborated class QGridLayout also declares that type at namespace scope, so no include
    // is needed here.
    void addSnmpTextField(class QGridLayout* grid, int row, const QString& label, const char* fieldName,
                          const char* clearName, bool masked);
    void reset();

    void enumerateLocalInterfaces();
    void searchPrinterforNetWork();
    int showMessage(int type, const QString& text);
    void showProgressDialog();
    void closeProgressDialog();
    void removeAllRows();
    void updateSelectionControls();
    const AddressPart* addressPart(QObject* watched) const;
    // Static and taking const pointers, so any of m_fixed, m_rangeStart or m_rangeEnd can be
    // passed.
    static QString joinAddress(QLineEdit* const parts[4]);

    QString m_iniPath;
    QStackedWidget* m_pages = nullptr;
    QRadioButton* m_radioUsb = nullptr;
    QRadioButton* m_radioIp = nullptr;
    QRadioButton* m_radioRange = nullptr;
    QRadioButton* m_radioFixed = nullptr;
    QCheckBox* m_snmpv1 = nullptr;
    QCheckBox* m_snmpv2 = nullptr;
    QCheckBox* m_snmpv3 = nullptr;
    QSpinBox* m_retries = nullptr;
    QSpinBox* m_timeout = nullptr;
    QVector<SnmpTextField> m_snmpTexts;
    QLineEdit* m_fixed[4] = {};
    QLineEdit* m_rangeStart[4] = {};
    QLineEdit* m_rangeEnd[4] = {};
    QFrame* m_fixedFrame = nullptr;
    QFrame* m_rangeFrame = nullptr;
    QWidget* m_ipSettings = nullptr;
    QVector<AddressPart> m_addressParts;
    QPushButton* m_pbAccept = nullptr;
    QCheckBox* m_checkBoxAll = nullptr;
    QPushButton* m_pbSearch = nullptr;
    QPushButton* m_pbAdd = nullptr;
    QScrollArea* m_printerList = nullptr;
    QVBoxLayout* m_rowLayout = nullptr;

    SearchPrinterThread* m_searchThread;
    AddressSearch* m_addressSearch;
    // QPointer turns null when the dialog is destroyed, so it can be tested before use even if the
    // dialog deleted itself.
    QPointer<PrintSearchDialog> m_searchDialog;
    DimmingMask* blackFrame = nullptr;

    QVector<LocalInterfaceAddress> m_localInterfaces;
    QStringList strListDisBroadCast;
    QList<SearchResultDlg*> m_rows;
    QList<PRINT_INFORMATION> m_foundRecords;
    bool m_bUserStopped = false;
    bool m_bAddressSearch = false;
    bool m_bBroadcastSearch = false;
    PRINTER_SNMP_INFO m_broadcastSettings;
    bool m_bClosed = false;
};
