#!/usr/bin/env python3
"""Writes legacy card stream fixtures byte by byte with struct, independently
of Qt: QDataStream's default big-endian layout at the Qt 5.15 stream version.

usage: legacy_stream_writer.py <out dir> <hex of a QFont in stream form>
Each fixture is <name>.pl; <name>.faces holds the byte offset where the back
face record ends (the database block, if any, follows)."""
import os
import struct
import sys
import zlib

out_dir, font_hex = sys.argv[1], sys.argv[2]
FONT = bytes.fromhex(font_hex)


def b(v): return struct.pack('>?', v)
def i32(v): return struct.pack('>i', v)
def u32(v): return struct.pack('>I', v)
def f64(v): return struct.pack('>d', v)


def qstr(s):
    if s is None:
        return u32(0xffffffff)
    data = s.encode('utf-16-be')
    return u32(len(data)) + data


def qbytes(data): return u32(len(data)) + data
def qsize(w, h): return f64(w) + f64(h)
def qrect(x, y, w, h): return f64(x) + f64(y) + f64(w) + f64(h)


def qcolor(r, g, bl, a=255):
    # colour model 1 (RGB), then alpha, red, green, blue as 16-bit values, pad
    return struct.pack('>bHHHHH', 1, a * 0x101, r * 0x101, g * 0x101, bl * 0x101, 0)


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)


def png(w, h, rows):
    ihdr = struct.pack('>IIBBBBB', w, h, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', ihdr) + png_chunk(b'IDAT', zlib.compress(rows))
            + png_chunk(b'IEND', b''))


def qimage(w, h, rgba=(10, 20, 30, 255)):
    """A QImage in stream form: the non-null marker, then a PNG (RGBA, 8 bit)."""
    if w == 0:
        return i32(0)
    row = b'\0' + bytes(rgba) * w
    return i32(1) + png(w, h, row * h)


def png_claiming(w, h):
    """A PNG whose header declares w x h, with one tiny data chunk."""
    return i32(1) + png(w, h, b'\0' * 16)


def common(v, obj_id, geometry=(0, 0, 0, 0, 0, 0)):
    s = f64(1) + f64(2) + f64(3) + f64(4)
    s += qstr(obj_id) + i32(200) + qstr('unused') + b(True) + i32(7) + i32(45) + i32(2)
    s += u32(0x80ff0000) + f64(0.5) + f64(9) + i32(1) + u32(0xff00ff00) + i32(132) + i32(3) + i32(6) + i32(30)
    s += f64(1.5) + f64(2.5) + f64(12) + i32(0) + i32(0) + u32(0xff0000ff) + i32(0) + i32(0) + u32(0xffffff00)
    s += i32(0) + i32(0) + i32(15) + b(True) + f64(0.1) + f64(0.2) + f64(0.3) + f64(0.4) + f64(33)
    if v in (3, 4):
        s += b''.join(f64(g) for g in geometry)
    return s


def text_block(v):
    s = qstr('DejaVu Sans') + f64(11.5) + u32(0xff102030) + b(False) + b(True) + b(False) + b(True) + b(False)
    s += i32(1) + qstr('Hello 你好') + qstr('yyyy-MM-dd') + i32(42) + i32(2) + i32(1) + i32(999) + i32(3) + i32(5)
    s += b(True) + qstr('people') + qstr('name')
    if v in (3, 4):
        s += i32(1) + f64(120) + f64(2) + i32(90) + b(True) + b(True)
    if v == 4:
        s += f64(1.25) + f64(0.75) + i32(2)
    return s


def picture_block():
    s = qimage(2, 2, (255, 0, 0, 255)) + qrect(1, 2, 3, 4) + qrect(0, 0, 0, 0) + qimage(3, 1, (0, 255, 0, 255))
    s += b(True) + b(False) + b(True) + b(False) + b(True) + i32(3) + b(False) + qstr('people') + qstr('photo')
    return s


