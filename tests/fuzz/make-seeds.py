#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into corpus/<target>/.

The seeds are kept in the tree; run this again only to change them. Inputs
that libFuzzer finds and that show a fault are added to the corpus by hand
(under a name saying what they show), so the corpus replay keeps them tested.
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
HEAD = b"##^HEAD@1^##!@#$" + b"%^&*123456QWERTYUIOP"
END = b"##^END@1^##*&^%" + b"$#@!POIUYTREWQ654321"
VENDOR_VID = 0x6D1F


def write(target, name, data):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


# Package ------------------------------------------------------------------

def record(name, vid, pid=1, mtype=2, version=b"1.2.3", size=16, count=1, table=68):
    return (struct.pack("<i", count) + name.ljust(32, b"\0")[:32] + struct.pack("<iii", pid, vid, mtype)
            + version.ljust(12, b"\0")[:12] + struct.pack("<ii", size, table))


def package(records, payload=bytes(range(16)), host=b"\x7fELF" + bytes(i * 131 & 0xFF for i in range(200))):
    return host + HEAD + payload + b"".join(records) + END


def package_seeds():
    two = [record(b"FZ-200", VENDOR_VID, 2, count=2, table=136), record(b"FZ-100", VENDOR_VID, 1, count=2, table=136)]
    write("fuzz_package", "two-models", package(two))
    write("fuzz_package", "one-model-odd-payload", package([record(b"FZ-100", VENDOR_VID)], payload=bytes(13)))
    write("fuzz_package", "other-vendor", package([record(b"FZ-100", 0x1234)]))
    write("fuzz_package", "table-larger-than-package", package([record(b"FZ-100", VENDOR_VID, table=1 << 30)]))
    write("fuzz_package", "negative-table", package([record(b"FZ-100", VENDOR_VID, table=-68)]))
    write("fuzz_package", "huge-count", package([record(b"FZ-100", VENDOR_VID, count=0x7FFFFFFF)]))
    write("fuzz_package", "end-before-head", b"host" + END + record(b"X", VENDOR_VID) + HEAD)
    write("fuzz_package", "head-only", b"host" + HEAD + bytes(100))
    write("fuzz_package", "record-overlaps-head", b"host" + HEAD + bytes(20) + END)
    write("fuzz_package", "two-packages", package([record(b"OLD", VENDOR_VID)]) + package(two, host=b""))
    write("fuzz_package", "cut-end-marker", package(two)[:-5])
    write("fuzz_package", "empty", b"")


# SNMP ---------------------------------------------------------------------

def ber(tag, body):
    n = len(body)
    if n < 0x80:
        length = bytes([n])
    elif n < 0x100:
        length = bytes([0x81, n])
    else:
        length = bytes([0x82, n >> 8, n & 0xFF])
    return bytes([tag]) + length + body


