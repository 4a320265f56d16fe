#!/usr/bin/python3
"""Reads a .prn file (or a directory of raw frames) back into printer frames.

Each frame: magic A5 5A C3 3C, 4-byte command code, 4-byte sequence, 4-byte
little-endian data length, two 2-byte checksums, then the data: a 24-byte
panel header and the column-major plane (LZO1X-1 when header byte 17 is 1).
One line a frame: code name h w split x compressed erase type and the inked
box of the plane (first col, last col, first row, last row, inked count, max).
"""
import struct
import sys

import lzo


def frames(blob):
    at = 0
    while at < len(blob):
        assert blob[at:at + 4] == b"\xa5\x5a\xc3\x3c", "bad magic at %d" % at
        code = blob[at + 4:at + 8]
        (length,) = struct.unpack_from("<I", blob, at + 12)
        data = blob[at + 20:at + 20 + length]
        assert len(data) == length, "short frame"
        yield code, data
        at += 20 + length


def describe(code, data):
    hd = data[:24]
    name = hd[:8].rstrip(b"\0").decode()
    assert hd[8] == 0xFF
    h, w = struct.unpack_from("<HH", hd, 9)
    rtype, split = hd[13], hd[14]
    (x,) = struct.unpack_from("<H", hd, 15)
    comp, erase = hd[17], hd[18]
    assert hd[19:24] == b"\0" * 5
    body = data[24:]
    if comp:
        body = lzo.decompress(body, False, w * h)
    assert len(body) == w * h, (len(body), w, h)
    cols = [c for c in range(w) if any(body[c * h:(c + 1) * h])]
    box = "none"
    if cols:
        rows = [r for r in range(h) if any(body[c * h + r] for c in cols)]
        inked = sum(1 for b in body if b)
        box = "%d %d %d %d %d %d" % (cols[0], cols[-1], rows[0], rows[-1], inked, max(body))
    return "%s %s %d %d %d %d %d %d %d %s" % (code.hex().upper(), name, h, w, split, x, comp, erase, rtype, box)


def main():
    blob = open(sys.argv[1], "rb").read()
    for code, data in frames(blob):
        print(describe(code, data))


if __name__ == "__main__":
    main()
