#!/usr/bin/env python3
"""Writes a template delivery beside the program, as an installer would:
Templates/<root>/<folder>/<name>.plx and config.ini whose section names are
the lowercase hex of their UTF-8 bytes.

usage: template_tree_writer.py <app dir> <json: {"tree": {root: {folder: [names]}}, "pins": {group: value}}>"""
import configparser
import json
import os
import sys

app_dir, layout = sys.argv[1], json.loads(sys.argv[2])
for root, folders in layout["tree"].items():
    os.makedirs(os.path.join(app_dir, "Templates", root), exist_ok=True)
    for folder, names in folders.items():
        path = os.path.join(app_dir, "Templates", root, folder)
        os.makedirs(path, exist_ok=True)
        for name in names:
            with open(os.path.join(path, name + ".plx"), "w", encoding="utf-8") as f:
                f.write('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                        '<PlaquetteDoc version="5 Plaquette" width="85.6" height="54" isLandscape="true">'
                        '<!-- %s/%s --></PlaquetteDoc>\n' % (folder, name))
if layout.get("pins") is not None:
    config = configparser.ConfigParser()
    config.optionxform = str
    for group, value in layout["pins"].items():
        config[group.encode("utf-8").hex()] = {"Top_Number": value}
    with open(os.path.join(app_dir, "config.ini"), "w", encoding="utf-8") as f:
        config.write(f, space_around_delimiters=False)
