#!/usr/bin/env python3
"""Writes the template delivery the program takes in at its first start:

  <out>/Templates/System template/Standard cards/*.plx   ready card designs
  <out>/Templates/User template/My cards/                 the operator's folder
  <out>/Templates/Sample clients.csv                      the client table the badge is bound to
  <out>/languageSetup.txt                                 names the English template folders

usage: make_delivery.py <out dir>"""
import base64
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from art_png import png, rgb  # noqa: E402

FONT = "思源黑体 CN Normal"
TABLE = "Sample clients"
LONG, SHORT = 85.6, 53.98


def b64png(width, height, pixel):
    return base64.b64encode(png(width, height, pixel)).decode("ascii")


def portrait_art(seed, width=60, height=80):
    """A head-and-shoulders silhouette on a tinted ground."""
    ground = rgb(["#d6e6f2", "#e8e0f0", "#e0f0e0", "#f4e6d4", "#eeeeee"][seed % 5])
    figure = rgb(["#5b7a99", "#7a5b99", "#5b997a", "#99805b", "#b4b4b4"][seed % 5])
    sx, sy = width / 60.0, height / 80.0

    def pixel(x, y):
        x, y = x / sx, y / sy
        head = (x - 30) ** 2 + (y - 30) ** 2 <= 14 ** 2
        body = y >= 50 and (x - 30) ** 2 / 26.0 ** 2 + (y - 80) ** 2 / 30.0 ** 2 <= 1
        return figure if head or body else ground
    return b64png(width, height, pixel)


def thumbnail(landscape, blocks):
    """The tile picture of a card: white with a grey edge and blocks where its
    objects are, three pixels a millimetre."""
    w, h = (86, 54) if landscape else (54, 86)
    scale = 3

    def pixel(x, y):
        if x in (0, w * scale - 1) or y in (0, h * scale - 1):
            return rgb("#c8c8c8")
        for (bx, by, bw, bh, colour) in blocks:
            if bx * scale <= x < (bx + bw) * scale and by * scale <= y < (by + bh) * scale:
                return rgb(colour)
        return rgb("#ffffff")
    return b64png(w * scale, h * scale, pixel)


COMMON = """            <isProtected>false</isProtected>
            <x1>{x}</x1>
            <y1>{y}</y1>
            <width>{w}</width>
            <height>{h}</height>
            <phyBoundingRectWidth>{w}</phyBoundingRectWidth>
            <phyBoundingRectHeight>{h}</phyBoundingRectHeight>
            <iniAngle>0</iniAngle>
            <zValue>{z}</zValue>
            <alignment>{align}</alignment>
            <isPrintable>true</isPrintable>
            <opacity>255</opacity>
            <outlineStyle>{outline}</outlineStyle>
            <outlineWidth>0.25</outlineWidth>
            <outlineColor>{outlineColor}</outlineColor>
            <fillStyle>{fill}</fillStyle>
            <fillColor>{fillColor}</fillColor>
            <gradientFromColor>#ffffff</gradientFromColor>
            <gradientToColor>#000000</gradientToColor>
            <previousGradientStyle>15</previousGradientStyle>
            <isLinearStyle>false</isLinearStyle>
            <gradientX1>0</gradientX1>
            <gradientY1>1</gradientY1>
            <gradientX2>0.5</gradientX2>
            <gradientY2>0.5</gradientY2>
            <gradientRadiusAngle>0</gradientRadiusAngle>
            <clipShape>1</clipShape>
            <numOfEdge>3</numOfEdge>
            <startAngle>0</startAngle>
            <xRadius>3</xRadius>
            <yRadius>3</yRadius>
"""


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def common(x, y, w, h, z, align=4, outline=0, outlineColor="#000000", fill=0, fillColor="#000000"):
    return COMMON.format(x=x, y=y, w=w, h=h, z=z, align=align, outline=outline, outlineColor=outlineColor,
                         fill=fill, fillColor=fillColor)


