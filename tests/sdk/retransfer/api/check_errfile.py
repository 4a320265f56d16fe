#!/usr/bin/env python3
"""Checks the error-table file: line count, CR LF ends, fixed byte widths,
each code against its module and group, and the registration order."""
import subprocess
import sys

data = open(sys.argv[1], 'rb').read()
assert data.endswith(b'\r\n'), 'file must end with CR LF'
lines = data.split(b'\r\n')[:-1]
assert len(lines) == 277, len(lines)
assert all(b'\n' not in l and b'\r' not in l for l in lines), 'bare line end'

header = subprocess.run(['iconv', '-f', 'GBK', '-t', 'UTF-8'], input=lines[0],
                        capture_output=True, check=True).stdout.decode()
words = ['库编号', '功能编号', '16进制错误码', '10进制错误码', '错误信息', '对外错误信息', '错误宏名称']
assert header.split() == words, header
h = lines[0]
for word, start in zip(words, [0, 10, 20, 35, 55, 155, 255]):
    assert h[start:].startswith(word.encode('gbk')), (word, start)
assert len(h) == 355, len(h)

order = [1, 2, 10, 3, 9, 11, 12, 13, 15]
last = (-1, -1, -1)
for line in lines[1:]:
    module = int(line[0:10]); group = int(line[10:20])
    assert line[0:10] == str(module).encode().ljust(10)
    hexcode = line[20:30]
    assert hexcode.startswith(b'0x') and hexcode[2:] == hexcode[2:].lower(), hexcode
    code = int(hexcode, 16)
    assert line[30:35] == b' ' * 5
    assert line[35:50] == str(code).encode().ljust(15), line[35:50]
    assert line[50:55] == b' ' * 5
    assert code >> 23 == module and (code >> 14) & 511 == group, hex(code)
    key = (order.index(module), group, code)
    assert key > last, 'order at %s' % hex(code)
    last = key
    rest = line[55:]
    symbol = rest.split()[-1]
    assert rest.rstrip(b" ").endswith(symbol) and len(rest) >= 300
    if len(rest) == 300:  # both texts fit their 100 bytes
        assert rest[200:].rstrip(b' ') == symbol
first = int(lines[1][20:30], 16); final = int(lines[-1][20:30], 16)
assert first == 0x800000 and final == 0x780800B, (hex(first), hex(final))
print('ok')
