#!/usr/bin/env python3
"""Summarises a card document independently of the program's own reader.

Prints one JSON object: the root attributes, the layerInfo entries, the
surfaces in document order (attributes, item count, per item its shapeType
and number of children) and the pixel size of each preview PNG.
"""
import base64
import json
import struct
import sys
import xml.etree.ElementTree as ET


def png_size(text):
    if not text:
        return None
    data = base64.b64decode(text, validate=True)
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        return "not-png"
    return list(struct.unpack(">II", data[16:24]))


def main(path):
    root = ET.parse(path).getroot()
    out = {"root": root.tag, "attributes": list(root.attrib.items()),
           "children": [c.tag for c in root], "layers": [], "surfaces": [], "previews": {}}
    for layer in root.findall("layerInfo"):
        out["layers"].append([layer.get("id"), layer.get("name")])
    for shot in root.findall("screenShot/*"):
        out["previews"][shot.tag] = png_size(shot.text or "")
    for surface in root.findall("surface"):
        items = [[int(i.get("shapeType")), len(list(i))] for i in surface.findall("item")]
        out["surfaces"].append({"surfaceId": surface.get("surfaceId"), "layerId": surface.get("layerId"),
                                "itemCount": int(surface.get("itemCount")), "attributes": list(surface.attrib),
                                "items": items})
    print(json.dumps(out))


if __name__ == "__main__":
    main(sys.argv[1])
