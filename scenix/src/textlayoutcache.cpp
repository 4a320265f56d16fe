/*
 * Draws one line of text and holds on to its laid-out form, so that repeated paints skip the
 * shaping. draw() first asks keepable() whether the text and painter suit the kept form, and
 * otherwise hands over to drawText. It then rebuilds the layout only if something the layout
 * depends on has changed. The alignment is worked out on each draw, since the rectangle and flags
 * are not part of what is kept.
 */
#include "textlayoutcache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

namespace {
constexpr int kAlignments =
    Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignTop | Qt::AlignBottom | Qt::AlignVCenter;
// The line width drawText gives a line that does not wrap.
constexpr qreal kUnwrappedWidth = 0x01000000;
} // namespace

TextLayoutCache::TextLayoutCache() = default;
TextLayoutCache::~TextLayoutCache() = default;

bool TextLayoutCache::keepable(const QPainter* painter, int flags, const QString& text)
{
    // A flag beyond plain alignment, such as Qt::TextWordWrap, rules the kept form out.
    if ((flags & ~kAlignments) != 0 || painter->layoutDirection() == Qt::RightToLeft)
        return false;
    const QFont& f = painter->font();
    if (f.underline() || f.overline() || f.strikeOut())
        return false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n' || u == '\r' || u == '\t' || u == 0x9c || u == QChar::LineSeparator
            || u == QChar::ParagraphSeparator)
            return false;
    }
    return true;
}

void TextLayoutCache::draw(QPainter* painter, const QRect& rect, int flags, const QString& text)
{
    if (!keepable(painter, flags, text)) {
        painter->drawText(rect, flags, text);
        return;
    }
    // Nothing would show, and the resolution below needs a device. The kept layout stays as it
    // was.
    if (text.isEmpty() || painter->pen().style() == Qt::NoPen || !painter->device())
        return;
    const QFont& font = painter->font();
    const int dpi = painter->device()->logicalDpiY();
    const Qt::LayoutDirection direction = painter->layoutDirection();
    // The pen's colour is not compared, because it is applied when the line is drawn, not when it
    // is laid out.
    if (!m_layout || m_text != text || m_dpi != dpi || m_direction != direction || !(m_font == font)) {
        // The same layout drawText makes: one unwrapped line from the
        // painter's font (already set for the device), trailing spaces kept.
        auto layout = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignLeft);
        option.setFlags(option.flags() | QTextOption::IncludeTrailingSpaces);
        layout->setTextOption(option);
        // Keeps the shaped glyphs after endLayout(); without it a later draw would have to shape
        // the text again.
        layout->setCacheEnabled(true);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        double width = 0, height = 0;
        if (line.isValid()) {
            line.setLineWidth(kUnwrappedWidth);
            line.setPosition(QPointF(0, 0));
            height = line.ascent() + line.descent();
            width = line.naturalTextWidth();
        }
        layout->endLayout();
        m_layout = std::move(layout);
        m_text = text;
        m_font = font;
        m_dpi = dpi;
        m_direction = direction;
        m_width = width;
        m_height = height;
        ++m_layouts;
    }
    if (m_layout->lineCount() == 0)
        return;
    const QRectF r(rect);
    qreal yoff = 0, xoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = r.height() - m_height;
    else if (flags & Qt::AlignVCenter)
        yoff = (r.height() - m_height) / 2;
    if (flags & Qt::AlignRight)
        xoff = r.width() - m_width;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - m_width) / 2;
    const QRectF bounds(r.x() + xoff, r.y() + yoff, m_width, m_height);
    // Text larger than its box sticks out: centred in a width of 40, a text 50 wide starts at -5
    // and is cut to the box.
    const bool clip = !r.contains(bounds);
    if (clip) {
        painter->save();
        painter->setClipRect(r, Qt::IntersectClip);
    }
    const QTextLine line = m_layout->lineAt(0);
    const qreal advance = line.horizontalAdvance();
    // The clip test used the natural width, but the drawing uses the line's advance, so the offset
    // is computed again: an advance of 30 in a width of 100 gives 70 for right and 35 for centre.
    xoff = 0;
    if (flags & Qt::AlignRight)
        xoff = r.width() - advance;
    else if (flags & Qt::AlignHCenter)
        xoff = (r.width() - advance) / 2;
    line.draw(painter, QPointF(r.x() + xoff, r.y() + yoff));
    if (clip)
        painter->restore();
}
