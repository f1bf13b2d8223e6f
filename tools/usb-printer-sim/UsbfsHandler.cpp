/*
 * Answers usbdevfs ioctls from umockdev clients on behalf of PrinterDevice objects. Each
 * connecting client gets a Client bound to the device registered for its devnode, and that
 * Client's address is the owner for claims and bulk sessions. finish moves submitted URBs from
 * inFlight to reapable, and reap hands them back oldest first, also serving a REAPURB left
 * waiting. Bulk-out URBs finish at once, after a GLib timer, or only on discard. Signal and timer
 * callbacks take the shared lock, and hooks report state changes and whole images.
 */
#include "UsbfsHandler.h"

#include "PrinterDevice.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <linux/usbdevice_fs.h>
#include <sys/ioctl.h>

// One submitted URB, alive until it is reaped or its client is dropped. address is the client-side
// URB pointer that DISCARDURB names. partial is what a hanging bulk URB took and reports on
// discard. pendingStatus and pendingActual hold the result until the timer fires.
struct UsbfsHandler::Urb
{
    UsbfsHandler* handler = nullptr;
    Client* owner = nullptr;
    UMockdevIoctlData* data = nullptr; // the client's struct usbdevfs_urb, kept until reaped
    gulong address = 0;
    int partial = 0;
    GSource* timer = nullptr;
    int pendingStatus = 0;
    int pendingActual = 0;

    usbdevfs_urb* urb() const { return reinterpret_cast<usbdevfs_urb*>(data->data); }
};

// waitingReap holds the argument of a blocking REAPURB that found nothing reapable, until finish
// serves it.
struct UsbfsHandler::Client
{
    UMockdevIoctlClient* client = nullptr;
    PrinterDevice* device = nullptr;
    QList<Urb*> inFlight;
    QList<Urb*> reapable;
    UMockdevIoctlData* waitingReap = nullptr;
};

UsbfsHandler::UsbfsHandler(std::mutex& lock, Hooks hooks) : m_lock(lock), m_hooks(std::move(hooks))
{
    m_base = umockdev_ioctl_base_new();
    g_signal_connect(m_base, "handle-ioctl", G_CALLBACK(onIoctl), this);
    g_signal_connect(m_base, "client-connected", G_CALLBACK(onConnected), this);
    g_signal_connect(m_base, "client-vanished", G_CALLBACK(onVanished), this);
}

UsbfsHandler::~UsbfsHandler()
{
    g_signal_handlers_disconnect_by_data(m_base, this);
    // Takes a copy of the keys, since dropClient removes entries from m_clients.
    const QList<UMockdevIoctlClient*> clients = m_clients.keys();
    for (UMockdevIoctlClient* client : clients)
        dropClient(client);
    g_object_unref(m_base);
}

// A client whose devnode is not registered when it connects keeps a null device, and onIoctl
// declines all of its ioctls.
void UsbfsHandler::addDevice(const QString& devnode, PrinterDevice* device)
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_devices.insert(devnode, device);
}