def rect(n, x, y, w, h, colour, z=0):
    return ('        <item shapeType="2">\n            <id>Rect_%d</id>\n' % n
            + common(x, y, w, h, z, outline=0, fill=1, fillColor=colour) + "        </item>\n")


def text(n, x, y, w, h, content, size, column="", bold=False, colour="#000000", z=1):
    source = 3 if column else 2
    return ('        <item shapeType="5">\n            <id>SimpleText_%d</id>\n' % n + common(x, y, w, h, z, align=129)
            + """            <sourceType>{source}</sourceType>
            <contentText>{content}</contentText>
            <fontFamily>{font}</fontFamily>
            <fontPtSz>{size}</fontPtSz>
            <fontColor>{colour}</fontColor>
            <isAutoSize>false</isAutoSize>
            <isBold>{bold}</isBold>
            <isItalic>false</isItalic>
            <isUnderline>false</isUnderline>
            <isOverline>false</isOverline>
            <isStrikeOut>false</isStrikeOut>
            <isWordwrap>false</isWordwrap>
            <captitalizationStyle>0</captitalizationStyle>
            <fontSpacingType>0</fontSpacingType>
            <fontSpacing>100</fontSpacing>
            <fontWordSpacing>0</fontWordSpacing>
            <fontStretch>100</fontStretch>
            <fontScaleX>1</fontScaleX>
            <fontScaleY>1</fontScaleY>
            <fontOutputType>0</fontOutputType>
            <paragraphStyle>0</paragraphStyle>
            <tableDB>{table}</tableDB>
            <columnDB>{column}</columnDB>
            <datetimeFormat>dd-MM-yyyy(hh:mm:ss)</datetimeFormat>
            <countNum>1</countNum>
            <countMinValue>1</countMinValue>
            <countMaxValue>999999</countMaxValue>
            <countIncrement>1</countIncrement>
            <isPaddingWithZero>true</isPaddingWithZero>
            <countNumOfDigit>6</countNumOfDigit>
        </item>
""".format(source=source, content=esc(content), font=FONT, size=size, colour=colour,
           bold="true" if bold else "false", table=TABLE if column else "", column=column))


def barcode(n, x, y, w, h, content, column="", z=1):
    source = 3 if column else 2
    return ('        <item shapeType="9">\n            <id>Barcode1D_%d</id>\n' % n
            + common(x, y, w, h, z, fill=1, fillColor="#ffffff")
            + """            <sourceType>{source}</sourceType>
            <contentText>{content}</contentText>
            <hasComponent>false</hasComponent>
            <componentContentText></componentContentText>
            <isAutoSz>0</isAutoSz>
            <countNum>1</countNum>
            <countMinValue>1</countMinValue>
            <countMaxValue>999999</countMaxValue>
            <countIncrement>1</countIncrement>
            <datetimeFormat></datetimeFormat>
            <tableDB>{table}</tableDB>
            <columnDB>{column}</columnDB>
            <isGradient>false</isGradient>
            <barcode_previousGradientType>15</barcode_previousGradientType>
            <barcode_gradientLinearType>false</barcode_gradientLinearType>
            <barcode_gradientFromColor>#ffffff</barcode_gradientFromColor>
            <barcode_gradientToColor>#000000</barcode_gradientToColor>
            <barcode_gradientX1>0</barcode_gradientX1>
            <barcode_gradientY1>0</barcode_gradientY1>
            <barcode_gradientX2>0</barcode_gradientX2>
            <barcode_gradientY2>0</barcode_gradientY2>
            <barcode_gradientRadiusAngle>0</barcode_gradientRadiusAngle>
            <symbology>20</symbology>
            <fontFamily>{font}</fontFamily>
            <readableTextPtSz>7</readableTextPtSz>
            <inputMode>0</inputMode>
            <modSzX>0.33</modSzX>
            <modSzY>0.33</modSzY>
            <primaryData></primaryData>
            <dataToEnc>{content}</dataToEnc>
            <fgColor>#000000</fgColor>
            <bgColor>#ffffff</bgColor>
            <hasReadableTxt>true</hasReadableTxt>
            <textOffset>0</textOffset>
            <EANOption>3</EANOption>
            <guardBarSz>0</guardBarSz>
            <hasQuietIndicator>false</hasQuietIndicator>
            <rowHeightRatio>3</rowHeightRatio>
            <column_PDF417>0</column_PDF417>
            <errCorrect_PDF417>0</errCorrect_PDF417>
            <version_MicroQr>0</version_MicroQr>
            <errCorrect_MicroQr>0</errCorrect_MicroQr>
            <version_QR>0</version_QR>
            <errCorrect_QR>1</errCorrect_QR>
            <errCorrect_Aztec>0</errCorrect_Aztec>
            <dataLayer_Aztec>0</dataLayer_Aztec>
            <symboSz_Datamatrix>0</symboSz_Datamatrix>
            <squareRectOpt_Datamatrix>0</squareRectOpt_Datamatrix>
            <hasC2OfCheckDigit>false</hasC2OfCheckDigit>
            <componentType>0</componentType>
            <compHeightRatio>3</compHeightRatio>
            <compSeperatorRatio>1</compSeperatorRatio>
            <rssExp14StackColumn>0</rssExp14StackColumn>
            <code396CheckDigtiOpt>0</code396CheckDigtiOpt>
            <msiPlsyCheckDigitOpt>0</msiPlsyCheckDigitOpt>
        </item>
""".format(source=source, content=esc(content), table=TABLE if column else "", column=column, font=FONT))


