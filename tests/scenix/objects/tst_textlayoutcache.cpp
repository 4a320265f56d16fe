// The kept text layout draws the pixels QPainter::drawText draws, for every
// text, font, box, alignment and transform, and a change of any of them
// after a paint gives what a fresh drawText gives.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <functional>

#include "textlayoutcache.h"

namespace {
// Paints each case on two white images of the same size, one through QPainter::drawText and one
// through TextLayoutCache, and compares them pixel for pixel. A Case holds all that differs
// between paints, and the painter's other settings are fixed, so a difference can only come from
// how the text was drawn. The table test gives each row a cache of its own and paints twice
// through it; the other test leads one cache through a chain of cases, where a layout kept too
// long would show. The row names take part in the check: they tell whether a layout should be
// kept.
struct Case
{
    QString text;
    QFont font;
    QRect box;
    int flags;
    QTransform transform;
};

// The edit runs after the family and size are set, so it can replace either, as the case with
// another family does. An empty std::function tests false and is skipped.
QFont font(int px, std::function<void(QFont&)> edit = {})
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(px);
    if (edit)
        edit(f);
    return f;
}

QImage paint(const Case& c, TextLayoutCache* cache)
{
    QImage img(160, 90, QImage::Format_ARGB32_Premultiplied);
    // QImage leaves new pixels uninitialised; without the fill two equal drawings could compare as
    // different.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The box is in the painter's own coordinates, so the transform moves it too: at 0.37 the 120
    // by 40 box covers about 44 by 15 pixels.
    p.setTransform(c.transform);
    p.setPen(QColor(20, 30, 200));
    p.setFont(c.font);
    if (cache)
        cache->draw(&p, c.box, c.flags, c.text);
    else
        p.drawText(c.box, c.flags, c.text);
    return img;
}
} // namespace

// Lets a Case travel through the test table in a QVariant. The macro has to stand at global scope,
// after the type is complete.
Q_DECLARE_METATYPE(Case)

class TestTextLayoutCache : public QObject
{
    Q_OBJECT
private slots:
    void sameAsDrawText_data();
    void sameAsDrawText();
    void changeAfterPaint();
};

// Qt Test finds this by its _data suffix and runs sameAsDrawText once for each row. The column's
// name must stay that of the variable in QFETCH.
void TestTextLayoutCache::sameAsDrawText_data()
{
    QTest::addColumn<Case>("c");
    const QTransform none;
    const QTransform thumb = QTransform::fromScale(0.37, 0.37);
    const QTransform stretched = QTransform::fromScale(1.6, 0.7);
    const QRect box(10, 8, 120, 40);
    // Lower than the 15 pixel font and too short for the text; with no Qt::TextDontClip in the
    // flags, drawText cuts the text at the box.
    const QRect narrow(10, 8, 30, 12);
    QTest::newRow("plain") << Case{"Name 12", font(15), box, 0, none};
    QTest::newRow("thumbnail scale") << Case{"Name 12", font(15), box, 0, thumb};
    QTest::newRow("stretched") << Case{"Name 12", font(15), box, 0, stretched};
    QTest::newRow("narrow box clips") << Case{"Enter Text...", font(15), narrow, 0, none};
    QTest::newRow("narrow box thumbnail") << Case{"Enter Text...", font(15), narrow, 0, thumb};
    QTest::newRow("trailing spaces centred") << Case{"ab   ", font(15), box, Qt::AlignHCenter | Qt::AlignTop, none};
    QTest::newRow("leading spaces right") << Case{"  ab", font(15), box, Qt::AlignRight | Qt::AlignTop, none};
    QTest::newRow("bottom right") << Case{"Total 9", font(13), box, Qt::AlignRight | Qt::AlignBottom, none};
    QTest::newRow("centre") << Case{"Total 9", font(13), box, Qt::AlignHCenter | Qt::AlignVCenter, thumb};
    QTest::newRow("left centre") << Case{"Enter & 123456", font(15), box, Qt::AlignLeft | Qt::AlignVCenter, none};
    QTest::newRow("bold italic") << Case{"Bold", font(17, [](QFont& f) {
                                             f.setBold(true);
                                             f.setItalic(true);
                                         }),
                                         box, 0, none};
    QTest::newRow("letter spacing") << Case{"Spaced", font(15, [](QFont& f) {
                                                f.setLetterSpacing(QFont::PercentageSpacing, 130);
                                                f.setWordSpacing(3);
                                            }),
                                            box, 0, stretched};
    QTest::newRow("capitals") << Case{"small caps", font(15, [](QFont& f) {
                                          f.setCapitalization(QFont::AllUppercase);
                                      }),
                                      box, 0, none};
    QTest::newRow("Chinese") << Case{QStringLiteral("输入文字"), font(15), box, 0, none};
    QTest::newRow("Arabic") << Case{QStringLiteral("نص عربي"), font(15), box, 0, none};
    QTest::newRow("underline goes to drawText") << Case{"Under", font(15, [](QFont& f) { f.setUnderline(true); }),
                                                        box, 0, none};
    QTest::newRow("wrap goes to drawText") << Case{"a b c d e f", font(15), narrow, Qt::TextWordWrap, none};
    QTest::newRow("two lines go to drawText") << Case{"a\nb", font(15), box, 0, none};
    QTest::newRow("empty") << Case{"", font(15), box, 0, none};
    QTest::newRow("rotated") << Case{"Turned", font(15), box, 0, QTransform().rotate(20)};
}