void UsbfsHandler::onConnected(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
{
    auto* h = static_cast<UsbfsHandler*>(self);
    std::lock_guard<std::mutex> guard(h->m_lock);
    auto* c = new Client;
    c->client = static_cast<UMockdevIoctlClient*>(g_object_ref(client));
    c->device = h->m_devices.value(QString::fromUtf8(umockdev_ioctl_client_get_devnode(client)));
    h->m_clients.insert(client, c);
}

void UsbfsHandler::onVanished(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
{
    auto* h = static_cast<UsbfsHandler*>(self);
    std::lock_guard<std::mutex> guard(h->m_lock);
    h->dropClient(client);
}

// A client that goes away frees its claims and its URBs, and ends its session.
void UsbfsHandler::dropClient(UMockdevIoctlClient* client)
{
    Client* c = m_clients.take(client);
    if (!c)
        return;
    // Pending timers are destroyed so none fires on a freed Urb. A waiting reap is released
    // without an answer.
    for (Urb* urb : c->inFlight + c->reapable) {
        if (urb->timer) {
            g_source_destroy(urb->timer);
            g_source_unref(urb->timer);
        }
        g_object_unref(urb->data);
        delete urb;
    }
    if (c->waitingReap)
        g_object_unref(c->waitingReap);
    if (c->device) {
        // vanished drops the client's claims and turns a hanging session into "vanished".
        if (c->device->endSession(c, true) && m_hooks.imageTaken)
            m_hooks.imageTaken(c->device);
        if (m_hooks.stateChanged)
            m_hooks.stateChanged();
    }
    g_object_unref(c->client);
    delete c;
}

gboolean UsbfsHandler::onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self)
{
    auto* h = static_cast<UsbfsHandler*>(self);
    std::lock_guard<std::mutex> guard(h->m_lock);
    Client* c = h->m_clients.value(client);
    if (!c || !c->device)
        return FALSE;
    return h->handle(*c, client, umockdev_ioctl_client_get_request(client), umockdev_ioctl_client_get_arg(client));
}

// Returns true once the ioctl is answered, now or later, and false for requests it does not serve.
// A device marked absent answers ENODEV to every request.
bool UsbfsHandler::handle(Client& c, UMockdevIoctlClient* client, gulong request, UMockdevIoctlData* arg)
{
    PrinterDevice* dev = c.device;
    int error = 0;
    if (!dev->present()) {
        umockdev_ioctl_client_complete(client, -1, ENODEV);
        return true;
    }
    switch (request) {
    case USBDEVFS_GET_CAPABILITIES: {
        UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(guint32), nullptr);
        // No bulk continuation: libusb then sends each transfer as one URB.
        const guint32 caps =
            USBDEVFS_CAP_NO_PACKET_SIZE_LIM | USBDEVFS_CAP_REAP_AFTER_DISCONNECT | USBDEVFS_CAP_ZERO_PACKET;
        memcpy(d->data, &caps, sizeof caps);
        g_object_unref(d);
        break;
    }
    case USBDEVFS_SUBMITURB:
        error = submit(c, arg);
        break;
    case USBDEVFS_REAPURB:
    case USBDEVFS_REAPURBNDELAY:
        // reap completes the ioctl itself, so it must not be completed again below.
        if (reap(c, arg))
            return true;
        if (request == USBDEVFS_REAPURBNDELAY) {
            error = EAGAIN;
        } else {
            // Completed as soon as an URB of this client finishes.
            c.waitingReap = static_cast<UMockdevIoctlData*>(g_object_ref(arg));
            return true;
        }
        break;
    case USBDEVFS_DISCARDURB: {
        gulong address = 0;
        memcpy(&address, arg->data, sizeof address);
        error = discard(c, address);
        break;
    }
    case USBDEVFS_CLAIMINTERFACE:
    case USBDEVFS_RELEASEINTERFACE:
    case USBDEVFS_CLEAR_HALT:
    case USBDEVFS_RESETEP: {
        // All four requests pass an unsigned int: an interface for claim and release, an endpoint
        // for the other two, which change nothing here.
        UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(unsigned int), nullptr);
        const int value = static_cast<int>(*reinterpret_cast<unsigned int*>(d->data));
        g_object_unref(d);
        if (request == USBDEVFS_CLAIMINTERFACE) {
            error = claimFor(c, value);
        } else if (request == USBDEVFS_RELEASEINTERFACE) {
            error = dev->release(value, &c);
            // Release ends the session without vanished, so a pending result stays pending. The
            // session ends even when the release failed.
            if (dev->endSession(&c, false) && m_hooks.imageTaken)
                m_hooks.imageTaken(dev);
        }
        m_hooks.stateChanged();
        break;
    }
    case USBDEVFS_SETINTERFACE: {
        UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_setinterface), nullptr);
        const auto* s = reinterpret_cast<usbdevfs_setinterface*>(d->data);
        // Selecting a setting claims the interface first, so a bound driver or another client
        // makes it fail with EBUSY.
        error = claimFor(c, static_cast<int>(s->interface));
        if (!error)
            error = dev->setAltSetting(static_cast<int>(s->interface), static_cast<int>(s->altsetting));
        g_object_unref(d);
        m_hooks.stateChanged();
        break;
    }
    case USBDEVFS_GETDRIVER: {
        UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_getdriver), nullptr);
        auto* g = reinterpret_cast<usbdevfs_getdriver*>(d->data);
        if (!dev->interfaceSpec(static_cast<int>(g->interface)))
            error = EINVAL;
        else if (dev->driverBound(static_cast<int>(g->interface)))
            strcpy(g->driver, "usblp");
        else
            error = ENODATA;
        g_object_unref(d);
        break;
    }
    case USBDEVFS_DISCONNECT_CLAIM: {
        UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_disconnect_claim), nullptr);
        const auto* dc = reinterpret_cast<usbdevfs_disconnect_claim*>(d->data);
        const int number = static_cast<int>(dc->interface);
        // With EXCEPT_DRIVER naming usblp, the bound driver stays and the claim below then fails
        // with EBUSY. Any other name, or no flag, unbinds it.
        const bool keepDriver =
            (dc->flags & USBDEVFS_DISCONNECT_CLAIM_EXCEPT_DRIVER) && strcmp(dc->driver, "usblp") == 0;
        if (dev->driverBound(number) && !keepDriver)
            dev->disconnectDriver(number);
        error = claimFor(c, number);
        g_object_unref(d);
        m_hooks.stateChanged();
        break;
    }
    case USBDEVFS_IOCTL:
        error = interfaceIoctl(c, arg);
        m_hooks.stateChanged();
        break;
    case USBDEVFS_RESET:
        break;
    default:
        return false;
    }
    // Synchronous requests complete here: -1 and the errno on error, else 0.
    umockdev_ioctl_client_complete(client, error ? -1 : 0, error);
    return true;
}