def photo(n, x, y, w, h, column, z=1):
    art = portrait_art(4, 45, 60)  # the grey stand-in until a record fills it
    return ('        <item shapeType="14">\n            <id>DatabaseImage_%d</id>\n' % n
            + common(x, y, w, h, z, outline=1, outlineColor="#9aa5b1")
            + """            <sourceType>4</sourceType>
            <img>{art}</img>
            <imgDispaly>{art}</imgDispaly>
            <isKeepAspectRatio>true</isKeepAspectRatio>
            <isFlippedVer>false</isFlippedVer>
            <isFlippedHor>false</isFlippedHor>
            <isGrayScaled>false</isGrayScaled>
            <isFromDB>false</isFromDB>
            <tableDB>{table}</tableDB>
            <columnDB>{column}</columnDB>
            <gradientType>3</gradientType>
            <gradientStartColor>#ffffff</gradientStartColor>
            <gradientEndColor>#000000</gradientEndColor>
            <linearStartX>0</linearStartX>
            <linearStartY>0</linearStartY>
            <linearEndX>1</linearEndX>
            <linearEndY>1</linearEndY>
            <radialCenterX>0.5</radialCenterX>
            <radialCenterY>0.5</radialCenterY>
            <radialFocalX>0.5</radialFocalX>
            <radialFocalY>0.5</radialFocalY>
            <radialCenterRadius>0.5</radialCenterRadius>
            <radialFocalRadius>0.2</radialFocalRadius>
            <conicalCenterX>0.5</conicalCenterX>
            <conicalCenterY>0.5</conicalCenterY>
            <conicalAngle>90</conicalAngle>
            <ruleFolderPath></ruleFolderPath>
            <ruleNumDigits>6</ruleNumDigits>
        </item>
""".format(art=art, table=TABLE, column=column))


def surface(surface_id, items, selected):
    body = "".join(items)
    head = ('    <surface itemCount="%d" layerId="-1" surfaceId="%s" nFolder="true" isColorMode="true" '
            'bgColor="#ffffffff" isPrintBackground="true" isSelected="%s" isVisible="true"'
            % (len(items), surface_id, "true" if selected else "false"))
    return head + (">\n" + body + "    </surface>\n" if items else "/>\n")


