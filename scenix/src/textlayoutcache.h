// A text's laid-out line, kept between paints.
#pragma once

#include <QFont>
#include <QString>
#include <memory>

class QPainter;
class QRect;
class QTextLayout;

// Draws as QPainter::drawText(rect, flags, text) does, with the shaping and
// line breaking of the last paint kept while the text, the painter's font,
// the device's resolution and the direction stay the same. Texts the kept
// form does not cover (several lines, wrapping, tabs, decorations, a painter
// set right to left) go to drawText itself.
class TextLayoutCache
{
public:
    TextLayoutCache();
    ~TextLayoutCache();
    TextLayoutCache(const TextLayoutCache&) = delete;
    TextLayoutCache& operator=(const TextLayoutCache&) = delete;

    void draw(QPainter* painter, const QRect& rect, int flags, const QString& text);
    // How many times the line was laid out (for tests).
    int layouts() const { return m_layouts; }

private:
    static bool keepable(const QPainter* painter, int flags, const QString& text);

    std::unique_ptr<QTextLayout> m_layout;
    QString m_text;
    QFont m_font;
    int m_dpi = 0;
    Qt::LayoutDirection m_direction = Qt::LeftToRight;
    double m_width = 0;
    double m_height = 0;
    int m_layouts = 0;
};
