tivora_add_test(tst_supportmodel
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_supportmodel.cpp ${CMAKE_SOURCE_DIR}/icon/supportmodel.qrc
    LIBS tivora_usb tivora_package Qt5::Gui)
