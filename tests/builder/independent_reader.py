"""Reads a package from the end of a program file without any of our code.

usage: independent_reader.py <program> <payload-out>
Prints the model records as "name vid pid type version size count table".
"""
import struct
import sys

HEAD = b"##^HEAD@1^##!@#$%^&*123456QWERTYUIOP"
END = b"##^END@1^##*&^%$#@!POIUYTREWQ654321"


def main():
    data = open(sys.argv[1], "rb").read()
    end = data.rfind(END)
    head = data.rfind(HEAD, 0, end)
    if end < 0 or head < 0 or end + len(END) != len(data):
        print("no package")
        return 1
    start = head + len(HEAD)
    count, = struct.unpack_from("<i", data, end - 68)
    table, = struct.unpack_from("<i", data, end - 4)
    with open(sys.argv[2], "wb") as out:
        out.write(data[start:end - table])
    for k in range(count):
        offset = end - 68 * (k + 1)
        n, name, pid, vid, kind, version, size, t = struct.unpack_from("<i32siii12sii", data, offset)
        print(name.rstrip(b"\0").decode("latin-1"), "%x" % vid, "%x" % pid, kind,
              version.rstrip(b"\0").decode("latin-1"), size, n, t)
    return 0


if __name__ == "__main__":
    sys.exit(main())
