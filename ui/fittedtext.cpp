#include "ui/fittedtext.h"

#include <QFontMetricsF>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace kanji {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == QChar(0x3000);
}

using Span = std::pair<int, int>; // first character, character count

// Greedy lines within the width, each ending after a blank or at the end of the
// text; a line's trailing blanks do not count to its width. A word wider than
// the width takes a line of its own. Stops after maxLines lines.
std::vector<Span> breakAtBlanks(
    const QString &text, const QFontMetricsF &metrics, qreal width, int maxLines)
{
    std::vector<Span> lines;
    const int count = static_cast<int>(text.size());
    int start = 0;
    while (start < count && static_cast<int>(lines.size()) < maxLines) {
        int end = -1;
        int position = start;
        while (position < count) {
            int wordEnd = position;
            while (wordEnd < count && isBlank(text[wordEnd]))
                ++wordEnd;
            while (wordEnd < count && !isBlank(text[wordEnd]))
                ++wordEnd;
            int next = wordEnd;
            while (next < count && isBlank(text[next]))
                ++next;
            if (end >= 0 && metrics.horizontalAdvance(text.mid(start, wordEnd - start)) > width)
                break;
            end = next;
            position = next;
        }
        lines.emplace_back(start, end - start);
        start = end;
    }
    return lines;
}

// What the layout draws for the text: control characters and Qt's own line and
// paragraph separators as blanks, as QLineEdit shows them, so that only the
// breaks made here end a line.
QString printable(QString text)
{
    for (QChar &c : text) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

// Qt elides at whole characters: the drawn text is a head of the text, an
// ellipsis and a tail of it (only an ellipsis when the area is too narrow).
std::pair<int, int> elisionOf(const QString &full, const QString &shown)
{
    const QChar ellipsis(0x2026);
    for (qsizetype at = shown.indexOf(ellipsis); at >= 0; at = shown.indexOf(ellipsis, at + 1)) {
        const qsizetype tail = shown.size() - at - 1;
        if (full.startsWith(QStringView(shown).left(at))
            && full.endsWith(QStringView(shown).right(tail)))
            return std::pair { static_cast<int>(at), static_cast<int>(tail) };
    }
    return std::pair { 0, 0 };
}

QFont inSize(QFont font, double pointSize)
{
    font.setPointSizeF(pointSize);
    return font;
}

} // namespace

// Qt's own line breaking cannot serve: QLabel's word wrap (like QTextOption's)
// breaks between two kanji, and QTextLine::setNumColumns() counts glyphs, not
// characters, so a ligature ("fi") or an emoji would move the break. Each line
// but the last ends in a blank; the layout's copy of the text has a line
// separator in place of that blank, so the lines break there and nowhere else.
FittedText::FittedText(
    const QString &text, const QFont &font, const QSize &area, Lines lines, double ceiling)
    : m_text(text)
    , m_area(area)
    , m_ceiling(ceiling)
{
    const double design = std::min(font.pointSizeF(), ceiling);
    const double floor = std::min(design, MinimumPointSize);
    // No letter is narrower than half a pixel at the floor: a longer text cannot
    // fit, and only what the rectangle can show is laid out. A text within one
    // line's bound is within the rectangle's, and the floor's line height, which
    // loads the font at the floor size, is measured only for a longer one.
    int maxCharacters = 2 * (area.width() + 1);
    if (text.size() > maxCharacters || area.height() < 0)
        maxCharacters
            *= static_cast<int>(area.height() / QFontMetricsF(inSize(font, floor)).height()) + 1;
    double size = text.size() > maxCharacters ? floor : design;
    for (;;) {
        m_pointSize = size;
        const QFont fitted = inSize(font, size);
        m_fits = lines == Lines::One ? buildOneLine(fitted, size <= floor, maxCharacters)
                                     : build(fitted, maxCharacters);
        if (m_fits || size <= floor)
            break;
        size = std::max(floor, size - PointStep);
    }
}

FittedText::~FittedText() = default;

// Lays the text out in the font, broken at blanks; whether it fits the area.
bool FittedText::build(const QFont &font, int maxCharacters)
{
    // No text, no lines: the font is not measured, which would load it.
    if (m_text.isEmpty()) {
        m_drawn.clear();
        return lay(m_text, font);
    }
    const QFontMetricsF metrics(font);
    const int maxLines = std::max(1, static_cast<int>(m_area.height() / metrics.height()) + 1);
    const std::vector<Span> spans
        = breakAtBlanks(m_text.left(maxCharacters), metrics, m_area.width(), maxLines);
    const int laidOut = spans.empty() ? 0 : spans.back().first + spans.back().second;
    QString broken = printable(m_text.left(laidOut));
    m_drawn.clear();
    for (const auto &[first, length] : spans) {
        m_drawn.append(m_text.mid(first, length));
        if (first + length < laidOut)
            broken[first + length - 1] = QChar::LineSeparator;
    }
    const bool within = lay(broken, font);
    return within && laidOut == m_text.size();
}

// Lays the text out in the font on one line, which at the floor holds the
// text's head and tail when it cannot hold it all; whether it fits the area.
// Only what the line can show is laid out: a text longer than maxCharacters
// cannot fit, and only its first and last maxCharacters can be on view.
bool FittedText::buildOneLine(const QFont &font, bool atFloor, int maxCharacters)
{
    m_drawn = QStringList { m_text };
    m_elision.reset();
    const bool fits = m_text.size() <= maxCharacters && lay(printable(m_text), font);
    if (fits || !atFloor)
        return fits;
    const QString ends = m_text.size() / 2 <= maxCharacters
        ? m_text
        : m_text.left(maxCharacters) + m_text.right(maxCharacters);
    // Qt's measure for eliding can be a fraction of a pixel below the layout's:
    // a pixel less until the text is elided.
    QString shown = ends;
    for (int width = m_area.width(); shown == ends && width > 0; --width)
        shown = QFontMetricsF(font).elidedText(ends, Qt::ElideMiddle, width);
    m_elision = elisionOf(m_text, shown);
    m_drawn = QStringList { shown };
    lay(printable(shown), font);
    return false;
}

// The lines of the layout text, one below the other; whether they fit the area.
bool FittedText::lay(const QString &layoutText, const QFont &font)
{
    m_layout.setText(layoutText);
    m_layout.setFont(font);
    m_layout.setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    bool within = true;
    qreal y = 0;
    if (!layoutText.isEmpty()) {
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            // No width: the line is left-aligned whatever its direction.
            line.setNumColumns(std::numeric_limits<int>::max());
            line.setPosition(QPointF(0, y));
            y += line.height();
            within = within && line.naturalTextWidth() <= m_area.width();
        }
    }
    m_layout.endLayout();
    return within && y <= m_area.height();
}

int FittedText::toDrawn(int position, bool end) const
{
    if (!m_elision || position <= m_elision->first)
        return position;
    const int tailStart = static_cast<int>(m_text.size()) - m_elision->second;
    if (position < tailStart)
        return m_elision->first + (end ? 1 : 0);
    return m_elision->first + 1 + position - tailStart;
}

int FittedText::toText(int drawnPosition) const
{
    if (!m_elision || drawnPosition <= m_elision->first)
        return drawnPosition;
    return static_cast<int>(m_text.size()) - m_elision->second + drawnPosition - m_elision->first
        - 1;
}

} // namespace kanji
