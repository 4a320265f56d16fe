#!/usr/bin/env python3
"""Draws the art of the property panels, the layer list, the picture-source
dialogs and the batch-print monitor that no other script draws (alignment
bar, layer and content eyes, face indicator, refresh, camera, pen cursor,
dialog ground, the printing animation), and writes the resource file that
compiles it in.

    make_panel_extra_art.py <output directory>

The build runs it (properties.cmake) and compiles the result; nothing it
writes is kept in the source tree. Simple shapes in the program's colours,
standard library only."""

import os
import struct
import sys

from art_png import png, rgb

GREEN, DARK, HOVER, GREY, LIGHT, PALE, WHITE = (
    "#08a174", "#138765", "#13b585", "#595959", "#bfbfbf", "#e5e5e5", "#ffffff")


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def stroke(colour, d, width=1.4):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, width))


def bars(colour, rects):
    return "".join('<rect x="%g" y="%g" width="%g" height="%g" fill="%s"/>' % (x, y, w, h, colour)
                   for x, y, w, h in rects)


# Alignment bar, 16 x 16: a guide line and the two boxes it lines up.
ALIGN = {
    "align_left": stroke(GREY, "M2 1V15") + bars(GREEN, [(3, 3, 10, 4), (3, 9, 6, 4)]),
    "align_hCenter": stroke(GREY, "M8 1V15") + bars(GREEN, [(3, 3, 10, 4), (5, 9, 6, 4)]),
    "align_right": stroke(GREY, "M14 1V15") + bars(GREEN, [(3, 3, 10, 4), (7, 9, 6, 4)]),
    "align_top": stroke(GREY, "M1 2H15") + bars(GREEN, [(3, 3, 4, 10), (9, 3, 4, 6)]),
    "align_vCenter": stroke(GREY, "M1 8H15") + bars(GREEN, [(3, 3, 4, 10), (9, 5, 4, 6)]),
    "align_bottom": stroke(GREY, "M1 14H15") + bars(GREEN, [(3, 3, 4, 10), (9, 7, 4, 6)]),
    "align_hDistr": stroke(GREY, "M1 1V15M15 1V15") + bars(GREEN, [(3, 4, 3, 8), (10, 4, 3, 8)]),
    "align_vDistr": stroke(GREY, "M1 1H15M1 15H15") + bars(GREEN, [(4, 3, 8, 3), (4, 10, 8, 3)]),
}


def eye(colour, open_, w=12, h=9):
    cx, cy = w / 2.0, h / 2.0
    lid = "M1 %g Q%g %g %g %g" % (cy, cx, -1 if open_ else cy + 3, w - 1, cy)
    body = stroke(colour, lid, 1.2)
    if open_:
        body += stroke(colour, "M1 %g Q%g %g %g %g" % (cy, cx, h + 1, w - 1, cy), 1.2)
        body += '<circle cx="%g" cy="%g" r="1.8" fill="%s"/>' % (cx, cy, colour)
    else:
        body += stroke(colour, "M3 %g L2 %g M%g %g V%g M%g %g L%g %g" % (
            cy + 1.5, cy + 3, cx, cy + 2.2, cy + 4, w - 3, cy + 1.5, w - 2, cy + 3), 1.0)
    return svg(w, h, body)


def round_eye(ground, colour, open_):
    # 25 x 25 round button over a card tile
    inner = eye(colour, open_, 15, 11).split(">", 1)[1].rsplit("</svg>", 1)[0]
    return svg(25, 25, '<circle cx="12.5" cy="12.5" r="12" fill="%s"/><g transform="translate(5 7)">%s</g>'
               % (ground, inner))


SVGS = {
    "CardOverview/Images/eye_open.svg": eye(GREY, True),
    "CardOverview/Images/eye_close.svg": eye(LIGHT, False),
    "common/Images/refresh.svg": svg(16, 16, stroke(GREY, "M13 8A5 5 0 1 1 8 3H11M9 1L11 3L9 5")),
}
for name, body in ALIGN.items():
    SVGS["Alignment/images/%s.svg" % name] = svg(16, 16, body)
for state, ground in (("Normal", "#ffffff"), ("Hover", "#ddf6ef"), ("Press", "#ceede4")):
    SVGS["ActionMask/Images/Content_Overview_Open_Eye_%s.svg" % state] = round_eye(ground, GREEN, True)
    SVGS["ActionMask/Images/Content_Overview_Close_Eye_%s.svg" % state] = round_eye(ground, GREY, False)


def triangle_right_png(n, colour):
    c = rgb(colour)

    def pixel(x, y):
        # a triangle pointing right, tip at the middle of the right edge
        half = n / 2.0
        inside = x >= n * 0.25 and abs(y + 0.5 - half) <= (n * 0.8 - x) * 0.6
        return c if inside else (0, 0, 0, 0)
    return png(n, n, pixel)


