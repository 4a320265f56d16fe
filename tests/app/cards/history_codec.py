#!/usr/bin/env python3
"""An independent codec of the history file, for the tests: each string is a
32-bit big-endian byte count (0xFFFFFFFF for null) and UTF-16BE code units.

  history_codec.py encode FILE   reads JSON [[card, folder, template], ...] on stdin
  history_codec.py decode FILE   prints that JSON (null for a null string)
  history_codec.py serve         one JSON request a line on stdin, one answer
                                 a line on stdout: {"op": "encode", "path": F,
                                 "entries": [...]} gives "ok", {"op": "decode",
                                 "path": F} the entries (or {"error": ...})
"""

import json
import struct
import sys


def encode_entries(path, entries):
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


def encode(path):
    encode_entries(path, json.load(sys.stdin))


def decode_entries(path):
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
        raise ValueError("not whole entries")
    return [strings[i:i + 3] for i in range(0, len(strings), 3)]


def decode(path):
    json.dump(decode_entries(path), sys.stdout, ensure_ascii=False)


def serve(_):
    for line in sys.stdin:
        request = json.loads(line)
        try:
            if request["op"] == "encode":
                encode_entries(request["path"], request["entries"])
                answer = "ok"
            else:
                answer = decode_entries(request["path"])
        except (OSError, ValueError, struct.error) as e:
            answer = {"error": str(e)}
        sys.stdout.write(json.dumps(answer, ensure_ascii=False) + "\n")
        sys.stdout.flush()


if __name__ == "__main__":
    {"encode": encode, "decode": decode, "serve": serve}[sys.argv[1]](sys.argv[2] if len(sys.argv) > 2 else None)
