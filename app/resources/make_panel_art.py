#!/usr/bin/env python3
"""Draws the icons of the property panels (line styles and outline shapes)
and writes the resource file that compiles them in. Run from anywhere; it
writes next to itself."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "panels")
INK, GREEN = "#595959", "#08a174"


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>\n'
            % (w, h, w, h, body))


def line(dash):
    extra = ' stroke-dasharray="%s"' % dash if dash else ""
    return svg(63, 2, '<line x1="0" y1="1" x2="63" y2="1" stroke="%s" stroke-width="2"%s/>' % (INK, extra))


LINES = {
    "solid_line.svg": line(None),
    "dash_line.svg": line("8,4"),
    "dot_line.svg": line("2,3"),
    "dot_dash_line.svg": line("8,3,2,3"),
    "dash_dot_dot_line.svg": line("8,3,2,3,2,3"),
}

STROKE = 'fill="none" stroke="%s" stroke-width="2"' % GREEN
SHAPES = {
    "rect.svg": svg(24, 24, '<rect x="3" y="5" width="18" height="14" %s/>' % STROKE),
    "rounded_rect.svg": svg(24, 24, '<rect x="3" y="5" width="18" height="14" rx="4" %s/>' % STROKE),
    "circle.svg": svg(24, 24, '<circle cx="12" cy="12" r="9" %s/>' % STROKE),
    "triangle.svg": svg(24, 24, '<polygon points="12,3 21,20 3,20" %s/>' % STROKE),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    entries = []
    for prefix, icons in (("/Lines/images", LINES), ("/Shapes/images", SHAPES)):
        files = []
        for name, text in sorted(icons.items()):
            with open(os.path.join(OUT, name), "w") as f:
                f.write(text)
            files.append('        <file alias="%s">panels/%s</file>' % (name, name))
        entries.append('    <qresource prefix="%s">\n%s\n    </qresource>' % (prefix, "\n".join(files)))
    with open(os.path.join(HERE, "panels.qrc"), "w") as f:
        f.write("<RCC>\n%s\n</RCC>\n" % "\n".join(entries))


if __name__ == "__main__":
    main()
