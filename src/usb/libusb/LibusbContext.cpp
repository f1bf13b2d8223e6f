#include "LibusbContext.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <libusb.h>

libusb_context* LibusbContext::get(int* error)
{
    static QMutex mutex;
    static libusb_context* context = nullptr;
    QMutexLocker lock(&mutex);
    if (context)
        return context;
    int rc = LIBUSB_SUCCESS;
    // A start that collides with another process's start now and then fails
    // once; a second try a moment later succeeds.
    for (int attempt = 0; attempt < 3; ++attempt) {
        rc = libusb_init(&context);
        if (rc == LIBUSB_SUCCESS)
            return context;
        context = nullptr;
        QThread::msleep(50);
    }
    *error = static_cast<int>(-rc);
    return nullptr;
}
