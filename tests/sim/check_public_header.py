#!/usr/bin/env python3
"""A printer library's public header states what a customer's program needs:
the width and encoding of its wide texts, what the black-text flag does, that
a text box lower than a line draws nothing, and that the print area is the
process's unless a thread keeps its own. Usage: check_public_header.py <header>"""
import re
import sys

text = open(sys.argv[1], encoding="utf-8").read()
comments = " ".join(re.findall(r"//(.*)", text))
comments = re.sub(r"\s+", " ", comments)
wanted = {
    "wide texts are 4-byte wchar_t": r"wchar_t is 4 bytes",
    "wide texts are UTF-32": r"UTF-32",
    "UTF-16 must be widened": r"UTF-16 text must be widened",
    "characters a font lacks fall back": r"drawn from an installed font that has them",
    "black-text flag 0": r"nSetNoAbsoluteBlack.*0 prints them with the black \(K\) panel only",
    "black-text flag 1": r"1 with the colour \(YMC\) panels",
    "other colours": r"any other colour print with the colour panels whatever the flag",
    "box lower than a line": r"draws nothing and still returns 0",
    "the print area is the process's": r"print area .* is shared by the process",
    "a thread's own print area": r"A thread keeps its own area with \w+ with isGlobal 0",
}
missing = [what for what, pattern in wanted.items() if not re.search(pattern, comments)]
for what in missing:
    print("%s: the header does not say: %s" % (sys.argv[1], what))
sys.exit(1 if missing else 0)
