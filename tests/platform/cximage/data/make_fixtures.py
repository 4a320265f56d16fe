#!/usr/bin/python3
# Writes the decoder fixtures of the image-class tests (run once; the files are committed).
# Every picture is 4 x 3 with the colours of PIXELS (top row first), so the tests know each pixel.
import io, struct
from PIL import Image

PIXELS = [
    [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255)],
    [(0, 0, 0), (128, 64, 32), (10, 20, 30), (200, 100, 50)],
    [(255, 255, 0), (0, 255, 255), (255, 0, 255), (90, 90, 90)],
]
ALPHA = [[255, 128, 0, 255], [255, 255, 64, 255], [0, 255, 255, 200]]

def rgb():
    im = Image.new("RGB", (4, 3))
    for y, row in enumerate(PIXELS):
        for x, c in enumerate(row):
            im.putpixel((x, y), c)
    return im

def rgba():
    im = Image.new("RGBA", (4, 3))
    for y, row in enumerate(PIXELS):
        for x, c in enumerate(row):
            im.putpixel((x, y), c + (ALPHA[y][x],))
    return im

rgb().save("rgb.png")
rgba().save("alpha.png")
rgb().save("rgb.tif")
rgb().save("rgb24.bmp")
rgb().save("rgb.jpg", quality=100, subsampling=0)
rgb().convert("CMYK").save("cmyk.jpg", quality=100, subsampling=0)

# Paletted GIF: index 3 is transparent.
pal = Image.new("P", (4, 3))
flat = []
for row in PIXELS:
    flat.extend(row)
palette = []
for c in flat:
    palette.extend(c)
pal.putpalette(palette + [0] * (768 - len(palette)))
pal.putdata(list(range(12)))
pal.save("trans.gif", transparency=3)

# 32-bit BMP, bottom-up, BI_RGB with the alpha byte.
rows = []
for y in reversed(range(3)):
    r = b""
    for x in range(4):
        c = PIXELS[y][x]
        r += bytes([c[2], c[1], c[0], ALPHA[y][x]])
    rows.append(r)
bits = b"".join(rows)
hdr = struct.pack("<IiiHHIIiiII", 40, 4, 3, 1, 32, 0, len(bits), 2835, 2835, 0, 0)
open("bgra32.bmp", "wb").write(b"BM" + struct.pack("<IHHI", 14 + 40 + len(bits), 0, 0, 54) + hdr + bits)
