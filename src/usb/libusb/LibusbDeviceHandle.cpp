/*
 * Carries out requests on one interface of an open libusb device. Each control request claims the
 * interface, retrying while it is busy, sends its transfer and releases it again, unless a write
 * has set m_held to keep it. Protocol reads and changes map alternate settings to printer
 * protocols through the active configuration. write submits an asynchronous bulk transfer and
 * pumps the shared context's events until it ends. The destructor releases any claim before
 * closing.
 */
#include "LibusbDeviceHandle.h"

#include <QThread>

#include <libusb.h>

namespace {
const unsigned int requestTimeoutMs = 5000;
// Request types: device to host, to the interface, vendor and standard.
const uint8_t vendorInInterface = 0xc1;
const uint8_t standardInInterface = 0x81;
// The standard GET_INTERFACE request, answered with one byte, the current alternate setting.
const uint8_t getInterface = 0x0a;
// How long a request waits for another user of the interface to let go.
const int claimWaitMs = 2000;
// With a 2000 ms wait and 20 ms steps, claim makes up to 101 attempts.
const int claimStepMs = 20;

unsigned long code(int libusbError)
{
    // libusb errors are negative; the log gets them positive, so LIBUSB_ERROR_BUSY (-6) logs as 6.
    return static_cast<unsigned long>(-libusbError);
}

void LIBUSB_CALL transferDone(libusb_transfer* transfer)
{
    *static_cast<int*>(transfer->user_data) = 1;
}
} // namespace

LibusbDeviceHandle::LibusbDeviceHandle(libusb_context* context, libusb_device_handle* handle, int interfaceNumber,
                                       int bulkOut)
    : m_context(context), m_handle(handle), m_interface(interfaceNumber), m_bulkOut(bulkOut)
{
    // Not every platform can detach a kernel driver; there it is not needed.
    libusb_set_auto_detach_kernel_driver(m_handle, 1);
}

LibusbDeviceHandle::~LibusbDeviceHandle()
{
    // Released before closing so auto-detach can re-attach the kernel driver.
    if (m_claimed)
        libusb_release_interface(m_handle, m_interface);
    libusb_close(m_handle);
}

int LibusbDeviceHandle::claim()
{
    if (m_claimed)
        return LIBUSB_SUCCESS;
    int rc = LIBUSB_ERROR_BUSY;
    // Only busy is retried, with a try at each 20 ms step through 2000 ms; any other result ends
    // the loop at once.
    for (int waited = 0; rc == LIBUSB_ERROR_BUSY; waited += claimStepMs) {
        rc = libusb_claim_interface(m_handle, m_interface);
        if (rc != LIBUSB_ERROR_BUSY || waited >= claimWaitMs)
            break;
        QThread::msleep(claimStepMs);
    }
    m_claimed = rc == LIBUSB_SUCCESS;
    return rc;
}

void LibusbDeviceHandle::releaseUnlessHeld()
{
    // Does nothing once write has set m_held, or after a failed claim.
    if (m_claimed && !m_held) {
        libusb_release_interface(m_handle, m_interface);
        m_claimed = false;
    }
}

// Reads the descriptor anew on each call and returns -1 when it cannot be read or no setting has
// this interface number and alternate setting.
int LibusbDeviceHandle::protocolOfAlt(int alt) const
{
    libusb_config_descriptor* config = nullptr;
    if (libusb_get_active_config_descriptor(libusb_get_device(m_handle), &config) != LIBUSB_SUCCESS)
        return -1;
    int protocol = -1;
    for (int n = 0; n < config->bNumInterfaces; ++n) {
        const libusb_interface& itf = config->interface[n];
        for (int a = 0; a < itf.num_altsetting; ++a) {
            if (itf.altsetting[a].bInterfaceNumber == m_interface && itf.altsetting[a].bAlternateSetting == alt)
                protocol = itf.altsetting[a].bInterfaceProtocol;
        }
    }
    libusb_free_config_descriptor(config);
    return protocol;
}

int LibusbDeviceHandle::altOfProtocol(int protocol) const
{
    // Returns the first setting from 0 up with the protocol; a missing protocol costs 256
    // descriptor reads.
    for (int alt = 0; alt < 256; ++alt) {
        const int p = protocolOfAlt(alt);
        if (p == protocol)
            return alt;
    }
    return -1;
}

bool LibusbDeviceHandle::vendorRequest(quint8 request, char* reply, int capacity, int* bytesReturned,
                                       unsigned long* error)
{
    *bytesReturned = 0;
    int rc = claim();
    if (rc == LIBUSB_SUCCESS) {
        rc = libusb_control_transfer(m_handle, vendorInInterface, request, 0, static_cast<uint16_t>(m_interface),
                                     reinterpret_cast<unsigned char*>(reply),
                                     static_cast<uint16_t>(qBound(0, capacity, 0xffff)), requestTimeoutMs);
    }
    releaseUnlessHeld();
    if (rc < 0) {
        *error = code(rc);
        return false;
    }
    *bytesReturned = rc;
    return true;
}