def camera_png(n=16):
    body, lens = rgb(GREY), rgb(WHITE)

    def pixel(x, y):
        cx, cy = n / 2.0 - 0.5, n * 0.58
        if (x - cx) ** 2 + (y - cy) ** 2 <= (n * 0.18) ** 2:
            return lens
        if 1 <= x <= n - 2 and n * 0.3 <= y <= n - 3:
            return body
        if n * 0.35 <= x <= n * 0.65 and n * 0.18 <= y < n * 0.3:
            return body
        return (0, 0, 0, 0)
    return png(n, n, pixel)


def pen_cursor_png(n=32):
    # The tip sits at the centre, where a cursor made from a pixmap has its
    # hot spot; the pen rises to the top right.
    ink, edge = rgb(GREY), rgb(WHITE)

    def pixel(x, y):
        u, v = x - n / 2.0 + 0.5, n / 2.0 - 0.5 - y  # right and up from the tip
        along = (u + v) / 1.4142
        across = abs(u - v) / 1.4142
        if 0 <= along <= n * 0.62:
            width = min(along * 0.6, 2.6)
            if across <= width:
                return ink
            if across <= width + 1:
                return edge
        return (0, 0, 0, 0)
    return png(n, n, pixel)


def ground_png(w=64, h=64):
    # the pale ground of the source dialogs, a faint fall from white
    def pixel(x, y):
        g = 255 - (y * 9) // h
        return (g, g, g, 255)
    return png(w, h, pixel)


PNGS = {
    "CardOverview/Images/ViewIndicator_inactivate.png": triangle_right_png(16, "#8c8c8c"),
    "Tool/Images/camera.png": camera_png(),
    "cursors/Images/penCursor.png": pen_cursor_png(),
    "welcome/Images/widget_background.png": ground_png(),
}


def gif(width, height, palette, frames, delay_cs=12):
    """An animated GIF89a, frames as lists of palette indexes (16 colours)."""
    assert len(palette) <= 16
    pal = b"".join(bytes(rgb(c)[:3]) for c in palette) + b"\0\0\0" * (16 - len(palette))
    out = [b"GIF89a", struct.pack("<HHBBB", width, height, 0xF3, 0, 0), pal,
           b"\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00"]
    for pixels in frames:
        out.append(struct.pack("<BBBBHBB", 0x21, 0xF9, 4, 0x04, delay_cs, 0, 0))
        out.append(struct.pack("<BHHHHB", 0x2C, 0, 0, width, height, 0))
        out.append(b"\x04" + sub_blocks(lzw(pixels, 4)) + b"\0")
    out.append(b"\x3B")
    return b"".join(out)


def lzw(indexes, min_size):
    # Literal codes only, with a clear code before the table would widen the
    # codes: larger than real compression, but every decoder reads it.
    clear, end, width = 1 << min_size, (1 << min_size) + 1, min_size + 1
    bits, nbits, data = 0, 0, bytearray()

    def put(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    run = (1 << min_size) - 2
    for i, v in enumerate(indexes):
        if i % run == 0:
            put(clear)
        put(v)
    put(end)
    if nbits:
        data.append(bits & 0xFF)
    return bytes(data)


def sub_blocks(data):
    return b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255))


def printing_frames(w=141, h=106, count=8):
    # a printer with a card sliding out of its slot, then again
    palette = ["#f6f6f6", GREY, LIGHT, GREEN, WHITE, PALE]
    frames = []
    for f in range(count):
        out = (f + 1) / float(count)
        pixels = []
        for y in range(h):
            for x in range(w):
                c = 0
                if 30 <= x < 111 and 20 <= y < 62:
                    c = 1 if (x in (30, 110) or y in (20, 61)) else 5
                    if 45 <= x < 96 and 52 <= y < 56:
                        c = 1  # slot
                card_top = 54 + int(out * 30)
                if 50 <= x < 91 and card_top - 26 <= y < card_top and y >= 56:
                    c = 3 if y < card_top - 18 else 4
                    if x in (50, 90) or y == card_top - 1:
                        c = 2
                pixels.append(c)
        frames.append(pixels)
    return gif(w, h, palette, frames)


GIFS = {"loading/Images/batchPrinting.gif": printing_frames()}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.getcwd(), "panel_extra_art")
    art = os.path.join(out, "panel_extra_art")
    files = {name: text.encode() for name, text in SVGS.items()}
    files.update(PNGS)
    files.update(GIFS)
    for name, data in files.items():
        path = os.path.join(art, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    # resource prefix = the picture's folder; the alias its file name
    prefixes = sorted({name.rsplit("/", 1)[0] for name in files})
    lines = ["<RCC>"]
    for prefix in prefixes:
        lines.append('    <qresource prefix="/%s">' % prefix)
        for n in sorted(n for n in files if n.rsplit("/", 1)[0] == prefix):
            lines.append('        <file alias="%s">panel_extra_art/%s</file>' % (n.rsplit("/", 1)[1], n))
        lines.append("    </qresource>")
    lines.append("</RCC>")
    with open(os.path.join(out, "panel_extra_art.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
