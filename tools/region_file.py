#!/usr/bin/python3
"""Writes a shaped window's outline as region data, from the opaque pixels of its background picture.

Usage: region_file.py PICTURE.png OUTPUT.gdi

The picture must be an 8-bit RGBA PNG (as rsvg-convert writes them). A pixel belongs to the window
when its alpha is at least 128. The file is a region data block as the Windows region functions
use it, little-endian: a 32-byte header (dwSize 32, iType 1 = rectangles, nCount, nRgnSize =
16 * nCount, bounding rectangle left, top, right, bottom) followed by nCount rectangles (left, top,
right, bottom; right and bottom exclusive) in y-x banded order: rows of rectangles with the same
top and bottom, sorted by top and then by left, where consecutive pixel rows with the same spans
are merged into one band.
"""
import struct
import sys
import zlib

OPAQUE = 128


def read_alpha(path):
    """(width, height, rows of alpha values) of an 8-bit RGBA, non-interlaced PNG."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _comp, _filter, interlace = header
    if depth != 8 or colour != 6 or interlace != 0:
        raise ValueError(f"{path}: expected 8-bit RGBA without interlacing")
    raw = zlib.decompress(b"".join(idat))
    stride, bpp = width * 4, 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            corner = previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line[3::4]))
        previous = line
    return width, height, rows


def spans(alpha_row):
    """The runs of opaque pixels of one row as (left, right) with right exclusive."""
    out, start = [], None
    for x, a in enumerate(alpha_row):
        if a >= OPAQUE and start is None:
            start = x
        elif a < OPAQUE and start is not None:
            out.append((start, x))
            start = None
    if start is not None:
        out.append((start, len(alpha_row)))
    return out


def region(rows):
    """Rectangles (left, top, right, bottom) in y-x banded order."""
    bands = []  # [top, bottom, spans]
    for y, row in enumerate(rows):
        s = spans(row)
        if not s:
            continue
        if bands and bands[-1][1] == y and bands[-1][2] == s:
            bands[-1][1] = y + 1
        else:
            bands.append([y, y + 1, s])
    return [(left, top, right, bottom) for top, bottom, s in bands for left, right in s]


def region_data(rects):
    if rects:
        bound = (min(r[0] for r in rects), min(r[1] for r in rects),
                 max(r[2] for r in rects), max(r[3] for r in rects))
    else:
        bound = (0, 0, 0, 0)
    out = struct.pack("<IIII4i", 32, 1, len(rects), 16 * len(rects), *bound)
    return out + b"".join(struct.pack("<4i", *r) for r in rects)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    _width, _height, rows = read_alpha(argv[1])
    with open(argv[2], "wb") as f:
        f.write(region_data(region(rows)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
