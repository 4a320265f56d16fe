#!/usr/bin/env python3
"""Draws the placeholder art of the card list pages (ribbon of the card
management page, history panel, new-card size and overlay layer dialogs) and
writes cardpages.qrc beside itself. Simple shapes in the program's colours."""

import os

from art_png import png

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "cardpages")
GREEN, GREY, DARK, LIGHT = "#08a174", "#8C8C8C", "#138765", "#D9D9D9"


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


ICON24 = {
    "Commen_Paste": '<rect x="5" y="4" width="14" height="17" rx="2" fill="none" stroke="{c}" stroke-width="1.6"/>'
                    '<rect x="9" y="2" width="6" height="4" fill="{c}"/>',
    "Commen_Cut": '<circle cx="7" cy="17" r="3" fill="none" stroke="{c}" stroke-width="1.6"/>'
                  '<circle cx="17" cy="17" r="3" fill="none" stroke="{c}" stroke-width="1.6"/>'
                  '<path d="M9 15L17 3M15 15L7 3" stroke="{c}" stroke-width="1.6"/>',
    "Commen_Copy": '<rect x="8" y="8" width="12" height="13" rx="2" fill="none" stroke="{c}" stroke-width="1.6"/>'
                   '<path d="M5 16V4H16" fill="none" stroke="{c}" stroke-width="1.6"/>',
    "Common_Big_Copy": '<rect x="8" y="8" width="12" height="13" rx="2" fill="{c}"/>'
                       '<path d="M5 16V4H16" fill="none" stroke="{c}" stroke-width="2"/>',
    "expand": '<path d="M6 9L12 15L18 9" fill="none" stroke="{c}" stroke-width="1.8"/>',
    "unexpand": '<path d="M6 15L12 9L18 15" fill="none" stroke="{c}" stroke-width="1.8"/>',
}
FOLDER = '<path d="M2 6H9L11 8H22V20H2Z" fill="none" stroke="{c}" stroke-width="1.6"/>'
CARD = '<rect x="2" y="5" width="20" height="14" rx="2" fill="none" stroke="{c}" stroke-width="1.6"/>'
HEAD = {
    "CardManagement_NewFolder": FOLDER + '<path d="M12 11V17M9 14H15" stroke="{c}" stroke-width="1.6"/>',
    "CardManagement_DeleteFolder": FOLDER + '<path d="M9 14H15" stroke="{c}" stroke-width="1.6"/>',
    "CardManagement_RenameFolder": FOLDER + '<path d="M8 17L9 14L14 10L16 12L11 16Z" fill="{c}"/>',
    "CardManagement_ExportFolder": FOLDER + '<path d="M12 18V11M9 13L12 10L15 13" fill="none" stroke="{c}" stroke-width="1.6"/>',
    "CardManagement_NewCard": CARD + '<path d="M12 8V16M8 12H16" stroke="{c}" stroke-width="1.6"/>',
    "CardManagement_CardDelete": CARD + '<path d="M8 12H16" stroke="{c}" stroke-width="1.6"/>',
    "CardManagement_RenameCard": CARD + '<path d="M7 16L8 13L13 9L15 11L10 15Z" fill="{c}"/>',
    "CardManagement_Export": '<path d="M12 3V15M7 8L12 3L17 8M4 15V21H20V15" fill="none" stroke="{c}" stroke-width="1.6"/>',
    "CardManagement_Import": '<path d="M12 15V3M7 10L12 15L17 10M4 15V21H20V15" fill="none" stroke="{c}" stroke-width="1.6"/>',
}
PRESETS = ["Define", "CR79", "CR80", "CR90", "CR100", "ID2", "ID3", "IDn", "VTRCR80", "CR80_Extra"]
LAYER = {
    "Pick": '<path d="M10 6L16 12L10 18" fill="none" stroke="{c}" stroke-width="2"/>',
    "Remove": '<path d="M14 6L8 12L14 18" fill="none" stroke="{c}" stroke-width="2"/>',
    "Move_Up": '<path d="M7 15L12 9L17 15" fill="none" stroke="{c}" stroke-width="2"/>',
    "Move_Down": '<path d="M7 9L12 15L17 9" fill="none" stroke="{c}" stroke-width="2"/>',
}
STATES = {"Normal": GREY, "Hover": GREEN, "Press": DARK, "Disabled": LIGHT}


def write(name, data):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def main():
    os.makedirs(OUT, exist_ok=True)
    common, head, newcard = [], [], []
    for name, body in ICON24.items():
        write(name + ".svg", svg(24, 24, body.format(c=GREEN)))
        common.append(name + ".svg")

    def add_pixel(x, y):
        # A grey rounded frame with a green plus, on white.
        cx, cy = x - 115, y - 98
        if abs(cx) < 6 and abs(cy) < 40 or abs(cy) < 6 and abs(cx) < 40:
            return (0x08, 0xa1, 0x74, 255)
        if x < 3 or y < 3 or x > 226 or y > 192:
            return (0xD9, 0xD9, 0xD9, 255)
        return (255, 255, 255, 255)

    write("Commen_Big_Add.png", png(230, 196, add_pixel))
    common.append("Commen_Big_Add.png")
    for name, body in HEAD.items():
        write(name + ".svg", svg(24, 24, body.format(c=GREEN)))
        head.append(name + ".svg")
    for i, preset in enumerate(PRESETS):
        w = 60 + 6 * i
        for suffix, stroke, fill in (("", LIGHT, "#FFFFFF"), ("_Over", GREEN, "#FFFFFF"), ("_Press", GREEN, "#DDF6F0")):
            body = ('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="%s" stroke="%s" stroke-width="2"/>'
                    '<text x="60" y="92" font-size="11" text-anchor="middle" fill="#595959">%s</text>'
                    % ((121 - w) // 2, 40 - w * 5 // 16, w, w * 5 // 8, fill, stroke, preset))
            write("Card_%s%s.svg" % (preset, suffix), svg(121, 98, body))
            newcard.append("Card_%s%s.svg" % (preset, suffix))
    for name, body in LAYER.items():
        for state, colour in STATES.items():
            write("Layer_%s_%s.svg" % (name, state), svg(24, 24, body.format(c=colour)))
            newcard.append("Layer_%s_%s.svg" % (name, state))
    lines = ["<RCC>"]
    for prefix, files in (("/common/Images", common), ("/CardManagement/Head/Images", head),
                          ("/CardManagement/NewCard/Images", newcard)):
        lines.append('    <qresource prefix="%s">' % prefix)
        lines += ['        <file alias="%s">cardpages/%s</file>' % (f, f) for f in files]
        lines.append("    </qresource>")
    lines.append("</RCC>")
    with open(os.path.join(HERE, "cardpages.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
