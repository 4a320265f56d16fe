#!/usr/bin/env python3
"""The shipped library's dynamic symbols and its error-table file, read
without the library's own code: exactly the 101 exports, and the table with
this library's module 1 and no retransfer-only code."""
import ctypes
import os
import re
import subprocess
import sys
import tempfile

lib, header = sys.argv[1], sys.argv[2]
fail = []

out = subprocess.run(["nm", "-D", "--defined-only", lib], check=True, capture_output=True, text=True).stdout
names = sorted(line.split()[-1] for line in out.splitlines() if line.strip())
declared = sorted(set(re.findall(r"\b(M420Qe\w+)\(", open(header).read())))
if len(names) != 101:
    fail.append(f"{len(names)} exported names, not 101")
if names != declared:
    fail.append(f"exports and header differ: {sorted(set(names) ^ set(declared))}")

so = ctypes.CDLL(lib)
so.M420QeGenErrFile.restype = ctypes.c_int
with tempfile.TemporaryDirectory() as tmp:
    path = os.path.join(tmp, "errors.txt")
    if so.M420QeGenErrFile(path.encode()) != 0:
        fail.append("M420QeGenErrFile failed")
    data = open(path, "rb").read()
lines = data.split(b"\r\n")
if lines and lines[-1] == b"":
    lines.pop()
if len(lines) != 271:
    fail.append(f"{len(lines)} lines, not 271")
rows = [re.split(rb"\s+", l.strip()) for l in lines[1:]]
codes = [int(r[2], 16) for r in rows]
module1 = [c for c, r in zip(codes, rows) if r[0] == b"1"]
if len(module1) != 76 or any(c >> 23 != 1 for c in module1):
    fail.append(f"module 1 holds {len(module1)} codes")
for gone in (0x800011, 0x800014, 0x810011):
    if gone in codes:
        fail.append(f"0x{gone:x} is in the table")
# A message longer than its column runs into the symbol: match the line's end.
if not all(re.search(rb"SDK_libVTDirect420\w+\s*$", l) for l, r in zip(lines[1:], rows) if r[0] == b"1"):
    fail.append("a module 1 symbol lacks the library's prefix")
if len(set(codes)) != len(codes):
    fail.append("a code is listed twice")
print("\n".join(fail) or "ok")
sys.exit(1 if fail else 0)
