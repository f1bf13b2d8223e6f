# The USB port against printers emulated by usb-printer-sim: the test starts
# itself again under the simulator with usbprinters.json.
tivora_add_test(tst_usbport
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_usbport.cpp ${CMAKE_CURRENT_LIST_DIR}/UsbSimTestMain.h
    LIBS tivora_usb
    DEPENDS usb-printer-sim
    TIMEOUT 120)
target_compile_definitions(tst_usbport PRIVATE USBSIM_CONFIG="${CMAKE_CURRENT_LIST_DIR}/usbprinters.json")
