#!/usr/bin/python3
# Writes the picture fixtures of the draw-context tests (run once; committed).
import io, shutil, struct
from PIL import Image

A98 = "/usr/share/color/icc/ghostscript/a98.icc"


def app2_chunks(profile, order, count=None):
    size = (len(profile) + 2) // 3
    parts = [profile[i * size:(i + 1) * size] for i in range(3)]
    count = count or 3
    out = b""
    for seq in order:
        data = b"ICC_PROFILE\0" + bytes([seq, count]) + parts[seq - 1]
        out += b"\xff\xe2" + struct.pack(">H", len(data) + 2) + data
    return out


def jpeg_with(order):
    buf = io.BytesIO()
    Image.new("RGB", (16, 16), (120, 80, 60)).save(buf, "JPEG", quality=100, subsampling=0)
    raw = buf.getvalue()
    profile = open(A98, "rb").read()
    return raw[:2] + app2_chunks(profile, order) + raw[2:]


open("icc_213.jpg", "wb").write(jpeg_with([2, 1, 3]))
open("icc_gap.jpg", "wb").write(jpeg_with([1, 3]))
open("icc_repeat.jpg", "wb").write(jpeg_with([1, 2, 2, 3]))
shutil.copy("../../../../platform/cximage/data/rgb.jpg", "jpeg_named.PNG")
open("shape.svg", "w").write(
    '<?xml version="1.0"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">'
    '<rect x="0" y="0" width="50" height="50" fill="#000"/></svg>\n')
