#!/usr/bin/python3
"""Packs a television programme: its script and frame pictures into one ".vid" file.

Usage: tv_pack.py OUTPUT.vid FILE...

The file is little-endian: the signature "VP", then one entry per FILE in the order given: the length of
its name (one byte), the name (the file's own name, Windows-1252), the length of its data (signed 32-bit)
and the data. The same files in the same order always give the same bytes.
"""
import os
import struct
import sys

SIGNATURE = b"VP"
LONGEST_DATA = 2**31 - 1


def entry(path):
    name = os.path.basename(path).encode("cp1252")
    if not 0 < len(name) < 256:
        raise ValueError(f"{path}: the name must have 1 to 255 bytes")
    with open(path, "rb") as f:
        data = f.read()
    if len(data) > LONGEST_DATA:
        raise ValueError(f"{path}: too large for a programme entry")
    return bytes([len(name)]) + name + struct.pack("<i", len(data)) + data


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    names = [os.path.basename(p) for p in argv[2:]]
    if len(set(names)) != len(names):
        sys.stderr.write("tv_pack: two files have the same name\n")
        return 1
    try:
        body = b"".join(entry(p) for p in argv[2:])
    except (OSError, ValueError) as error:
        sys.stderr.write(f"tv_pack: {error}\n")
        return 1
    partial = argv[1] + ".part"
    with open(partial, "wb") as f:
        f.write(SIGNATURE + body)
    os.replace(partial, argv[1])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