int UsbfsHandler::claimFor(Client& c, int number)
{
    return c.device->claim(number, &c);
}

// Only DISCONNECT and CONNECT are served; other codes give ENOTTY. The fields are copied out
// before the data is released.
int UsbfsHandler::interfaceIoctl(Client& c, UMockdevIoctlData* arg)
{
    UMockdevIoctlData* d = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_ioctl), nullptr);
    const auto* io = reinterpret_cast<usbdevfs_ioctl*>(d->data);
    const int number = io->ifno;
    const unsigned long code = static_cast<unsigned long>(io->ioctl_code);
    g_object_unref(d);
    if (code == USBDEVFS_DISCONNECT)
        return c.device->disconnectDriver(number);
    if (code == USBDEVFS_CONNECT)
        return c.device->connectDriver(number);
    return ENOTTY;
}

// Resolves the client's urb struct and, through its buffer pointer, the data buffer, so replies
// land in client memory. A control URB needs at least the 8-byte setup packet; a shorter one, like
// any IN URB, is parked in inFlight until discarded. A bulk-out URB finds its interface by
// endpoint and claims it implicitly. On error the URB is freed and SUBMITURB fails with that
// errno.
int UsbfsHandler::submit(Client& c, UMockdevIoctlData* arg)
{
    UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, sizeof(usbdevfs_urb), nullptr);
    if (!data)
        return EFAULT;
    auto* u = reinterpret_cast<usbdevfs_urb*>(data->data);
    const int length = u->buffer_length;
    UMockdevIoctlData* buffer =
        length > 0 ? umockdev_ioctl_data_resolve(data, offsetof(usbdevfs_urb, buffer), length, nullptr) : nullptr;
    auto* urb = new Urb;
    urb->handler = this;
    urb->owner = &c;
    urb->data = data;
    urb->address = data->client_addr;
    int error = 0;
    if (u->type == USBDEVFS_URB_TYPE_CONTROL && buffer && length >= 8) {
        error = control(c, urb, buffer->data, buffer->data + 8);
    } else if (u->type == USBDEVFS_URB_TYPE_BULK && !(u->endpoint & 0x80)) {
        const InterfaceSpec* itf = c.device->interfaceForEndpoint(u->endpoint);
        error = itf ? claimFor(c, itf->number) : ENOENT;
        if (!error) {
            const PrinterDevice::BulkDecision d =
                c.device->bulkOut(&c, buffer ? buffer->data : nullptr, buffer ? length : 0);
            c.inFlight.append(urb);
            // A hanging URB stays in flight, and a later discard reports its partial bytes.
            if (d.kind == PrinterDevice::BulkDecision::Hang) {
                urb->partial = d.accepted;
            } else if (d.delayMs > 0) {
                // A stall is delayed too. The timer runs on the submitting thread's default main
                // context.
                urb->pendingStatus = d.kind == PrinterDevice::BulkDecision::Stall ? -EPIPE : 0;
                urb->pendingActual = d.accepted;
                urb->timer = g_timeout_source_new(static_cast<guint>(d.delayMs));
                g_source_set_callback(urb->timer, onUrbTimer, urb, nullptr);
                GMainContext* ctx = g_main_context_ref_thread_default();
                g_source_attach(urb->timer, ctx);
                g_main_context_unref(ctx);
            } else {
                finish(urb, d.kind == PrinterDevice::BulkDecision::Stall ? -EPIPE : 0, d.accepted);
            }
        }
    } else {
        // Nothing ever arrives on an IN pipe: the URB waits until discarded.
        c.inFlight.append(urb);
    }
    if (buffer)
        g_object_unref(buffer);
    if (error) {
        c.inFlight.removeOne(urb);
        g_object_unref(data);
        delete urb;
    }
    return error;
}

