#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>

#include <umockdev.h>

class PrinterDevice;

// Answers the usbfs ioctls of every emulated printer. umockdev calls it on
// its own thread for all devices; nothing here may block, so delayed URBs
// complete from timer sources on that thread's main context.
class UsbfsHandler
{
public:
    struct Hooks
    {
        std::function<void()> stateChanged;             // called with the lock held
        std::function<void(PrinterDevice*)> imageTaken; // called with the lock held
    };
    UsbfsHandler(std::mutex& lock, Hooks hooks);
    ~UsbfsHandler();
    UsbfsHandler(const UsbfsHandler&) = delete;
    UsbfsHandler& operator=(const UsbfsHandler&) = delete;

    UMockdevIoctlBase* base() const { return m_base; }
    void addDevice(const QString& devnode, PrinterDevice* device);

private:
    struct Urb;
    struct Client;

    static gboolean onIoctl(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);
    static void onConnected(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);
    static void onVanished(UMockdevIoctlBase* base, UMockdevIoctlClient* client, gpointer self);
    static gboolean onUrbTimer(gpointer urb);

    bool handle(Client& c, UMockdevIoctlClient* client, gulong request, UMockdevIoctlData* arg);
    int submit(Client& c, UMockdevIoctlData* arg);
    int control(Client& c, Urb* urb, const guint8* setup, guint8* data);
    void finish(Urb* urb, int status, int actual);
    bool reap(Client& c, UMockdevIoctlData* arg);
    int discard(Client& c, gulong address);
    int interfaceIoctl(Client& c, UMockdevIoctlData* arg);
    int claimFor(Client& c, int number);
    void dropClient(UMockdevIoctlClient* client);

    std::mutex& m_lock;
    Hooks m_hooks;
    UMockdevIoctlBase* m_base = nullptr;
    QHash<QString, PrinterDevice*> m_devices;
    QHash<UMockdevIoctlClient*, Client*> m_clients;
};
