/*
 * Builds USB descriptors byte by byte in the standard little-endian layout. Each result is an
 * 18-byte device descriptor followed by a configuration descriptor whose body holds the interface
 * and endpoint descriptors. printer writes one interface descriptor per alternate setting. hub
 * writes a single interface with one interrupt endpoint.
 */
#include "DescriptorBuilder.h"

namespace {
// Writes the low byte first: 0x0200 appends 0x00 then 0x02. Bits above 16 are dropped.
void put16(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xff));
    bytes.append(static_cast<char>((value >> 8) & 0xff));
}

QByteArray deviceDescriptor(int deviceClass, int vid, int pid, int bcd)
{
    QByteArray d;
    d.append(char(18)).append(char(1));
    put16(d, 0x0200);
    d.append(char(deviceClass)).append(char(0)).append(char(0)).append(char(64));
    put16(d, vid);
    put16(d, pid);
    put16(d, bcd);
    d.append(char(1)).append(char(2)).append(char(3)).append(char(1));
    return d;
}

// wTotalLength counts the 9-byte header plus the body. One alternate setting with a bulk-out and a
// bulk-in endpoint gives a body of 9 + 7 + 7 = 23, so the total is 32.
QByteArray configDescriptor(int interfaceCount, const QByteArray& body)
{
    QByteArray c;
    c.append(char(9)).append(char(2));
    put16(c, 9 + body.size());
    c.append(char(interfaceCount)).append(char(1)).append(char(0)).append(char(0xc0)).append(char(1));
    return c + body;
}

QByteArray endpoint(int address, int attributes, int maxPacket)
{
    QByteArray e;
    e.append(char(7)).append(char(5)).append(char(address)).append(char(attributes));
    put16(e, maxPacket);
    // Only interrupt endpoints (attributes 3) get a nonzero polling interval; bulk endpoints use
    // 0.
    e.append(char(attributes == 3 ? 12 : 0));
    return e;
}
} // namespace

QByteArray DescriptorBuilder::printer(const DeviceSpec& spec)
{
    QByteArray body;
    for (const InterfaceSpec& itf : spec.interfaces) {
        // Each entry of protocols becomes alternate setting alt of the same interface number, and
        // each one repeats its endpoints.
        for (int alt = 0; alt < itf.protocols.size(); ++alt) {
            const int protocol = itf.protocols.at(alt);
            // Protocol 1 gets no IN endpoint; any other protocol gets one. Endpoint addresses
            // follow the interface number, so interface 0 uses 0x01 out and 0x81 in.
            const bool in = protocol != 1;
            const int endpoints = (itf.bulkOut ? 1 : 0) + (in ? 1 : 0);
            body.append(char(9)).append(char(4)).append(char(itf.number)).append(char(alt));
            body.append(char(endpoints)).append(char(7)).append(char(1)).append(char(protocol)).append(char(0));
            if (itf.bulkOut)
                body += endpoint(bulkOutEndpoint(itf), 2, 512);
            if (in)
                body += endpoint(0x81 + itf.number, 2, 512);
        }
    }
    return deviceDescriptor(0, spec.vid, spec.pid, spec.bcdDevice) + configDescriptor(spec.interfaces.size(), body);
}

QByteArray DescriptorBuilder::hub(int devnum)
{
    QByteArray body;
    body.append(char(9)).append(char(4)).append(char(0)).append(char(0));
    body.append(char(1)).append(char(9)).append(char(0)).append(char(0)).append(char(0));
    body += endpoint(0x81, 3, 4);
    // Hubs use device class 9. The product ID differs between the root hub (devnum 1) and every
    // other hub.
    return deviceDescriptor(9, 0x1d6b, devnum == 1 ? 2 : 0x5411, 0x0100) + configDescriptor(1, body);
}
