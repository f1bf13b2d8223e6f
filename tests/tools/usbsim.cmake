# usb-printer-sim itself: command line, exit codes, environment of the command.
tivora_add_test(tst_usbsim
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_usbsim.cpp
    DEPENDS usb-printer-sim
    TIMEOUT 60)
target_compile_definitions(tst_usbsim PRIVATE USBSIM_CONFIG="${CMAKE_SOURCE_DIR}/tests/usb/usbprinters.json")
