#!/usr/bin/env python3
"""Draws the icons of the client-information pages (tables, ribbon page,
paging bar, import modes, column picker) and writes the resource file that
compiles them in. Run from anywhere; it writes next to itself."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "clientinfo")

GREEN, DARK, GREY, LIGHT, RED = "#08a174", "#138765", "#595959", "#bfbfbf", "#e74c3c"


def svg(n, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 24 24">%s</svg>\n'
            % (n, n, body))


def stroke(colour, d, width=1.6):
    return '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>' % (d, colour, width)


GRID = "M4 5h16v14H4zM4 10h16M10 5v14"
PLUS = "M16 15v6M13 18h6"
MINUS = "M13 18h6"
PEN = "M14 20l6-6-2-2-6 6v2z"


def table(extra, colour=GREEN):
    return svg(24, stroke(GREY, GRID) + (stroke(colour, extra, 2) if extra else ""))


def arrow(direction, colour):
    d = "M15 6l-6 6 6 6" if direction == "left" else "M9 6l6 6-6 6"
    return svg(24, '<rect x="1" y="1" width="22" height="22" rx="4" fill="#fff" stroke="%s"/>' % LIGHT
               + stroke(colour, d, 2))


def lock(open_):
    shackle = "M8 11V8a4 4 0 0 1 8 0" + ("" if open_ else "v3")
    return svg(24, stroke(GREY, shackle, 2) + '<rect x="6" y="11" width="12" height="9" rx="2" fill="%s"/>'
               % (LIGHT if open_ else GREEN))


def mode(kind, selected):
    colour = GREEN if selected else GREY
    inner = stroke(colour, "M8 12h8M12 8v8", 2) if kind == "Append" else stroke(colour, "M7 7h10v10H7z", 2)
    return svg(40, '<rect x="2" y="2" width="20" height="20" rx="3" fill="none" stroke="%s"/>' % colour + inner)


def pick(colour, direction):
    d = "M8 6l6 6-6 6" if direction == "right" else "M16 6l-6 6 6 6"
    return svg(24, stroke(colour, d, 2.2))


FILES = {
    # table commands and ribbon page
    ("Info/Edit/Images", "Info_CreateTable.svg"): table(PLUS),
    ("Info/Edit/Images", "Info_CopyTable.svg"): table("M14 14h7v7h-7z"),
    ("Info/Edit/Images", "Info_RenameTable.svg"): table(PEN),
    ("Info/Edit/Images", "Info_DeleteTable.svg"): table(MINUS, RED),
    ("Info/Edit/Images", "Info_CreateColumn.svg"): table(PLUS),
    ("Info/Edit/Images", "Info_ModifyColumn.svg"): table(PEN),
    ("Info/Edit/Images", "Info_DeleteColumn.svg"): table(MINUS, RED),
    ("Info/Edit/Images", "Info_CreateRow.svg"): table(PLUS),
    ("Info/Edit/Images", "Info_DeleteRow.svg"): table(MINUS, RED),
    ("Info/Edit/Images", "Info_Column.svg"): table("M10 5v14M15 5v14"),
    ("Info/Edit/Images", "Info_Row.svg"): table("M4 14h16"),
    ("Info/Edit/Images", "Info_FindReplace.svg"): svg(24, stroke(GREY, "M10 4a6 6 0 1 0 0 12a6 6 0 1 0 0-12z")
                                                      + stroke(GREEN, "M15 15l5 5", 2.4)),
    ("Info/Edit/Images", "Info_lockTable.svg"): lock(False),
    ("Info/Edit/Images", "Info_unLockTable.svg"): lock(True),
    ("common/Images", "lock.svg"): lock(False),
    ("common/Images", "unlock.svg"): lock(True),
    ("common/Images", "Commen_Copy.svg"): svg(24, stroke(GREY, "M8 8h11v12H8zM5 16V4h11")),
    ("common/Images", "Commen_Paste.svg"): svg(24, stroke(GREY, "M6 5h12v15H6zM9 3h6v4H9z")),
    ("Info/Files/Images", "Info_Refresh.svg"): svg(24, stroke(GREEN, "M19 12a7 7 0 1 1-2-5M19 4v4h-4", 2)),
    ("Info/Files/Images", "Info_Export.svg"): svg(24, stroke(GREY, "M5 4h10v16H5z") + stroke(GREEN, "M11 12h10M18 9l3 3-3 3", 2)),
    ("Info/Files/Images", "Info_Import.svg"): svg(24, stroke(GREY, "M9 4h10v16H9z") + stroke(GREEN, "M3 12h10M10 9l3 3-3 3", 2)),
    ("Info/Files/Images", "Info_Connect.svg"): svg(24, stroke(GREY, "M6 6a6 2 0 1 0 12 0a6 2 0 1 0-12 0M6 6v12a6 2 0 0 0 12 0V6")
                                                   + stroke(GREEN, "M12 10v6M9 13h6", 2)),
}
for kind in ("Append", "Cover"):
    for sel in (True, False):
        FILES[("Info/Files/Images", "Info_Import_%s_%s.svg" % (kind, "Select" if sel else "UnSelect"))] = mode(kind, sel)
for stem, direction in (("Preview", "left"), ("Next", "right")):
    for state, colour in (("Normal", GREY), ("Horver", GREEN), ("Press", DARK)):
        FILES[("Info/Edit/Images", "Info_Page_%s_%s.svg" % (stem, state))] = arrow(direction, colour)
for name, direction in (("Pick", "right"), ("Remove", "left")):
    for state, colour in (("Normal", GREY), ("Hover", GREEN), ("Press", DARK), ("Disabled", LIGHT)):
        FILES[("CardManagement/NewCard/Images", "Layer_%s_%s.svg" % (name, state))] = pick(colour, direction)


def main():
    os.makedirs(OUT, exist_ok=True)
    prefixes = {}
    for (prefix, name), text in sorted(FILES.items()):
        with open(os.path.join(OUT, name), "w", encoding="utf-8") as f:
            f.write(text)
        prefixes.setdefault(prefix, []).append(name)
    lines = ["<RCC>"]
    for prefix in sorted(prefixes):
        lines.append('    <qresource prefix="/%s">' % prefix)
        for name in sorted(prefixes[prefix]):
            lines.append('        <file alias="%s">clientinfo/%s</file>' % (name, name))
        lines.append("    </qresource>")
    lines.append("</RCC>")
    with open(os.path.join(HERE, "clientinfo.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
