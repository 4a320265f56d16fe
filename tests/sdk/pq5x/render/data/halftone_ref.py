#!/usr/bin/python3
# Reference of the two halftoning formulas, written from their description:
#   halftone_ref.py ed|dither <width> <height> <in.raw> <out.raw>
# in.raw: one grey byte a pixel, rows from the top; out.raw the same, 0 or 255.
# ed works on the half-size picture and doubles it back. The image class
# halves by nearest pixel in stored (bottom-up) row order: with even sizes it
# takes the even columns and the odd rows counted from the top.
import struct
import sys


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def tdiv(a, b):
    q = abs(a) // b
    return q if a >= 0 else -q


def wrap(v):
    return ((v + 32768) & 0xFFFF) - 32768


def ed(w, h, plane):
    hw, hh = w // 2, h // 2
    buf = [[plane[(2 * y + 1) * w + 2 * x] for x in range(hw)] for y in range(hh)]
    out = [[0] * hw for _ in range(hh)]
    for y in range(hh):
        for x in range(hw):
            if y == hh - 1 or x == 0 or x == hw - 1:
                out[y][x] = 255
                continue
            v = buf[y][x]
            o = 0 if v < 0 else 255
            e = v - o
            out[y][x] = o
            buf[y][x + 1] = wrap(buf[y][x + 1] + tdiv(7 * e, 16))
            buf[y + 1][x - 1] = wrap(buf[y + 1][x - 1] + tdiv(3 * e, 16))
            buf[y + 1][x] = wrap(buf[y + 1][x] + tdiv(5 * e, 16))
            buf[y + 1][x + 1] = wrap(buf[y + 1][x + 1] + tdiv(e, 16))
    return bytes(out[y // 2][x // 2] for y in range(h) for x in range(w))


M = [[21, 19, 11, 16, 22], [13, 5, 3, 8, 20], [9, 1, 0, 2, 10], [18, 7, 4, 6, 14], [24, 15, 12, 17, 23]]


def dither(w, h, plane):
    k = f32(7.3)
    return bytes(255 if f32(plane[y * w + x] / k) > M[y % 5][x % 5] else 0 for y in range(h) for x in range(w))


mode, w, h, src, dst = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
plane = open(src, "rb").read()
open(dst, "wb").write(ed(w, h, plane) if mode == "ed" else dither(w, h, plane))
