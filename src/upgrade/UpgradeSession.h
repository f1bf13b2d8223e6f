#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

class DimmingMask;
class FirmwareDetection;
class PrinterRegistry;
class QWidget;
class UpgradeBatch;
class loadingDialogForUpgrade;

// The Upgrade button's flow for the main window: the precautions, the
// printers that take part, the progress dialog over the window and the
// batch behind it, until the dialog has closed.
class UpgradeSession : public QObject
{
    Q_OBJECT
public:
    UpgradeSession(QWidget* window, PrinterRegistry* registry, FirmwareDetection* detection, QObject* parent = nullptr);
    ~UpgradeSession() override;

    void setEmbeddedFirmware(bool embedded) { m_embedded = embedded; }
    // Status polling of one printer, paused while its sender runs.
    void setPollingControl(std::function<void(const QString&)> pause, std::function<void(const QString&)> resume);

    // Asks, queues the ticked upgradable printers and starts. False when the
    // user declined or nothing could start.
    bool begin(const QStringList& ticked);
    bool isActive() const { return m_dialog != nullptr; }
    loadingDialogForUpgrade* dialog() const { return m_dialog; }

    // An upgraded printer came back: upgraded to the newest version or not.
    void setResult(const QString& serialNumber, bool upgraded);

signals:
    // The batch begins (true) or its dialog has closed (false): status
    // polling of the whole window stops and resumes with it.
    void upgradeRunning(bool running);
    // The progress dialog waits for the upgraded printers (getNewPrinterStatus).
    void collectResults(bool collect);
    // The printers still awaited (setNewSNs).
    void awaitedPrinters(const QStringList& serialNumbers);

private:
    bool ask(int type, const QString& text);
    void tell(const QString& text);
    void wire();
    void onDialogClosed();

    QWidget* m_window;
    PrinterRegistry* m_registry;
    FirmwareDetection* m_detection;
    bool m_embedded = false;
    std::function<void(const QString&)> m_pausePolling;
    std::function<void(const QString&)> m_resumePolling;
    QMap<QString, bool> m_results;
    QPointer<loadingDialogForUpgrade> m_dialog;
    QPointer<UpgradeBatch> m_batch;
    QPointer<DimmingMask> m_mask;
};
