#!/usr/bin/env python3
"""Fails when a source includes a header of a higher floor of the tree:
an app/ area including a higher area's header, sdk/ including Qt, or an SDK
folder including a header of one it does not stand on."""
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
# What each SDK folder may include besides itself: the packet-printer engine
# sits below the two libraries that link it, which never include each other;
# all of them stand on the shared runtime and device layer of sdk/pq5x.
SDK_REACH = {
    'pq5x': ('pq5x',),
    'engine': ('engine', 'pq5x'),
    'retransfer': ('retransfer', 'engine', 'pq5x'),
    'direct': ('direct', 'engine', 'pq5x'),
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


def sdk_folder_reached(sdk, path, inc, reach):
    """The SDK folder outside reach whose header inc names, or None."""
    if os.path.isfile(os.path.join(os.path.dirname(path), inc)):
        return None
    def has(lib):
        return any(os.path.isfile(os.path.join(sdk, lib, base, inc)) for base in ('', 'include'))
    if any(has(lib) for lib in reach):
        return None
    for lib in sorted(SDK_REACH):
        if lib not in reach and has(lib):
            return lib
    return None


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
    sdk = os.path.join(tree, 'sdk')
    for path in sources(sdk):
        own = os.path.relpath(path, sdk).split(os.sep)[0]
        text = open(path, encoding='utf-8', errors='replace').read()
        for inc in INCLUDE.findall(text):
            if QT_HEADER.match(inc):
                faults.append(f'{os.path.relpath(path, tree)}: includes Qt header {inc}')
            elif own in SDK_REACH:
                other = sdk_folder_reached(sdk, path, inc, SDK_REACH[own])
                if other:
                    faults.append(f'{os.path.relpath(path, tree)}: includes {inc} of sdk/{other}')
    for f in faults:
        print(f)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..')))
