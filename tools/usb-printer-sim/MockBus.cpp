/*
 * Builds a virtual USB tree in a umockdev test bed. Root and intermediate hubs are created on
 * demand from each printer's port string. Each printer's device node sends its ioctls to one
 * shared UsbfsHandler, and its sysfs entry can be removed and re-added to act as unplug and plug.
 * m_lock guards m_devices and the device objects between the main thread and the handler thread,
 * while changes to the test bed are made on the main GLib context. After an image, a printer with
 * a new version is unplugged, restarted after restartMs and plugged back, and each of these
 * changes rewrites the state file.
 */
#include "MockBus.h"

#include "DescriptorBuilder.h"
#include "PrinterDevice.h"
#include "SimConfig.h"

#include <QRegularExpression>

MockBus::MockBus(const QString& stateDir) : m_state(stateDir)
{
    m_testbed = umockdev_testbed_new();
    // A reference to the default context is kept so that scheduleRestart can post work to the main
    // thread from the handler thread.
    m_mainContext = g_main_context_ref(g_main_context_default());
    UsbfsHandler::Hooks hooks;
    hooks.stateChanged = [this] { m_state.write(m_devices); };
    // imageTaken only schedules the restart, so the handler thread itself never changes the test
    // bed.
    hooks.imageTaken = [this](PrinterDevice* device) { scheduleRestart(device); };
    m_handler = std::make_unique<UsbfsHandler>(m_lock, hooks);
}

MockBus::~MockBus()
{
    // The handler goes first: its clients must not reach freed devices.
    m_handler.reset();
    g_object_unref(m_testbed);
    // Devices are deleted after the handler and the test bed are gone, so nothing left can reach
    // them.
    qDeleteAll(m_devices);
    g_main_context_unref(m_mainContext);
}

QString MockBus::rootDir() const
{
    gchar* dir = umockdev_testbed_get_root_dir(m_testbed);
    const QString result = QString::fromUtf8(dir);
    g_free(dir);
    return result;
}

void MockBus::writeState()
{
    // Takes the same lock the handler thread uses, so no device changes while the file is written.
    std::lock_guard<std::mutex> guard(m_lock);
    m_state.write(m_devices);
}

bool MockBus::addNode(Node& node, const QString& parentSysfs, const QString& name)
{
    node.syspath = parentSysfs + '/' + name;
    // Bus and device numbers are zero-padded to three digits: bus 1, devnum 2 gives
    // /dev/bus/usb/001/002.
    node.devnode = QStringLiteral("/dev/bus/usb/%1/%2")
                       .arg(node.bus, 3, 10, QLatin1Char('0'))
                       .arg(node.devnum, 3, 10, QLatin1Char('0'));
    // The record has one kind of line per key: P gives the sysfs path, N the node name relative to
    // /dev (mid(5) strips "/dev/"), E the properties, A the attributes, and H the binary
    // descriptors as hex. The attribute values carry a literal backslash-n.
    const QString record = QStringLiteral("P: %1\nN: %2\nE: SUBSYSTEM=usb\nE: DEVTYPE=usb_device\nE: DEVNAME=%3\n"
                                          "E: BUSNUM=%4\nE: DEVNUM=%5\nA: busnum=%6\\n\nA: devnum=%7\\n\n"
                                          "A: bConfigurationValue=1\\n\nA: speed=480\\n\nH: descriptors=%8\n")
                               .arg(node.syspath, node.devnode.mid(5), node.devnode)
                               .arg(node.bus, 3, 10, QLatin1Char('0'))
                               .arg(node.devnum, 3, 10, QLatin1Char('0'))
                               .arg(node.bus)
                               .arg(node.devnum)
                               .arg(QString::fromLatin1(node.descriptors.toHex()));
    GError* error = nullptr;
    const bool ok = umockdev_testbed_add_from_string(m_testbed, record.toUtf8().constData(), &error);
    // Only a warning is logged here; the caller just sees false.
    if (error) {
        qWarning("usb-printer-sim: %s", error->message);
        g_error_free(error);
    }
    return ok;
}

