/*
 * Implements the platform backend with libusb. listInterfaces walks each device's active
 * configuration, keeps interfaces whose printer-class settings carry the wanted protocol, builds a
 * path for each and sorts them by port location, then interface number. open parses such a path
 * back, finds the device at that location with the same ids and configuration, and wraps it, with
 * the interface's bulk-out endpoint, in a LibusbDeviceHandle. Since a path carries everything open
 * needs, pathFor's format and open's pattern must change together.
 */
#include "LibusbBackend.h"

#include "LibusbContext.h"
#include "LibusbDeviceHandle.h"

#include <QRegularExpression>

#include <algorithm>
#include <libusb.h>

namespace {
const int printerClass = 7;
// IppOverUsb asks for protocol 4; Printer takes protocols 1 to 3.
const int ippProtocol = 4;

// Keeps the sort key apart from the path so ordering uses the numeric interface number, not the
// path text.
struct Candidate
{
    QString location; // "1-3.2"
    QString path;
    int interfaceNumber = 0;
};

QString location(libusb_device* device)
{
    uint8_t ports[8];
    // A USB chain has at most seven hub ports, so eight bytes fit any chain. Ports 3 then 2 on bus
    // 1 give "1-3.2"; an error count is negative, adds no part and gives "1-".
    const int count = libusb_get_port_numbers(device, ports, sizeof ports);
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts.append(QString::number(ports[i]));
    return QStringLiteral("%1-%2").arg(libusb_get_bus_number(device)).arg(parts.join('.'));
}

bool hasProtocol(const libusb_interface& itf, int low, int high)
{
    // True when any alternate setting is printer class with a protocol inside low..high, both ends
    // included.
    for (int a = 0; a < itf.num_altsetting; ++a) {
        const libusb_interface_descriptor& alt = itf.altsetting[a];
        if (alt.bInterfaceClass == printerClass && alt.bInterfaceProtocol >= low && alt.bInterfaceProtocol <= high)
            return true;
    }
    return false;
}

bool onlyPortProtocol(const libusb_interface& itf)
{
    // Settings with protocols 2 and 3 do not qualify; protocol 3 must be the interface's only
    // printer protocol.
    return hasProtocol(itf, 3, 3) && !hasProtocol(itf, 1, 2) && !hasProtocol(itf, ippProtocol, ippProtocol);
}

int bulkOutEndpoint(const libusb_interface& itf)
{
    for (int a = 0; a < itf.num_altsetting; ++a) {
        const libusb_interface_descriptor& alt = itf.altsetting[a];
        for (int e = 0; e < alt.bNumEndpoints; ++e) {
            const libusb_endpoint_descriptor& ep = alt.endpoint[e];
            // The low two attribute bits give the transfer type and address bit 7 marks IN, so
            // this takes the first bulk OUT endpoint of any setting.
            if ((ep.bmAttributes & 0x03) == LIBUSB_TRANSFER_TYPE_BULK && !(ep.bEndpointAddress & 0x80))
                return ep.bEndpointAddress;
        }
    }
    // 0 means none; open still opens such a device, and its write then refuses.
    return 0;
}

QString pathFor(const QString& where, const libusb_device_descriptor& desc, const libusb_config_descriptor& config,
                const libusb_interface& itf)
{
    const int number = itf.altsetting[0].bInterfaceNumber;
    QString tags;
    if (config.bNumInterfaces > 1)
        tags += QStringLiteral("&mi_%1").arg(number, 2, 16, QLatin1Char('0'));
    if (onlyPortProtocol(itf))
        tags += QStringLiteral("&pi_00");
    // %3 is filled in both places, so bus 1, ports 3.2, configuration 1, interface 0, vid 0x1234,
    // pid 0x42 give "usb:1-3.2:1.0#vid_1234&pid_0042#if0". Hex comes out lower case, which open's
    // pattern requires.
    return QStringLiteral("usb:%1:%2.%3#vid_%4&pid_%5%6#if%3")
        .arg(where)
        .arg(config.bConfigurationValue)
        .arg(number)
        .arg(desc.idVendor, 4, 16, QLatin1Char('0'))
        .arg(desc.idProduct, 4, 16, QLatin1Char('0'))
        .arg(tags);
}

bool belongsTo(UsbBackend::InterfaceClass kind, const libusb_interface& itf)
{
    // Skipping interfaces without settings also keeps the altsetting[0] reads in pathFor and
    // listInterfaces in range.
    if (itf.num_altsetting < 1)
        return false;
    if (kind == UsbBackend::InterfaceClass::IppOverUsb)
        return hasProtocol(itf, ippProtocol, ippProtocol);
    // An interface offering protocols 2 and 4 appears in both the Printer and the IppOverUsb list.
    return hasProtocol(itf, 1, 3);
}
} // namespace

