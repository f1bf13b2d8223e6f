# printer-sim itself: Debian's snmpget as the peer for v1, v2c and v3, the
# fault modes, TCP 9100 images and restarts, HTTP, broadcast in a network
# namespace, 1000 printers. Needs root (ports 80 and 161); skips otherwise.
tivora_add_test(tst_printersim
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_printersim.cpp
    LIBS Qt5::Network PkgConfig::NETSNMP
    DEPENDS printer-sim
    TIMEOUT 120
    LABELS tools)
