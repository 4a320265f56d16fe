#!/usr/bin/env python3
"""Draws the placeholder art of the card tiles (quick tool bar, hover mask)
and writes cards.qrc beside itself. Simple shapes in the program's colours,
standing in under the final resource paths until the real artwork arrives."""

import os

from art_png import png

HERE = os.path.dirname(os.path.abspath(__file__))
COLOURS = {"Nor": "#595959", "Hover": "#08a174", "Press": "#138765"}
SHAPES = {
    "Rename": '<path d="M3 13L4 10L11 3L13 5L6 12Z" fill="none" stroke="{c}" stroke-width="1.3"/>',
    "Delete": '<path d="M4 5H12M6 5V3H10V5M5 5L6 13H10L11 5" fill="none" stroke="{c}" stroke-width="1.3"/>',
    "Export": '<path d="M8 2V10M5 5L8 2L11 5M3 10V13H13V10" fill="none" stroke="{c}" stroke-width="1.3"/>',
    "Topping": '<path d="M3 3H13M8 5V14M5 8L8 5L11 8" fill="none" stroke="{c}" stroke-width="1.3"/>',
    "UnTopping": '<path d="M3 3H13M8 5V14M5 11L8 14L11 11" fill="none" stroke="{c}" stroke-width="1.3"/>',
}


def svg(n, body):
    return '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n' % (
        n, n, 16 if n == 16 else n, 16 if n == 16 else n, body)


def main():
    out = os.path.join(HERE, "cards")
    os.makedirs(out, exist_ok=True)
    action, mask = [], []
    for name, shape in SHAPES.items():
        for state, colour in COLOURS.items():
            file = "ActionMask_%s_%s.svg" % (state, name)
            with open(os.path.join(out, file), "w") as f:
                f.write(svg(16, shape.format(c=colour)))
            action.append(file)
    pictures = {
        "Design.svg": '<path d="M8 34L12 26L30 8L36 14L18 32Z" fill="none" stroke="#ffffff" stroke-width="3"/>',
        "print.svg": '<path d="M10 16V6H32V16M6 16H36V30H6ZM12 26H30V38H12Z" fill="none" stroke="#ffffff" stroke-width="3"/>',
    }
    for file, body in pictures.items():
        with open(os.path.join(out, file), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="42" height="42" viewBox="0 0 42 42">%s</svg>\n' % body)
        mask.append(file)
    common = []
    shapes = {
        "vSeperateLine.svg": ((100, 70), '<path d="M0 35H100" stroke="#bfbfbf" stroke-width="1"/>'),
        "notFound.svg": ((206, 265), '<circle cx="90" cy="110" r="55" fill="none" stroke="#bfbfbf" stroke-width="8"/>'
                                     '<path d="M130 150L180 200" stroke="#bfbfbf" stroke-width="12"/>'),
    }
    for file, ((w, h), body) in shapes.items():
        with open(os.path.join(out, file), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
                    % (w, h, w, h, body))
        common.append(file)
    # The new-card picture, one per language, as PNG: a green plus on white.
    for suffix, shade in (("Chn", 0x08), ("Jpn", 0x13), ("Eng", 0x20)):
        file = "Common_Big_Add_%s.png" % suffix
        def pixel(x, y, shade=shade):
            on = (70 <= x <= 86 and 40 <= y <= 104) or (46 <= x <= 110 and 64 <= y <= 80)
            return (shade, 0xa1, 0x74, 255) if on else (255, 255, 255, 255)
        with open(os.path.join(out, file), "wb") as f:
            f.write(png(156, 144, pixel))
        common.append(file)
    with open(os.path.join(HERE, "cards.qrc"), "w") as f:
        f.write("<RCC>\n")
        for prefix, files in (("/ActionMask/Images", action), ("/selectionMask/Images", mask),
                              ("/common/Images", common)):
            f.write('    <qresource prefix="%s">\n' % prefix)
            for file in files:
                f.write('        <file alias="%s">cards/%s</file>\n' % (file, file))
            f.write("    </qresource>\n")
        f.write("</RCC>\n")


if __name__ == "__main__":
    main()
