#!/usr/bin/env python3
"""Fails when a source includes a header of a higher floor of the tree:
an app/ area including a higher area's header, or sdk/ including Qt."""
import os
import re
import sys

# Floors of the program, top (1) to bottom; an area may include its own floor
# and those below it.
APP_FLOORS = {
    'shell': 1,
    'cards': 2, 'clientinfo': 2, 'printing': 2, 'encoding': 2,
    'design/workspace': 3, 'design/view': 3, 'design/widgets': 3, 'design/commands': 3,
    'properties': 3, 'binding': 3,
    'documents': 4,
    'design/face': 5, 'design/document': 5,
    'database': 6,
    'common': 7,
    'resources': 8,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
QT_HEADER = re.compile(r'^(Q[A-Z]\w*|Qt\w*/)')


def app_area(rel):
    """The area of a path below app/, or None."""
    for area in sorted(APP_FLOORS, key=len, reverse=True):
        if rel == area or rel.startswith(area + '/'):
            return area
    return None


def sources(top):
    for root, _, files in os.walk(top):
        for name in files:
            if name.endswith(('.h', '.hpp', '.cpp', '.cc', '.c', '.inc')):
                yield os.path.join(root, name)


def main(tree):
    tree = os.path.abspath(tree)
    faults = []
    app = os.path.join(tree, 'app')
    for path in sources(app):
        rel = os.path.relpath(path, app)
        own = app_area(rel)
        if own is None:
            continue
        text = open(path, encoding='utf-8', errors='replace').read()
        for inc in INCLUDE.findall(text):
            # Includes are written from app/ or relative to the including file.
            candidates = [os.path.normpath(os.path.join(app, inc)),
                          os.path.normpath(os.path.join(os.path.dirname(path), inc))]
            for cand in candidates:
                if os.path.isfile(cand) and cand.startswith(app + os.sep):
                    target = app_area(os.path.relpath(cand, app))
                    if target and APP_FLOORS[target] < APP_FLOORS[own]:
                        faults.append(f'app/{rel}: includes {inc} (area {target} is above {own})')
                    break
    for path in sources(os.path.join(tree, 'sdk')):
        text = open(path, encoding='utf-8', errors='replace').read()
        for inc in INCLUDE.findall(text):
            if QT_HEADER.match(inc):
                faults.append(f'{os.path.relpath(path, tree)}: includes Qt header {inc}')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')))
