#!/usr/bin/env python3
"""Draws the placeholder art of the shell and the dialog kit and writes the
resource file that compiles it in. Run from anywhere; it writes next to
itself. The pictures are simple shapes in the program's colours: they stand
in until the real artwork arrives, under the same resource paths."""

import os

from art_png import png, rgb

HERE = os.path.dirname(os.path.abspath(__file__))

GREEN, DARK, GREY, LIGHT, WHITE = "#08a174", "#138765", "#595959", "#bfbfbf", "#ffffff"


def svg(size, body):
    w, h = size
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def cross(colour, n=16):
    return svg((n, n), '<path d="M3 3L%d %dM%d 3L3 %d" stroke="%s" stroke-width="1.5"/>' % (n - 3, n - 3, n - 3, n - 3, colour))


def circle_sign(fill, sign):
    return svg((26, 26), '<circle cx="13" cy="13" r="12" fill="%s"/>'
               '<text x="13" y="18" font-size="15" text-anchor="middle" fill="#fff" font-family="sans-serif">%s</text>'
               % (fill, sign))


def glyph(colour, path, n=16):
    return svg((n, n), '<path d="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (path, colour))


def plate(colour, letter, w=20, h=20):
    return svg((w, h), '<rect x="1" y="1" width="%d" height="%d" rx="3" fill="none" stroke="%s" stroke-width="1.5"/>'
               '<text x="%d" y="%d" font-size="%d" text-anchor="middle" fill="%s" font-family="sans-serif">%s</text>'
               % (w - 2, h - 2, colour, w // 2, h * 3 // 4, h // 2, colour, letter))


SVGS = {
    # dialog kit
    "common/close_grey.svg": cross(LIGHT),
    "common/close.svg": cross(GREY),
    "common/Tips.svg": circle_sign("#108ee9", "i"),
    "common/Warning.svg": circle_sign("#fa8c16", "!"),
    "common/Correct.svg": circle_sign(GREEN, "&#10003;"),
    "common/Question.svg": circle_sign("#108ee9", "?"),
    "common/Commen_Radio_Unselect.svg": svg((16, 16), '<circle cx="8" cy="8" r="7" fill="#fff" stroke="#d9d9d9"/>'),
    "common/Commen_Radio_Select.svg": svg((16, 16), '<circle cx="8" cy="8" r="7" fill="#fff" stroke="%s"/>'
                                                    '<circle cx="8" cy="8" r="4" fill="%s"/>' % (GREEN, GREEN)),
    "common/Common_Radio_UnSelect.svg": svg((16, 16), '<circle cx="8" cy="8" r="7" fill="#fff" stroke="#d9d9d9"/>'),
    "common/Common_Radio_Select.svg": svg((16, 16), '<circle cx="8" cy="8" r="7" fill="#fff" stroke="%s"/>' % GREEN),
    "common/Common_Radio_Click.svg": svg((16, 16), '<circle cx="8" cy="8" r="7" fill="#fff" stroke="%s"/>'
                                                   '<circle cx="8" cy="8" r="4" fill="%s"/>' % (GREEN, GREEN)),
    "common/Commen_Triangle_Down.svg": svg((10, 6), '<path d="M0 0L10 0L5 6Z" fill="%s"/>' % GREY),
    "cardprint/CardPrint_Refresh.svg": glyph(WHITE, "M13 8A5 5 0 1 1 8 3M8 1L10 3L8 5"),
    "cardprint/CardPrint_UnCheckNormal.svg": svg((16, 16), '<rect x="1" y="1" width="14" height="14" rx="2" fill="#fff" stroke="#d9d9d9"/>'),
    "cardprint/CardPrint_CheckNormal.svg": svg((16, 16), '<rect x="1" y="1" width="14" height="14" rx="2" fill="%s"/>'
                                                         '<path d="M4 8L7 11L12 5" fill="none" stroke="#fff" stroke-width="1.5"/>' % GREEN),
    "cardprint/CardPrint_Print.svg": glyph(GREY, "M4 6V2H12V6M2 6H14V12H12M4 12H2V6M4 10H12V15H4Z"),
    # title bar
    "title/Title_Bar_Save.svg": glyph(GREY, "M2 2H12L14 4V14H2ZM5 2V6H11V2M5 14V9H11V14"),
    "title/Title_Bar_new.svg": glyph(GREY, "M3 1H10L13 4V15H3ZM8 6V12M5 9H11"),
    "title/Title_Bar_reflash.svg": glyph(GREY, "M13 8A5 5 0 1 1 8 3M8 1L10 3L8 5"),
    "title/Title_Bar_undo.svg": glyph(GREY, "M5 3L2 6L5 9M2 6H10A4 4 0 0 1 10 14H6"),
    "title/Title_Bar_redo.svg": glyph(GREY, "M11 3L14 6L11 9M14 6H6A4 4 0 0 0 6 14H10"),
    "title/Title_Bar_Language.svg": glyph(GREY, "M8 1A7 7 0 1 0 8 15A7 7 0 1 0 8 1M1 8H15M8 1C4 5 4 11 8 15C12 11 12 5 8 1"),
    "title/Title_Bar_About.svg": glyph(GREY, "M8 1A7 7 0 1 0 8 15A7 7 0 1 0 8 1M8 7V12M8 4V5"),
    "title/Title_Bar_Help.svg": glyph(GREY, "M8 1A7 7 0 1 0 8 15A7 7 0 1 0 8 1M6 6A2 2 0 1 1 8 8V10M8 12V13"),
    "title/Title_Bar_Menu.svg": glyph(GREEN, "M3 8L7 12L13 4"),
    "title/Title_Bar_Normal_Close.svg": cross(GREY, 11),
    "title/Title_Bar_Hover_Close.svg": cross(WHITE, 11),
    # tab bars and ribbon
    "toolbar/ToolBar_Design_Select.svg": plate(WHITE, "", 18, 21),
    "toolbar/ToolBar_Design_UnSelect.svg": plate("#d9efe3", "", 18, 21),
    "toolbar/Left_Normal.svg": glyph(LIGHT, "M9 3L4 8L9 13", 14),
    "toolbar/Left_Hover.svg": glyph(GREEN, "M9 3L4 8L9 13", 14),
    "toolbar/Left_Press.svg": glyph(DARK, "M9 3L4 8L9 13", 14),
    "toolbar/Right_Normal.svg": glyph(LIGHT, "M5 3L10 8L5 13", 14),
    "toolbar/Right_Hover.svg": glyph(GREEN, "M5 3L10 8L5 13", 14),
    "toolbar/Right_Press.svg": glyph(DARK, "M5 3L10 8L5 13", 14),
    "syssetting/SystemSetting_logo.svg": glyph(GREEN, "M8 4A4 4 0 1 0 8 12A4 4 0 1 0 8 4M8 1V4M8 12V15M1 8H4M12 8H15", 16),
    "info/Info_Table.svg": glyph(GREY, "M2 3H14V13H2ZM2 6H14M2 9H14M6 3V13"),
    # navigation bar
    "navigation/selectedArrow.svg": glyph(WHITE, "M4 10L8 6L12 10", 16),
    "navigation/unselectedArrow.svg": glyph(WHITE, "M4 6L8 10L12 6", 16),
    "navigation/Nav_Print.svg": glyph(WHITE, "M4 6V2H12V6M2 6H14V12H12M4 12H2V6M4 10H12V15H4Z"),
    "navigation/Nav_Manage.svg": glyph(WHITE, "M2 3H14V13H2ZM5 6H11M5 9H9"),
    "navigation/Nav_Database.svg": glyph(WHITE, "M2 4C2 1 14 1 14 4V12C14 15 2 15 2 12ZM2 4C2 7 14 7 14 4M2 8C2 11 14 11 14 8"),
    "navigation/Nav_settings.svg": glyph(WHITE, "M8 5A3 3 0 1 0 8 11A3 3 0 1 0 8 5M8 1V4M8 12V15M1 8H4M12 8H15"),
    "navigation/Nav_Help.svg": glyph(WHITE, "M8 1A7 7 0 1 0 8 15A7 7 0 1 0 8 1M6 6A2 2 0 1 1 8 8V10M8 12V13"),
    "navigation/Nav_Scale.svg": glyph(WHITE, "M2 4H14M2 8H14M2 12H14"),
}


def bar_png(w, h, colour):
    c = rgb(colour)
    return png(w, h, lambda x, y: c)


def logo_png(w, h):
    # a white card with a green stripe on transparent ground
    def pixel(x, y):
        if 1 <= x < w - 1 and 1 <= y < h - 1:
            return rgb(GREEN) if h // 3 <= y < h // 2 else rgb(WHITE)
        return (0, 0, 0, 0)
    return png(w, h, pixel)


def sign_png(n, vertical):
    def pixel(x, y):
        if y == n // 2 or (vertical and x == n // 2):
            return rgb(GREY)
        return (0, 0, 0, 0)
    return png(n, n, pixel)


PNGS = {
    "scrollbar/scrollHandleNormal.png": bar_png(8, 8, "#e8e8e8"),
    "scrollbar/scrollHandleHover.png": bar_png(8, 8, "#d4d4d4"),
    "scrollbar/scrollHandlePress.png": bar_png(8, 8, "#bfbfbf"),
    "scrollbar/scrollLineNormal.png": bar_png(8, 8, "#ffffff"),
    "scrollbar/scrollLineHover.png": bar_png(8, 8, "#f0f0f0"),
    "scrollbar/scrollLinePress.png": bar_png(8, 8, "#e0e0e0"),
    "scrollbar/scrollArrowUp.png": bar_png(3, 3, GREY),
    "scrollbar/scrollArrowDown.png": bar_png(3, 3, GREY),
    "scrollbar/scrollArrowLeft.png": bar_png(3, 3, GREY),
    "scrollbar/scrollArrowRight.png": bar_png(3, 3, GREY),
    "common/Commen_Lower.png": sign_png(11, False),
    "common/Common_Plus.png": sign_png(11, True),
    "navigation/Nav_logo.png": logo_png(77, 46),
    "navigation/Nav_UnExpand_Logo.png": logo_png(50, 29),
}

# directory here -> resource prefix
PREFIXES = {
    "common": "/common/Images",
    "cardprint": "/CardPrint/Edit/Images",
    "scrollbar": "/scrollBar/Images",
    "title": "/Title/Bar/Images",
    "toolbar": "/ToolBar/Images",
    "syssetting": "/SysSetting/Images",
    "info": "/Info/Edit/Images",
    "navigation": "/navigationBar/Images",
}


def main():
    files = {}
    for name, text in SVGS.items():
        files[name] = text.encode()
    files.update(PNGS)
    for name, data in files.items():
        path = os.path.join(HERE, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    lines = ["<RCC>"]
    for folder, prefix in PREFIXES.items():
        names = sorted(n for n in files if n.startswith(folder + "/"))
        lines.append('    <qresource prefix="%s">' % prefix)
        for n in names:
            lines.append('        <file alias="%s">%s</file>' % (n.split("/", 1)[1], n))
        lines.append("    </qresource>")
    lines.append("</RCC>")
    with open(os.path.join(HERE, "kit.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
