#!/usr/bin/env python3
"""Draws the employee card tool's placeholder portrait, the database
chooser's tab icons, the connection pages' browse-button frames and the
print page's icons (record mover, print panel, layer list), and writes the
resource file that compiles them in.

    make_employee_art.py <output directory>

The build runs it (resources.cmake) and compiles the result; nothing it
writes is kept in the source tree. Simple shapes in the program's colours,
standard library only."""

import os
import sys

from art_png import png, rgb

GREEN, DARK, HOVER, GREY, LIGHT, PALE, WHITE = (
    "#08a174", "#138765", "#13b585", "#595959", "#bfbfbf", "#e5e5e5", "#ffffff")


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def stroke(colour, d, width=1.6):
    return ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
            'stroke-linejoin="round"/>' % (d, colour, width))


def portrait(n=220):
    """A grey head and shoulders on a light ground: the portrait shown until
    a photo is taken, also handed to the card in place of a missing one."""
    ground, figure = rgb("#eceeed"), rgb("#c8cccb")
    cx, head_cy, head_r = n / 2, n * 0.38, n * 0.17
    body_cy, body_rx, body_ry = n * 0.98, n * 0.34, n * 0.36

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        if (px - cx) ** 2 + (py - head_cy) ** 2 <= head_r ** 2:
            return figure
        if ((px - cx) / body_rx) ** 2 + ((py - body_cy) / body_ry) ** 2 <= 1.0:
            return figure
        return ground

    return png(n, n, pixel)


def frame(border, fill, w=30, h=30):
    """A rounded button frame for border-image: 1 px border, radius 3."""
    b, f = rgb(border), rgb(fill)

    def pixel(x, y):
        # Corners cut off on a radius of 3 px, the outer ring the border.
        for cx, cy in ((3, 3), (w - 4, 3), (3, h - 4), (w - 4, h - 4)):
            inside_x = x < 3 if cx == 3 else x > w - 4
            inside_y = y < 3 if cy == 3 else y > h - 4
            if inside_x and inside_y:
                d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
                if d > 3.5:
                    return (0, 0, 0, 0)
                return b if d > 2.5 else f
        if x == 0 or y == 0 or x == w - 1 or y == h - 1:
            return b
        return f

    return png(w, h, pixel)


def database(colour, kind):
    """The chooser's tab icon: a cylinder, with a plug for an external one."""
    body = stroke(colour, "M4 5a7 2.5 0 1 0 14 0a7 2.5 0 1 0-14 0M4 5v11a7 2.5 0 0 0 14 0V5M4 10.5a7 2.5 0 0 0 14 0")
    if kind == "External":
        body += stroke(colour, "M16 17h4M20 15v4", 1.8)
    return svg(21, 21, body)


def record_step(path, colour=GREY):
    return svg(16, 16, stroke(colour, path, 1.8))


def print_plate(fill, text):
    return svg(120, 36, '<rect x="0.5" y="0.5" width="119" height="35" rx="4" fill="%s"/>'
               '<text x="60" y="24" font-size="15" text-anchor="middle" fill="#fff" '
               'font-family="sans-serif">%s</text>' % (fill, text))


def arrow_down(colour):
    return svg(10, 6, stroke(colour, "M1 1l4 4 4-4", 1.4))


SVG = {
    # database chooser tabs
    ("CardManagement/Design/Images", "CardDesign_Select_Local.svg"): database(GREEN, "Local"),
    ("CardManagement/Design/Images", "CardDesign_UnSelect_Local.svg"): database(GREY, "Local"),
    ("CardManagement/Design/Images", "CardDesign_Select_External.svg"): database(GREEN, "External"),
    ("CardManagement/Design/Images", "CardDesign_UnSelect_External.svg"): database(GREY, "External"),
    # record mover
    ("CardPrint/Edit/Images", "CardPrint_Print_Refresh.svg"):
        record_step("M13 8a5 5 0 1 1-1.5-3.5M13 2.5v3h-3", GREEN),
    ("CardPrint/Edit/Images", "CardPrint_Print_Detailed.svg"):
        record_step("M3 4h10M3 8h10M3 12h6"),
    ("common/Images", "Commen_First_Record.svg"): record_step("M4 3v10M12 3L7 8l5 5"),
    ("common/Images", "Commen_Previous_Record.svg"): record_step("M10 3L5 8l5 5"),
    ("common/Images", "Commen_Next_Record.svg"): record_step("M6 3l5 5-5 5"),
    ("common/Images", "Commen_Last_Record.svg"): record_step("M12 3v10M4 3l5 5-5 5"),
    # print panel
    ("CardPrint/Edit/Images", "CardPrint_Clear.svg"):
        svg(16, 16, stroke(GREY, "M3 4h10M6 4V2.5h4V4M4.5 4l.8 9.5h5.4l.8-9.5")),
    ("CardPrint/Edit/Images", "CardPrint_Print_Normal.svg"): print_plate(GREEN, "打印"),
    ("CardPrint/Edit/Images", "CardPrint_Print_Hover.svg"): print_plate(HOVER, "打印"),
    ("CardPrint/Edit/Images", "CardPrint_Print_Press.svg"): print_plate(DARK, "打印"),
    ("CardPrint/Edit/Images", "CardPrint_Print_Normal_Eng.svg"): print_plate(GREEN, "Print"),
    ("CardPrint/Edit/Images", "CardPrint_Print_Hover_Eng.svg"): print_plate(HOVER, "Print"),
    ("CardPrint/Edit/Images", "CardPrint_Print_Press_Eng.svg"): print_plate(DARK, "Print"),
    # layer list combo boxes
    ("SpinboxArrow/images", "arrow_down.svg"): arrow_down(GREY),
    ("SpinboxArrow/images", "arrow_down_disabled.svg"): arrow_down(LIGHT),
}

PNG = {
    ("CardEncode/Images", "profileBmp.png"): portrait,
    ("comboBox/Images", "combBoxNormal.png"): lambda: frame("#d9d9d9", WHITE),
    ("comboBox/Images", "combBoxHover.png"): lambda: frame(GREEN, WHITE),
    ("comboBox/Images", "combBoxPressed.png"): lambda: frame(DARK, "#f2f2f2"),
}


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = os.path.abspath(sys.argv[1])
    art = os.path.join(out, "employee_art")
    os.makedirs(art, exist_ok=True)
    prefixes = {}
    for (prefix, name), text in SVG.items():
        with open(os.path.join(art, name), "w", encoding="utf-8") as f:
            f.write(text)
        prefixes.setdefault(prefix, []).append(name)
    for (prefix, name), draw in PNG.items():
        with open(os.path.join(art, name), "wb") as f:
            f.write(draw())
        prefixes.setdefault(prefix, []).append(name)
    lines = ["<RCC>"]
    for prefix in sorted(prefixes):
        lines.append('    <qresource prefix="/%s">' % prefix)
        for name in sorted(prefixes[prefix]):
            lines.append('        <file alias="%s">employee_art/%s</file>' % (name, name))
        lines.append("    </qresource>")
    lines.append("</RCC>")
    with open(os.path.join(out, "employee_art.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
