#pragma once

struct libusb_context;

// The process's one libusb context, made on first use.
class LibusbContext
{
public:
    // nullptr when libusb cannot start; error is its code, negated.
    static libusb_context* get(int* error);
};