def document(landscape, front, back, bound, thumbs):
    if bound:
        database = """    <DatabaseInfo>
        <DB_Type>SQLite3</DB_Type>
        <DB_Name>Local Database</DB_Name>
        <DB_Driver></DB_Driver>
        <loginAuthOption>true</loginAuthOption>
        <usr></usr>
        <passwd></passwd>
        <server>127.0.0.1</server>
        <port>-1</port>
        <DB_Codec></DB_Codec>
        <DB_Seperator></DB_Seperator>
        <isLocalDB>true</isLocalDB>
    </DatabaseInfo>
"""
    else:
        database = ""
    return ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            '<PlaquetteDoc version="5 Plaquette" width="%s" height="%s" isLandscape="%s">\n'
            % (LONG, SHORT, "true" if landscape else "false")
            + "    <screenShot>\n        <frontScreenShot>%s</frontScreenShot>\n"
              "        <backScreenShot>%s</backScreenShot>\n    </screenShot>\n" % thumbs
            + database + surface("front", front, True) + surface("back", back, False)
            + "</PlaquetteDoc>\n")


def designs():
    blank_l = thumbnail(True, [])
    blank_p = thumbnail(False, [])
    yield "CR80 landscape", document(True, [], [], False, (blank_l, blank_l))
    yield "CR80 portrait", document(False, [], [], False, (blank_p, blank_p))
    # Portrait badge: x runs across the short side.
    badge_front = [
        rect(0, 0, 0, SHORT, 14, "#13b585", z=0),
        text(0, 4, 4, 46, 6, "Plaquette", 12, bold=True, colour="#ffffff"),
        photo(0, 14, 18, 26, 32, "Photo"),
        text(1, 4, 53, 46, 6, "Full name", 11, column="Name", bold=True),
        text(2, 4, 60, 46, 5, "EMP-0000", 9, column="Number"),
        barcode(0, 7, 67, 40, 14, "EMP-0000", column="Number"),
    ]
    badge_back = [text(3, 4, 70, 46, 10, "If found, please return to the front desk.", 7)]
    yield "Employee badge", document(False, badge_front, badge_back, True, (
        thumbnail(False, [(0, 0, 54, 14, "#13b585"), (14, 18, 26, 32, "#9aa5b1"), (4, 53, 46, 12, "#3c3c3c"),
                          (7, 67, 40, 14, "#000000")]), blank_p))
    member_front = [
        rect(0, 0, 0, 24, SHORT, "#2d6cdf", z=0),
        text(0, 28, 6, 54, 7, "Member card", 12, bold=True),
        text(1, 28, 18, 54, 6, "Full name", 11, column="Name"),
        text(2, 28, 26, 54, 5, "EMP-0000", 9, column="Number"),
        barcode(0, 28, 34, 50, 15, "EMP-0000", column="Number"),
    ]
    yield "Member card", document(True, member_front, [], True, (
        thumbnail(True, [(0, 0, 24, 54, "#2d6cdf"), (28, 6, 54, 25, "#3c3c3c"), (28, 34, 50, 15, "#000000")]),
        blank_l))


def clients_csv():
    rows = [("Anna Schmidt", "EMP-0001", "Sales"), ("Jean Dupont", "EMP-0002", "Logistics"),
            ("María García", "EMP-0003", "Reception"), ("Wang Fang", "EMP-0004", "Finance")]
    lines = ["Name,Number,Department,Photo", "text,text,text,picture"]
    for i, (name, number, department) in enumerate(rows):
        lines.append('"%s","%s","%s","%s"' % (name, number, department, portrait_art(i)))
    return "\n".join(lines) + "\n"


def main():
    out = sys.argv[1]
    system = os.path.join(out, "Templates", "System template", "Standard cards")
    user = os.path.join(out, "Templates", "User template", "My cards")
    os.makedirs(system, exist_ok=True)
    os.makedirs(user, exist_ok=True)
    for name, content in designs():
        with open(os.path.join(system, name + ".plx"), "w", encoding="utf-8", newline="\n") as f:
            f.write(content)
    with open(os.path.join(out, "Templates", TABLE + ".csv"), "w", encoding="utf-8", newline="\n") as f:
        f.write(clients_csv())
    with open(os.path.join(out, "languageSetup.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("en\n")


if __name__ == "__main__":
    main()
