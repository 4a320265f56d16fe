#!/usr/bin/python3
"""What a customer needs from the public header alone: every text output that
takes no length is named in a comment that states its buffer size in bytes.

  header_contract.py <VTPQ5x.h>
"""
import re
import sys


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    comments = " ".join(re.findall(r"/\*.*?\*/", text, re.S))
    comments = re.sub(r"\s+", " ", comments)
    failures = 0
    for name, params in re.findall(r"VTPQ5X_API\s+\w+\s+VTPQ5x_(\w+)\(([^)]*)\);", text, re.S):
        params = [p.strip() for p in params.split(",")]
        names = [re.split(r"[\s*]+", p)[-1] for p in params]
        for i, p in enumerate(params):
            if not re.match(r"char\s*\*\s*sz\w+$", p):
                continue  # inputs are const; other outputs carry lengths by name
            if any(re.search(r"Len|Size", n) for n in names[i + 1:]):
                continue
            # A comment naming the function must state a size in bytes.
            stated = any(re.search(r"\b\d+ bytes\b", c) for c in re.findall(r"[^.]*\b%s\b[^.]*(?:\.[^.]*){0,3}" % name,
                                                                           comments))
            print("%s %s %s" % ("ok  " if stated else "FAIL", name, names[i]))
            failures += 0 if stated else 1
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
