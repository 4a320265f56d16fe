#!/usr/bin/env python3
"""Draws the font panel's pictures (the five style buttons and the nine
alignment buttons, each checked and unchecked) and writes the resource file
that compiles them in. Run from anywhere; it writes next to itself and one
directory up."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
GREEN, GREY, DARK, WHITE = "#08a174", "#bfbfbf", "#404040", "#ffffff"


def svg(n, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (n, n, n, n, body))


def letter(text, extra=""):
    return ('<text x="8" y="12.5" font-family="serif" font-size="13" text-anchor="middle" fill="%s" %s>%s</text>'
            % (DARK, extra, text))


STYLES = {
    "bold": svg(16, letter("B", 'font-weight="bold"')),
    "italic": svg(16, letter("I", 'font-style="italic"')),
    "underline": svg(16, letter("U") + '<rect x="3" y="14" width="10" height="1.2" fill="%s"/>' % DARK),
    "strikeline": svg(16, letter("S") + '<rect x="2" y="7.8" width="12" height="1.2" fill="%s"/>' % DARK),
    "upperline": svg(16, letter("O") + '<rect x="3" y="1" width="10" height="1.2" fill="%s"/>' % DARK),
}


def alignment(vertical, horizontal, checked):
    n = 30
    frame = GREEN if checked else GREY
    ink = WHITE if checked else DARK
    back = GREEN if checked else WHITE
    body = '<rect x="0.5" y="0.5" width="29" height="29" rx="3" fill="%s" stroke="%s"/>' % (back, frame)
    widths = [14, 10, 14]
    top = {"top": 5, "vcenter": 10, "bottom": 15}[vertical]
    for i, w in enumerate(widths):
        x = {"left": 5, "hcenter": (n - w) / 2, "right": n - 5 - w}[horizontal]
        body += '<rect x="%g" y="%d" width="%d" height="2" fill="%s"/>' % (x, top + i * 4, w, ink)
    return svg(n, body)


def main():
    files = []
    for name, text in STYLES.items():
        path = "%s.svg" % name
        with open(os.path.join(HERE, path), "w") as f:
            f.write(text)
        files.append(("/FontStyle/images", path))
    for vertical in ("top", "vcenter", "bottom"):
        for horizontal in ("left", "hcenter", "right"):
            for state in ("checked", "unchecked"):
                path = "align_%s_%s_%s.svg" % (vertical, horizontal, state)
                with open(os.path.join(HERE, path), "w") as f:
                    f.write(alignment(vertical, horizontal, state == "checked"))
                files.append(("/textAlign/Images", path))
    lines = ["<RCC>"]
    for prefix in ("/FontStyle/images", "/textAlign/Images"):
        lines.append('    <qresource prefix="%s">' % prefix)
        for p, path in files:
            if p == prefix:
                lines.append('        <file alias="%s">TypographyPart_images/%s</file>' % (path, path))
        lines.append("    </qresource>")
    lines.append("</RCC>")
    with open(os.path.join(HERE, "..", "TypographyPart.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