bool MockBus::ensureHub(const QString& port, QString* sysfsPath)
{
    // "1-3.2" hangs below hub "1-3", which hangs below the root hub "usb1".
    const int dash = port.indexOf('-');
    const int bus = port.left(dash).toInt();
    const QString root = QStringLiteral("usb%1").arg(bus);
    if (!m_hubs.contains(root)) {
        Node hub;
        hub.bus = bus;
        hub.devnum = 1;
        hub.descriptors = DescriptorBuilder::hub(1);
        // Device numbers start again at 2 on each bus when its root hub is created; the root hub
        // itself takes 1.
        m_nextDevnum[bus] = 2;
        if (!addNode(hub, QStringLiteral("/devices"), root))
            return false;
        m_hubs.insert(root, hub);
    }
    QString parent = m_hubs.value(root).syspath;
    const QString chain = port.mid(dash + 1);
    // Example "1-3.2": bus 1, root "usb1", parts "3" and "2". The loop makes hub "1-3" under usb1
    // and returns its syspath as the parent. "1-3" on its own skips the loop and returns usb1's
    // path.
    const QStringList parts = chain.split('.');
    QString name = port.left(dash + 1) + parts.first();
    for (int i = 1; i < parts.size(); ++i) {
        if (!m_hubs.contains(name)) {
            Node hub;
            hub.bus = bus;
            hub.devnum = m_nextDevnum[bus]++;
            hub.descriptors = DescriptorBuilder::hub(hub.devnum);
            if (!addNode(hub, parent, name))
                return false;
            m_hubs.insert(name, hub);
        }
        parent = m_hubs.value(name).syspath;
        name += '.' + parts.at(i);
    }
    *sysfsPath = parent;
    return true;
}

bool MockBus::addPrinter(const DeviceSpec& spec, QString* error)
{
    // Each number must be 1 to 99 with no leading zero. "1-3.2" passes, while "0-1", "1-03" and
    // "1-3." fail. A match also guarantees the '-' that ensureHub and the bus parse below rely on.
    static const QRegularExpression portPattern(QStringLiteral("^[1-9][0-9]?-[1-9][0-9]?(\\.[1-9][0-9]?)*$"));
    if (!portPattern.match(spec.port).hasMatch()) {
        *error = QStringLiteral("device %1: bad port \"%2\"").arg(spec.name, spec.port);
        return false;
    }
    QString parent;
    if (!ensureHub(spec.port, &parent)) {
        *error = QStringLiteral("device %1: cannot add its hubs").arg(spec.name);
        return false;
    }
    auto* device = new PrinterDevice(spec);
    Node node;
    node.bus = spec.port.left(spec.port.indexOf('-')).toInt();
    // The printer's devnum is taken after ensureHub, so any hubs newly created on its path get
    // lower numbers.
    node.devnum = m_nextDevnum[node.bus]++;
    node.descriptors = DescriptorBuilder::printer(spec);
    node.devnode = QStringLiteral("/dev/bus/usb/%1/%2")
                       .arg(node.bus, 3, 10, QLatin1Char('0'))
                       .arg(node.devnum, 3, 10, QLatin1Char('0'));
    // The handler is attached before the node appears, so that an open never
    // reaches a device without one.
    m_handler->addDevice(node.devnode, device);
    GError* gerror = nullptr;
    if (!umockdev_testbed_attach_ioctl(m_testbed, node.devnode.toUtf8().constData(), m_handler->base(), &gerror)) {
        *error = QStringLiteral("device %1: %2").arg(spec.name, QString::fromUtf8(gerror ? gerror->message : "?"));
        if (gerror)
            g_error_free(gerror);
        delete device;
        return false;
    }
    if (!addNode(node, parent, spec.port)) {
        *error = QStringLiteral("device %1: cannot add it to the test bed").arg(spec.name);
        delete device;
        return false;
    }
    {
        // The lock covers only the list updates, which the handler thread can read concurrently.
        std::lock_guard<std::mutex> guard(m_lock);
        m_devices.append(device);
        m_nodes.insert(device, node);
    }
    // A negative unplugAfterMs disables the timed unplug; 0 unplugs at the next main-loop
    // iteration.
    if (spec.unplugAfterMs >= 0) {
        auto* name = new QString(spec.name);
        // The pair and the name are on the heap; the destroy notify frees both once the one-shot
        // source is removed.
        g_timeout_add_full(
            G_PRIORITY_DEFAULT, static_cast<guint>(spec.unplugAfterMs),
            [](gpointer p) -> gboolean {
                auto* self = static_cast<std::pair<MockBus*, QString*>*>(p);
                self->first->unplug(*self->second);
                return G_SOURCE_REMOVE;
            },
            new std::pair<MockBus*, QString*>(this, name),
            [](gpointer p) {
                auto* self = static_cast<std::pair<MockBus*, QString*>*>(p);
                delete self->second;
                delete self;
            });
    }
    return true;
}