bool LibusbDeviceHandle::readProtocol(quint32* protocol, int* bytesReturned, unsigned long* error)
{
    *bytesReturned = 0;
    unsigned char alt = 0;
    int rc = claim();
    if (rc == LIBUSB_SUCCESS)
        rc = libusb_control_transfer(m_handle, standardInInterface, getInterface, 0, static_cast<uint16_t>(m_interface),
                                     &alt, 1, requestTimeoutMs);
    releaseUnlessHeld();
    if (rc < 0) {
        *error = code(rc);
        return false;
    }
    // A zero-byte reply still returns true, with bytesReturned 0 and protocol unset.
    if (rc == 1) {
        // If the current setting is 1 and it carries protocol 2, protocol becomes 2 and
        // bytesReturned 4.
        const int value = protocolOfAlt(alt);
        if (value < 0) {
            *error = code(LIBUSB_ERROR_NOT_FOUND);
            return false;
        }
        *protocol = static_cast<quint32>(value);
        *bytesReturned = sizeof(quint32);
    }
    return true;
}

bool LibusbDeviceHandle::setProtocol(quint32 protocol, unsigned long* error)
{
    // Looked up before claiming, so an unknown protocol never touches the interface.
    const int alt = altOfProtocol(static_cast<int>(protocol));
    if (alt < 0) {
        *error = code(LIBUSB_ERROR_NOT_SUPPORTED);
        return false;
    }
    int rc = claim();
    if (rc == LIBUSB_SUCCESS)
        rc = libusb_set_interface_alt_setting(m_handle, m_interface, alt);
    releaseUnlessHeld();
    if (rc < 0) {
        *error = code(rc);
        return false;
    }
    return true;
}

UsbDeviceHandle::WriteResult LibusbDeviceHandle::write(const char* data, int length, int timeoutMs)
{
    WriteResult result;
    // 0 is what open passes when the interface has no bulk OUT endpoint.
    if (m_bulkOut == 0 || length < 0) {
        result.status = WriteResult::Refused;
        result.error = code(m_bulkOut == 0 ? LIBUSB_ERROR_NOT_FOUND : LIBUSB_ERROR_INVALID_PARAM);
        return result;
    }
    const int rc = claim();
    if (rc != LIBUSB_SUCCESS) {
        result.status = WriteResult::Refused;
        result.error = code(rc);
        return result;
    }
    // The printer keeps the interface until the port closes.
    m_held = true;
    // m_held is already set, so the interface stays claimed even if this fails.
    libusb_transfer* transfer = libusb_alloc_transfer(0);
    if (!transfer) {
        result.status = WriteResult::Refused;
        result.error = code(LIBUSB_ERROR_NO_MEM);
        return result;
    }
    int completed = 0;
    // libusb reads an OUT buffer only; 0 would mean no time-out at all.
    libusb_fill_bulk_transfer(transfer, m_handle, static_cast<unsigned char>(m_bulkOut),
                              reinterpret_cast<unsigned char*>(const_cast<char*>(data)), length, transferDone,
                              &completed, static_cast<unsigned int>(qMax(1, timeoutMs)));
    const int submitted = libusb_submit_transfer(transfer);
    if (submitted != LIBUSB_SUCCESS) {
        libusb_free_transfer(transfer);
        result.status = WriteResult::Refused;
        result.error = code(submitted);
        return result;
    }
    // An interrupted event wait just loops again; other event errors cancel, and the inner loop
    // waits until libusb reports the cancellation.
    while (!completed) {
        const int events = libusb_handle_events_completed(m_context, &completed);
        if (events < 0 && events != LIBUSB_ERROR_INTERRUPTED) {
            // The transfer memory must outlive the cancellation.
            libusb_cancel_transfer(transfer);
            while (!completed)
                libusb_handle_events_completed(m_context, &completed);
        }
    }
    // actual_length counts the bytes sent whatever the status.
    result.transferred = transfer->actual_length;
    switch (transfer->status) {
    case LIBUSB_TRANSFER_COMPLETED:
        result.status = WriteResult::Done;
        break;
    case LIBUSB_TRANSFER_TIMED_OUT:
        // A time-out after part of the block was taken is a short write.
        result.status = result.transferred > 0 ? WriteResult::Done : WriteResult::TimedOut;
        break;
    default:
        result.status = WriteResult::Failed;
        // Unlike the other codes, error here holds the libusb transfer status, such as a
        // cancellation, not a negated libusb error.
        result.error = static_cast<unsigned long>(transfer->status);
        break;
    }
    libusb_free_transfer(transfer);
    return result;
}