void TestTextLayoutCache::sameAsDrawText()
{
    QFETCH(Case, c);
    TextLayoutCache cache;
    const QImage expected = paint(c, nullptr);
    QCOMPARE(paint(c, &cache), expected);
    // The second paint comes from the kept layout.
    QCOMPARE(paint(c, &cache), expected);
    // A new row that is to bypass the cache needs "to drawText" in its name. The others must end
    // with one layout after two paints, so the second paint may not add another.
    const bool kept = !c.text.isEmpty() && !QByteArray(QTest::currentDataTag()).contains("to drawText");
    QCOMPARE(cache.layouts(), kept ? 1 : 0);
}

// One cache goes through every case in turn, each change after a paint.
void TestTextLayoutCache::changeAfterPaint()
{
    const QRect box(10, 8, 120, 40);
    // Neighbours differ in what they draw, and the last case repeats the first, so returning to an
    // earlier text and font is tried too.
    QList<Case> cases = {
        {"Name 12", font(15), box, 0, {}},
        {"Name 13", font(15), box, 0, {}},
        {"Name 13", font(16), box, 0, {}},
        {"Name 13", font(16, [](QFont& f) { f.setBold(true); }), box, 0, {}},
        {"Name 13", font(16, [](QFont& f) { f.setFamily(QStringLiteral("DejaVu Serif")); }), box, 0, {}},
        {"Name 13", font(16), QRect(20, 30, 60, 20), 0, {}},
        {"Name 13", font(16), box, Qt::AlignHCenter | Qt::AlignVCenter, {}},
        {"Name 13", font(16), box, 0, QTransform::fromScale(0.3, 0.3)},
        {"Name 13", font(16, [](QFont& f) { f.setLetterSpacing(QFont::PercentageSpacing, 150); }), box, 0, {}},
        {"Name 12", font(15), box, 0, {}},
    };
    TextLayoutCache cache;
    // A null image equals no painted one, so the first case passes the check for a visible change.
    QImage previous;
    for (const Case& c : cases) {
        const QImage fresh = paint(c, nullptr);
        // Each change shows, so a kept stale layout would.
        QVERIFY2(fresh != previous, qPrintable(c.text));
        QCOMPARE(paint(c, &cache), fresh);
        previous = fresh;
    }
    // The device's resolution is part of the font's sizes: the same font
    // first on a screen image, then on a 300 dpi one.
    const QString text = QStringLiteral("Name 12");
    QFont pt(QStringLiteral("Arial"));
    // Points, unlike the pixel sizes above, depend on the device: 9 pt at 300 dpi is 9 / 72 * 300
    // = 37.5 pixels.
    pt.setPointSizeF(9);
    auto draw = [&](QImage& img, bool kept) {
        img.fill(Qt::white);
        QPainter p(&img);
        p.setFont(pt);
        p.setPen(Qt::black);
        if (kept)
            cache.draw(&p, box, 0, text);
        else
            p.drawText(box, 0, text);
    };
    QImage screen(160, 90, QImage::Format_ARGB32_Premultiplied);
    // Fills the cache with this font at the screen's resolution, so the later paint on the finer
    // image meets a layout of the wrong size.
    draw(screen, true);
    QImage hi(160, 90, QImage::Format_ARGB32_Premultiplied);
    hi.setDotsPerMeterX(11811);
    hi.setDotsPerMeterY(11811);
    // Copied after the resolution is set, so both images share it; the pixels part when one of
    // them is painted.
    QImage expected = hi;
    draw(hi, true);
    draw(expected, false);
    // Shows that the resolution does change the drawing; otherwise a stale layout could pass the
    // comparison below.
    QVERIFY(hi != screen);
    QCOMPARE(hi, expected);
}

QTEST_MAIN(TestTextLayoutCache)
#include "tst_textlayoutcache.moc"