PrinterDevice* MockBus::find(const QString& name) const
{
    // Takes no lock; unplug and plug call it while holding m_lock. Returns the first device whose
    // name matches.
    for (PrinterDevice* d : m_devices) {
        if (d->spec().name == name)
            return d;
    }
    return nullptr;
}

bool MockBus::unplug(const QString& name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    PrinterDevice* device = find(name);
    // An unknown name or a device already absent gives false and changes nothing, so repeated
    // unplugs have no effect.
    if (!device || !device->present())
        return false;
    device->setPresent(false);
    // Stored syspaths begin at /devices, so the /sys prefix is added for removal.
    umockdev_testbed_remove_device(m_testbed, ("/sys" + m_nodes.value(device).syspath).toUtf8().constData());
    m_state.write(m_devices);
    return true;
}

bool MockBus::plug(const QString& name)
{
    std::lock_guard<std::mutex> guard(m_lock);
    PrinterDevice* device = find(name);
    if (!device || device->present())
        return false;
    // The stored Node is reused, so the device comes back with the same syspath, devnum and
    // devnode as before.
    Node node = m_nodes.value(device);
    const QString syspath = node.syspath;
    const QString parent = syspath.left(syspath.lastIndexOf('/'));
    addNode(node, parent, syspath.mid(syspath.lastIndexOf('/') + 1));
    device->setPresent(true);
    m_state.write(m_devices);
    return true;
}

void MockBus::scheduleRestart(PrinterDevice* device)
{
    // An empty newVersion means taking an image causes no restart.
    if (device->spec().newVersion.isEmpty())
        return;
    struct Restart
    {
        MockBus* bus;
        PrinterDevice* device;
    };
    // Called on the handler thread with the lock held: the test bed is
    // touched on the main thread only.
    g_main_context_invoke(
        m_mainContext,
        [](gpointer p) -> gboolean {
            auto* r = static_cast<Restart*>(p);
            const QString name = r->device->spec().name;
            // unplug takes m_lock itself, which is possible here because this runs on the main
            // context and not inside the handler's locked call.
            r->bus->unplug(name);
            g_timeout_add_full(
                G_PRIORITY_DEFAULT, static_cast<guint>(r->device->spec().restartMs),
                [](gpointer q) -> gboolean {
                    auto* back = static_cast<Restart*>(q);
                    {
                        // The lock is released before plug, because plug takes m_lock itself and
                        // std::mutex is not recursive.
                        std::lock_guard<std::mutex> guard(back->bus->m_lock);
                        back->device->restart();
                    }
                    back->bus->plug(back->device->spec().name);
                    return G_SOURCE_REMOVE;
                },
                new Restart(*r), [](gpointer q) { delete static_cast<Restart*>(q); });
            delete r;
            return G_SOURCE_REMOVE;
        },
        new Restart{this, device});
}
