#!/usr/bin/env python3
"""An independent codec of the history file, for the tests: each string is a
32-bit big-endian byte count (0xFFFFFFFF for null) and UTF-16BE code units.

  history_codec.py encode FILE   reads JSON [[card, folder, template], ...] on stdin
  history_codec.py decode FILE   prints that JSON (null for a null string)
"""

import json
import struct
import sys


def encode(path):
    entries = json.load(sys.stdin)
    out = bytearray()
    for entry in entries:
        for text in entry:
            if text is None:
                out += struct.pack(">I", 0xFFFFFFFF)
            else:
                data = text.encode("utf-16-be")
                out += struct.pack(">I", len(data)) + data
    with open(path, "wb") as f:
        f.write(out)


def decode(path):
    with open(path, "rb") as f:
        data = f.read()
    strings, at = [], 0
    while at < len(data):
        (n,) = struct.unpack_from(">I", data, at)
        at += 4
        if n == 0xFFFFFFFF:
            strings.append(None)
            continue
        strings.append(data[at:at + n].decode("utf-16-be"))
        at += n
    if len(strings) % 3:
        raise SystemExit("not whole entries")
    json.dump([strings[i:i + 3] for i in range(0, len(strings), 3)], sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    {"encode": encode, "decode": decode}[sys.argv[1]](sys.argv[2])