UsbBackend& UsbBackend::platform()
{
    static LibusbBackend backend;
    return backend;
}

bool LibusbBackend::listInterfaces(InterfaceClass kind, QStringList* paths, unsigned long* error)
{
    int rc = 0;
    libusb_context* context = LibusbContext::get(&rc);
    if (!context) {
        *error = static_cast<unsigned long>(rc);
        return false;
    }
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    if (count < 0) {
        *error = static_cast<unsigned long>(-count);
        return false;
    }
    QVector<Candidate> found;
    for (ssize_t i = 0; i < count; ++i) {
        libusb_device_descriptor desc;
        libusb_config_descriptor* config = nullptr;
        if (libusb_get_device_descriptor(list[i], &desc) != LIBUSB_SUCCESS ||
            libusb_get_active_config_descriptor(list[i], &config) != LIBUSB_SUCCESS)
            continue; // unconfigured or gone: nothing to print to
        const QString where = location(list[i]);
        for (int n = 0; n < config->bNumInterfaces; ++n) {
            const libusb_interface& itf = config->interface[n];
            if (belongsTo(kind, itf))
                found.append({where, pathFor(where, desc, *config, itf), itf.altsetting[0].bInterfaceNumber});
        }
        libusb_free_config_descriptor(config);
    }
    // Passing 1 drops the list's device references; nothing uses the devices afterwards, as only
    // strings were kept.
    libusb_free_device_list(list, 1);
    // The kernel lists devices in no fixed order; callers rely on one.
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        // Locations compare as text, so "1-10" sorts before "1-2"; stable_sort keeps libusb's
        // order for equal keys.
        if (a.location != b.location)
            return a.location < b.location;
        return a.interfaceNumber < b.interfaceNumber;
    });
    for (const Candidate& c : found)
        paths->append(c.path);
    return true;
}

std::unique_ptr<UsbDeviceHandle> LibusbBackend::open(const QString& path, unsigned long* error)
{
    static const QRegularExpression pattern(
        QStringLiteral("^usb:(\\d+-[\\d.]+):(\\d+)\\.(\\d+)#vid_([0-9a-f]{4})&pid_([0-9a-f]{4})[^#]*#if\\3$"));
    const QRegularExpressionMatch m = pattern.match(path);
    if (!m.hasMatch()) {
        *error = static_cast<unsigned long>(-LIBUSB_ERROR_INVALID_PARAM);
        return nullptr;
    }
    int rc = 0;
    libusb_context* context = LibusbContext::get(&rc);
    if (!context) {
        *error = static_cast<unsigned long>(rc);
        return nullptr;
    }
    const int number = m.captured(3).toInt();
    libusb_device** list = nullptr;
    const ssize_t count = libusb_get_device_list(context, &list);
    if (count < 0) {
        *error = static_cast<unsigned long>(-count);
        return nullptr;
    }
    std::unique_ptr<UsbDeviceHandle> result;
    *error = static_cast<unsigned long>(-LIBUSB_ERROR_NO_DEVICE);
    for (ssize_t i = 0; i < count && !result; ++i) {
        libusb_device_descriptor desc;
        // A device moved to another port has a new location, so its old path no longer opens.
        if (libusb_get_device_descriptor(list[i], &desc) != LIBUSB_SUCCESS || location(list[i]) != m.captured(1) ||
            desc.idVendor != m.captured(4).toUInt(nullptr, 16) || desc.idProduct != m.captured(5).toUInt(nullptr, 16))
            continue;
        libusb_config_descriptor* config = nullptr;
        if (libusb_get_active_config_descriptor(list[i], &config) != LIBUSB_SUCCESS)
            continue;
        int bulkOut = -1;
        for (int n = 0; n < config->bNumInterfaces; ++n) {
            const libusb_interface& itf = config->interface[n];
            if (itf.num_altsetting > 0 && itf.altsetting[0].bInterfaceNumber == number)
                bulkOut = bulkOutEndpoint(itf);
        }
        const bool sameConfig = config->bConfigurationValue == m.captured(2).toInt();
        libusb_free_config_descriptor(config);
        // bulkOut stays -1 when no interface has the number; a found interface without a bulk OUT
        // endpoint gives 0 and still opens.
        if (bulkOut < 0 || !sameConfig)
            continue;
        libusb_device_handle* handle = nullptr;
        rc = libusb_open(list[i], &handle);
        // A failed open, such as missing permission, ends the search with libusb's code.
        if (rc != LIBUSB_SUCCESS) {
            *error = static_cast<unsigned long>(-rc);
            break;
        }
        // The new object owns the libusb handle and closes it in its destructor.
        result = std::make_unique<LibusbDeviceHandle>(context, handle, number, bulkOut);
    }
    libusb_free_device_list(list, 1);
    return result;
}
