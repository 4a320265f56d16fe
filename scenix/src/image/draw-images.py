#!/usr/bin/python3
"""Draws the library's built-in pictures (lock sign and placeholders).

Run from this directory; the PNG files it writes are committed beside it.
Only the standard library is used: each shape is a point test, sampled 4 x 4
per pixel for smooth edges.
"""
import math
import struct
import zlib

SS = 4


class Canvas:
    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.px = [list(bg) for _ in range(w * h)]

    def draw(self, inside, color, box=None):
        x0, y0, x1, y1 = box if box else (0, 0, self.w, self.h)
        x0, y0 = max(0, int(x0) - 1), max(0, int(y0) - 1)
        x1, y1 = min(self.w, int(x1) + 2), min(self.h, int(y1) + 2)
        r, g, b, a = color
        for y in range(y0, y1):
            for x in range(x0, x1):
                hits = 0
                for sy in range(SS):
                    for sx in range(SS):
                        if inside(x + (sx + 0.5) / SS, y + (sy + 0.5) / SS):
                            hits += 1
                if not hits:
                    continue
                cov = hits / (SS * SS) * a / 255.0
                p = self.px[y * self.w + x]
                da = p[3] / 255.0
                oa = cov + da * (1 - cov)
                if oa <= 0:
                    continue
                for i, c in enumerate((r, g, b)):
                    p[i] = (c * cov + p[i] * da * (1 - cov)) / oa
                p[3] = oa * 255.0

    def save(self, path):
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)
            for x in range(self.w):
                raw.extend(max(0, min(255, int(round(v)))) for v in self.px[y * self.w + x])

        def chunk(kind, data):
            c = kind + data
            return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)

        png = b"\x89PNG\r\n\x1a\n"
        png += chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 6, 0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
        png += chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def rect(x0, y0, x1, y1):
    return (lambda x, y: x0 <= x < x1 and y0 <= y < y1), (x0, y0, x1, y1)


def rrect(x0, y0, x1, y1, rad):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + rad), x1 - rad)
        cy = min(max(y, y0 + rad), y1 - rad)
        return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad
    return inside, (x0, y0, x1, y1)


def ellipse(cx, cy, rx, ry):
    return (lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1), (cx - rx, cy - ry, cx + rx, cy + ry)


def ring(cx, cy, ro, ri, keep=lambda x, y: True):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return ri * ri <= d <= ro * ro and keep(x, y)
    return inside, (cx - ro, cy - ro, cx + ro, cy + ro)


def stroke(points, width):
    hw = width / 2.0
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            ll = dx * dx + dy * dy
            t = 0 if ll == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / ll))
            if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= hw * hw:
                return True
        return False
    return inside, (min(xs) - hw, min(ys) - hw, max(xs) + hw, max(ys) + hw)


def polygon(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]

    def inside(x, y):
        c = False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                c = not c
        return c
    return inside, (min(xs), min(ys), max(xs), max(ys))


def put(canvas, shape, color):
    inside, box = shape
    canvas.draw(inside, color, box)


W, H = 160, 120
PAPER = (238, 241, 245, 255)
FRAME = (150, 160, 175, 255)
INK = (95, 110, 130, 255)
ACCENT = (70, 140, 210, 255)


def placeholder():
    c = Canvas(W, H)
    put(c, rect(0, 0, W, H), FRAME)
    put(c, rect(2, 2, W - 2, H - 2), PAPER)
    return c


def lock():
    c = Canvas(18, 18)
    put(c, ring(9, 7.5, 5.2, 3.2, keep=lambda x, y: y <= 8.5), (90, 90, 95, 255))
    put(c, rect(3.8, 7.5, 5.8, 9.5), (90, 90, 95, 255))
    put(c, rect(12.2, 7.5, 14.2, 9.5), (90, 90, 95, 255))
    put(c, rrect(2.5, 8.5, 15.5, 17, 1.5), (205, 160, 40, 255))
    put(c, ellipse(9, 11.8, 1.5, 1.5), (60, 45, 10, 255))
    put(c, rect(8.4, 12, 9.6, 15), (60, 45, 10, 255))
    c.save("locked.png")


def picture():
    c = placeholder()
    put(c, ellipse(118, 36, 13, 13), (240, 190, 60, 255))
    put(c, polygon([(12, 104), (58, 44), (96, 104)]), INK)
    put(c, polygon([(64, 104), (104, 62), (148, 104)]), (130, 150, 170, 255))
    c.save("PictureImage.png")


def signature():
    c = placeholder()
    put(c, stroke([(20, 92), (140, 92)], 2), FRAME)
    pts = []
    for i in range(0, 101):
        t = i / 100.0
        x = 26 + 108 * t
        y = 66 - 22 * math.sin(t * 11.0) * (1 - 0.5 * t) - 8 * math.sin(t * 3.1)
        pts.append((x, y))
    put(c, stroke(pts, 3), ACCENT)
    c.save("PictureSignature.png")


def fingerprint():
    c = placeholder()
    cx, cy = 80, 64
    for k in range(7):
        ro = 8 + k * 6
        put(c, ring(cx, cy, ro, ro - 2.6, keep=lambda x, y, k=k: not (y > cy + 10 + k * 3 and abs(x - cx) < 6)), INK)
    c.save("PictureFingerprint.png")


def camera():
    c = placeholder()
    put(c, rrect(50, 34, 74, 46, 3), INK)
    put(c, rrect(28, 42, 132, 98, 8), INK)
    put(c, ellipse(80, 70, 22, 22), PAPER)
    put(c, ellipse(80, 70, 16, 16), ACCENT)
    put(c, ellipse(80, 70, 7, 7), (40, 60, 90, 255))
    put(c, ellipse(116, 52, 4, 4), (240, 190, 60, 255))
    c.save("PictureCamera.png")


def database():
    c = placeholder()
    put(c, rect(48, 30, 112, 92), INK)
    put(c, ellipse(80, 92, 32, 10), INK)
    for y in (52, 72):
        put(c, ellipse(80, y, 32, 10), (120, 135, 155, 255))
        put(c, rect(48, y - 1, 112, y), INK)
    put(c, ellipse(80, 30, 32, 10), (150, 165, 185, 255))
    c.save("PictureDatabase.png")


if __name__ == "__main__":
    lock()
    picture()
    signature()
    fingerprint()
    camera()
    database()