// Decodes the little-endian setup packet; data is the stage right after it. Interface-recipient
// requests claim interface index & 0xff first and fail the submit on error. IN requests go to
// controlIn and stall on false. OUT requests succeed only when standard, so 0x21 claims the
// interface and then stalls with -EPIPE.
int UsbfsHandler::control(Client& c, Urb* urb, const guint8* setup, guint8* data)
{
    const int requestType = setup[0];
    const int request = setup[1];
    const int value = setup[2] | (setup[3] << 8);
    const int index = setup[4] | (setup[5] << 8);
    const int length = setup[6] | (setup[7] << 8);
    // Requests to an interface need it claimed, as the kernel does on its own
    // when no driver holds it.
    if ((requestType & 0x1f) == 1) {
        const int error = claimFor(c, index & 0xff);
        if (error)
            return error;
    }
    c.inFlight.append(urb);
    if (requestType & 0x80) {
        QByteArray reply;
        if (!c.device->controlIn(requestType, request, value, index, length, &reply)) {
            finish(urb, -EPIPE, 0);
            return 0;
        }
        // controlIn cuts vendor replies to wLength, and GET_INTERFACE answers at most one byte, so
        // the copy stays within the requested length.
        memcpy(data, reply.constData(), static_cast<size_t>(reply.size()));
        finish(urb, 0, reply.size());
        m_hooks.stateChanged();
        return 0;
    }
    finish(urb, (requestType & 0x60) == 0 ? 0 : -EPIPE, 0);
    return 0;
}

// The timer reference is dropped and cleared before finish, so discard and dropClient later find
// no timer to destroy. Returning REMOVE ends the source.
gboolean UsbfsHandler::onUrbTimer(gpointer p)
{
    auto* urb = static_cast<Urb*>(p);
    UsbfsHandler* h = urb->handler;
    std::lock_guard<std::mutex> guard(h->m_lock);
    g_source_unref(urb->timer);
    urb->timer = nullptr;
    h->finish(urb, urb->pendingStatus, urb->pendingActual);
    return G_SOURCE_REMOVE;
}

// status follows usbdevfs: 0 or a negative errno. URBs queue in completion order, and a REAPURB
// left waiting is served at once.
void UsbfsHandler::finish(Urb* urb, int status, int actual)
{
    Client& c = *urb->owner;
    urb->urb()->status = status;
    urb->urb()->actual_length = actual;
    c.inFlight.removeOne(urb);
    c.reapable.append(urb);
    if (c.waitingReap) {
        UMockdevIoctlData* arg = c.waitingReap;
        c.waitingReap = nullptr;
        reap(c, arg);
        g_object_unref(arg);
    }
}

// Hands back the oldest finished URB by pointing the argument at its urb struct. It then completes
// the ioctl with 0 and frees the Urb.
bool UsbfsHandler::reap(Client& c, UMockdevIoctlData* arg)
{
    if (c.reapable.isEmpty())
        return false;
    Urb* urb = c.reapable.takeFirst();
    UMockdevIoctlData* ptr = umockdev_ioctl_data_resolve(arg, 0, sizeof(gpointer), nullptr);
    umockdev_ioctl_data_set_ptr(ptr, 0, urb->data);
    umockdev_ioctl_client_complete(c.client, 0, 0);
    g_object_unref(ptr);
    g_object_unref(urb->data);
    delete urb;
    return true;
}

// Only URBs still in flight match, so one already finished gives EINVAL. A match cancels its
// timer, marks the session timed out, and finishes with -ENOENT and the partial count. A URB
// hanging with partialBytes 512 therefore reports 512.
int UsbfsHandler::discard(Client& c, gulong address)
{
    for (Urb* urb : qAsConst(c.inFlight)) {
        if (urb->address != address)
            continue;
        if (urb->timer) {
            g_source_destroy(urb->timer);
            g_source_unref(urb->timer);
            urb->timer = nullptr;
        }
        c.device->noteDiscarded(&c);
        finish(urb, -ENOENT, urb->partial);
        m_hooks.stateChanged();
        return 0;
    }
    return EINVAL;
}