def ber_int(value):
    return ber(0x02, value.to_bytes(max(1, (value.bit_length() + 8) // 8), "big", signed=True))


def ber_oid(text):
    parts = [int(p) for p in text.split(".")]
    body = bytes([parts[0] * 40 + parts[1]])
    for p in parts[2:]:
        chunk = [p & 0x7F]
        p >>= 7
        while p:
            chunk.insert(0, 0x80 | (p & 0x7F))
            p >>= 7
        body += bytes(chunk)
    return ber(0x06, body)


def response(version, community, oid, value, pdu_tag=0xA2):
    varbind = ber(0x30, ber_oid(oid) + value)
    pdu = ber(pdu_tag, ber_int(1234) + ber_int(0) + ber_int(0) + ber(0x30, varbind))
    return ber(0x30, ber_int(version) + ber(0x04, community) + pdu)


SERIAL_OID = "1.3.6.1.4.1.57319.1.1.1.5"
MODEL_OID = "1.3.6.1.4.1.57319.1.1.1.10"
STATUS_OID = "1.3.6.1.4.1.57319.1.1.3.16.2"


def snmp_seeds():
    write("fuzz_snmp_datagram", "v1-serial", response(0, b"public", SERIAL_OID, ber(0x04, b"SN-0001")))
    write("fuzz_snmp_datagram", "v2c-model", response(1, b"private", MODEL_OID, ber(0x04, b"FZ-100 Series")))
    write("fuzz_snmp_datagram", "v2c-status-block",
          response(1, b"public", STATUS_OID, ber(0x04, bytes([3, 0, 80]) + bytes(60))))
    write("fuzz_snmp_datagram", "v2c-integer", response(1, b"public", SERIAL_OID, ber_int(42)))
    write("fuzz_snmp_datagram", "v2c-no-such-object", response(1, b"public", SERIAL_OID, ber(0x80, b"")))
    write("fuzz_snmp_datagram", "v1-trap-tag", response(0, b"public", SERIAL_OID, ber(0x04, b"x"), pdu_tag=0xA4))
    write("fuzz_snmp_datagram", "truncated", response(1, b"public", SERIAL_OID, ber(0x04, b"SN-0001"))[:25])
    write("fuzz_snmp_datagram", "long-length", b"\x30\x84\xff\xff\xff\xff\x02\x01\x01")

    def answer(address, oid, value):
        value = value.ljust((len(value) + 3) // 4 * 4, b"\0")
        return bytes([address, oid, len(value) // 4]) + value

    status = bytes([3, 0, 80]) + bytes(52) + bytes([1]) + bytes(8)
    complete = (answer(0, 3, b"SN-A") + answer(0, 0, b"FZ-100") + answer(0, 1, b"1.0.2.3") + answer(0, 2, status))
    write("fuzz_snmp_status", "one-complete-printer", complete)
    write("fuzz_snmp_status", "interleaved-printers",
          answer(1, 3, b"SN-B") + answer(0, 3, b"SN-A") + answer(1, 0, b"FZ-200 Series") + answer(0, 0, b"FZ-100")
          + answer(1, 1, b"2.0") + answer(0, 2, bytes([134, 0, 5])) + answer(1, 2, bytes([0])) + answer(0, 1, b"1.0"))
    write("fuzz_snmp_status", "unknown-serial-and-model",
          answer(2, 3, b"SN-X") + answer(2, 0, b"OTHER") + answer(3, 3, b"SN-C") + answer(2, 4, b"junk"))
    write("fuzz_snmp_status", "short-status-block", answer(2, 3, b"SN-C") + answer(2, 2, bytes([7])))


# USB ----------------------------------------------------------------------

def usb_seeds():
    def reply(version, serial, status=b""):
        block = bytearray(256)
        block[0:len(status)] = status
        block[0:len(version)] = version
        block[84:84 + len(serial)] = serial
        return bytes(block)

    for kind in range(3):
        write("fuzz_usb_reply", "identity-type%d" % (kind + 1), bytes([kind]) + reply(b"1.2.3.4\0", b"SN-USB-1\0"))
        status = bytearray(256)
        status[0:4] = bytes([3, 0, 75, 0])
        status[55] = 1
        write("fuzz_usb_reply", "status-type%d" % (kind + 1), bytes([kind]) + bytes(status))
    write("fuzz_usb_reply", "short-reply", bytes([0, 3, 0, 9]))
    write("fuzz_usb_reply", "no-terminators", bytes([1]) + b"A" * 256)
    write("fuzz_usb_reply", "not-utf8", bytes([2]) + bytes([0xC3, 0x28, 0xF0, 0x28, 0x8C, 0xBC]) * 50)
    write("fuzz_usb_reply", "longer-than-block", bytes([0]) + bytes(range(256)) * 3)
    write("fuzz_usb_reply", "empty", bytes([0]))


# print.ini ----------------------------------------------------------------

def ini_seeds():
    three = (b"[PRINTNUM]\ncount=3\nFirstTimeOpen=1\nTimeOut=600\n"
             b"[PRINT_1]\nstrPrintConnect=USB\nstrPrintSN=SN1\nstrPrintModel=M1\n"
             b"[PRINT_2]\nstrPrintConnect=10.0.0.2\nstrPrintSN=FUZZ-sn-0001\nstrPrintModel=M2\nLatestFWMD5=abcdef\n"
             b"[PRINT_3]\nstrPrintConnect=10.0.0.3\nstrPrintSN=SN3\nstrPrintModel=M3\n"
             b"ProgressBarPercent=40\nLatestFWName=fw3.bin\nToken=t3\n")
    write("fuzz_print_ini", "three-printers", three)
    write("fuzz_print_ini", "line-without-equals", three.replace(b"FirstTimeOpen=1\n", b"FirstTimeOpen=1\ngarbage line\n"))
    write("fuzz_print_ini", "huge-count", b"[PRINTNUM]\ncount=2000000000\n[PRINT_1]\nstrPrintSN=SN1\n")
    write("fuzz_print_ini", "negative-count", b"[PRINTNUM]\ncount=-5\n")
    write("fuzz_print_ini", "count-not-a-number", b"[PRINTNUM]\ncount=three\n")
    write("fuzz_print_ini", "gaps-and-stale-groups",
          b"[PRINTNUM]\ncount=4\n[PRINT_2]\nstrPrintSN=SN2\n[PRINT_4]\nstrPrintSN=SN4\n[PRINT_5]\nstrPrintSN=STALE\n")
    write("fuzz_print_ini", "quoting-and-escapes",
          b"\xef\xbb\xbf[PRINTNUM]\ncount=1\n[PRINT_1]\nstrPrintSN=\"SN,1\\\"x\"\nstrPrintModel=\\x4e2d\\x6587\n"
          b"strSnmpv3Password=@ByteArray(\\0\\x1)\nkey%20with%20space=1\n")
    write("fuzz_print_ini", "windows-lines", three.replace(b"\n", b"\r\n"))
    write("fuzz_print_ini", "cut-off", three[:150])
    write("fuzz_print_ini", "empty", b"")


# Upgrade service --------------------------------------------------------------

def service_seeds():
    import json
    latest = {"success": True, "code": 200, "msg": "ok", "data": {
        "name": "fw-2.3.10.bin", "token": "tok-1", "size": "1048576", "md5": "0123456789abcdef0123456789abcdef",
        "latestVersion": "2.3.10", "releaseTime": "2026-01-02",
        "languageLog": {"log": "Fixes.", "title": "2.3.10", "language": "en"}}}
    url = {"success": True, "code": 200, "msg": "ok", "data": {
        "url": "https://127.0.0.1:8443/files/fw.bin", "size": "1048576", "md5": "0123456789abcdef0123456789abcdef",
        "token": "tok-1"}}
    write("fuzz_service_answer", "latest-version", json.dumps(latest).encode())
    write("fuzz_service_answer", "download-url", json.dumps(url, indent=2).encode())
    write("fuzz_service_answer", "refusal", b'{"success": false, "code": 403, "msg": "refused", "data": null}')
    write("fuzz_service_answer", "array", b'[{"success": true, "code": 200}]')
    write("fuzz_service_answer", "wrong-types",
          b'{"success": "yes", "code": "200", "msg": 5, "data": {"name": ["a"], "size": 12, "languageLog": 3}}')
    write("fuzz_service_answer", "escapes-and-duplicates",
          b'{"code": 1, "code": 2e400, "data": {"name": "..\\/\u0000\ud800x", "name": "b"}}')
    write("fuzz_service_answer", "cut-off", json.dumps(latest).encode()[:70])
    write("fuzz_service_answer", "not-json", b"<html>502 Bad Gateway</html>")


if __name__ == "__main__":
    service_seeds()
    package_seeds()
    snmp_seeds()
    usb_seeds()
    ini_seeds()