def barcode_block(v):
    s = i32(20) + b(True) + qstr('comp') + i32(1) + qstr('12345678')
    if v in (2, 3):
        s += i32(0) * 5 + qcolor(0x11, 0x22, 0x33) + qcolor(0xaa, 0xbb, 0xcc) + i32(0) + b(False) + i32(0) * 4
    s += i32(3) + i32(10) + i32(1) + i32(100) + i32(2) + i32(0) + b(True) + qstr('HH:mm') + qstr('t') + qstr('f')
    s += b(True) + i32(15) + b(False) + u32(0xff010203) + u32(0xff040506)
    s += f64(0.5) + f64(0.6) + f64(0.7) + f64(0.8) + f64(45)
    if v == 4:
        s += f64(8) + i32(0) + i32(58) + i32(3) + f64(0.33) + f64(15) + FONT + qbytes(b'[01]123') + qbytes('数据'.encode('utf-8'))
        s += qcolor(0x12, 0x34, 0x56) + qcolor(0xfe, 0xdc, 0xba, 0x80) + b(True) + f64(1.5) + i32(2) + f64(5) + b(True)
        s += b''.join(i32(n) for n in range(1, 12)) + b(True) + b''.join(i32(n) for n in range(21, 27))
    return s


def item(kind, v, own=b'', obj_id='', geometry=(0, 0, 0, 0, 0, 0)):
    return i32(kind) + common(v, obj_id, geometry) + own


def discarded():
    return qrect(1, 1, 1, 1) + qrect(2, 2, 2, 2) + b(True) * 5 + i32(1) + i32(2) + qcolor(1, 2, 3)


def face(header, items, landscape=True, size=(85.6, 53.98), mode=(0, 0), bg=None, count=None):
    s = qstr(header) + b(landscape) + qsize(*size) + f64(0) + i32(mode[0]) + i32(mode[1])
    if bg is not None:
        s += bg
    s += i32(len(items) if count is None else count)
    return s + b''.join(items)


def database(name='staff.db'):
    return (qstr(name) + qstr('SQLite') + qstr('QSQLITE') + qstr('sa') + qstr('pw') + qstr('10.0.0.1') + i32(1433)
            + b(False) + qstr('unused') + qstr('UTF-8'))


def write(name, front, back, db=b''):
    data = qimage(4, 3) + front + back
    with open(os.path.join(out_dir, name + '.pl'), 'wb') as f:
        f.write(data + db)
    with open(os.path.join(out_dir, name + '.faces'), 'w') as f:
        f.write(str(len(data)))


def full(v):
    return [
        item(2, v, obj_id='line1', geometry=(10, 5, 30, 5, 0, 0)),
        item(6, v, discarded()),
        item(7, v, text_block(v), obj_id='text1', geometry=(1, 2, 0, 0, 20, 8)),
        item(10, v, picture_block(), obj_id='pic1'),
        item(11, v, barcode_block(v), obj_id='bar1'),
    ]


blank_back = face('Plaquette 3', [], landscape=False, size=(54, 86), mode=(2, 1), bg=qimage(5, 4, (1, 2, 3, 255)))

write('v3', face('Plaquette 3', full(3), mode=(0, 1), bg=qcolor(0x11, 0x22, 0x33)), blank_back, database())
write('v4', face('PlaquettePlaquette 4', full(4)), face('Plaquette 4', [], mode=(0, 0)))
write('v2', face('Plaquette 2', full(2)), face('Plaquette 2', []), database(''))
write('v0', face('Plaquette', full(0)), face('Plaquette', []))
write('lowercase', face('plaquette 3', []), face('Plaquette 3', []))
write('beta', face('Plaquette Beta', [item(2, 0)]), face('Plaquette 3', []))
write('v1', face('Plaquette 1', [item(2, 0)]), face('Plaquette 3', []))
write('back_too_old', face('Plaquette 3', []), face('Plaquette 1', []))
write('kind13', face('Plaquette 3', [item(2, 3, obj_id='first'), i32(13) + b'\0' * 64]), face('Plaquette 3', []))
write('kind0', face('Plaquette 3', [i32(0) + b'\0' * 64]), face('Plaquette 3', []))
write('kind17', face('Plaquette 3', [i32(17)]), face('Plaquette 3', []))
write('huge_count', face('Plaquette 3', [], count=0x7fffffff), face('Plaquette 3', []))
write('huge_image', face('Plaquette 3', [], mode=(2, 1), bg=png_claiming(100000, 100000)), face('Plaquette 3', []))
