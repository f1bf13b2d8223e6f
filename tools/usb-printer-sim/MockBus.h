/*
 * Declares the simulator's bus. It is a umockdev test bed that holds hub nodes and one node per
 * printer, and each printer node is tied to a PrinterDevice. The bus also owns the usbfs handler
 * and the state file, which serve and report those devices. A Node keeps what one sysfs device
 * needs: its path, device node, bus and device number, and descriptor bytes. Hubs are kept by
 * string key, printer nodes by their PrinterDevice pointer, and devices are found by name.
 */
#pragma once

#include "StateFile.h"
#include "UsbfsHandler.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <memory>
#include <mutex>

#include <umockdev.h>

class PrinterDevice;
struct DeviceSpec;

// The umockdev test bed with its hubs and printers. Plugging and unplugging
// run on the main thread; the handler thread only marks what should happen.
class MockBus
{
public:
    explicit MockBus(const QString& stateDir);
    ~MockBus();
    MockBus(const MockBus&) = delete;
    MockBus& operator=(const MockBus&) = delete;

    bool addPrinter(const DeviceSpec& spec, QString* error);
    bool unplug(const QString& name);
    bool plug(const QString& name);
    QString rootDir() const;
    QString statePath() const { return m_state.path(); }
    void writeState();

private:
    struct Node
    {
        QString syspath;
        QString devnode;
        int bus = 0;
        int devnum = 0;
        QByteArray descriptors;
    };
    bool ensureHub(const QString& port, QString* sysfsPath);
    bool addNode(Node& node, const QString& parentSysfs, const QString& name);
    void scheduleRestart(PrinterDevice* device);
    PrinterDevice* find(const QString& name) const;

    std::mutex m_lock;
    StateFile m_state;
    UMockdevTestbed* m_testbed = nullptr;
    std::unique_ptr<UsbfsHandler> m_handler;
    GMainContext* m_mainContext = nullptr;
    QMap<QString, Node> m_hubs;
    QVector<PrinterDevice*> m_devices;
    QMap<PrinterDevice*, Node> m_nodes;
    QMap<int, int> m_nextDevnum;
};
