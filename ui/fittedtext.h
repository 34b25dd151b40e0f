#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <limits>
#include <optional>
#include <utility>

namespace kanji {

// A plain text laid out to fit a rectangle, in the largest size at which it fits:
// from its font's size (or a smaller ceiling) down by PointStep to
// MinimumPointSize. Lines break only at blanks (U+0020 and the ideographic space
// U+3000), never between two letters, kanji included. A text that does not fit
// even at the floor is laid out at the floor: on many lines, what does not fit
// is left for the rectangle to clip; on one line, it is shown as its beginning,
// an ellipsis and its ending.
class FittedText
{
public:
    static constexpr double MinimumPointSize = 7.0;
    static constexpr double PointStep = 0.5;
    static constexpr double NoCeiling = std::numeric_limits<double>::max();

    enum class Lines { Many, One };

    FittedText(const QString &text, const QFont &font, const QSize &area, Lines lines,
        double ceiling = NoCeiling);
    FittedText(const FittedText &) = delete;
    FittedText &operator=(const FittedText &) = delete;
    ~FittedText();

    const QString &text() const { return m_text; }
    QSize area() const { return m_area; }
    double ceiling() const { return m_ceiling; }
    /** The point size the text is laid out in. */
    double pointSize() const { return m_pointSize; }
    /** Whether the whole text lies within the area. */
    bool fits() const { return m_fits; }
    /**
     * The text as drawn, one entry a line, each with the blanks that end it; on
     * one line, with the ellipsis when the text is elided.
     */
    const QStringList &lines() const { return m_drawn; }
    /** The laid-out lines, the first at the top left of the area. */
    const QTextLayout &layout() const { return m_layout; }

    /**
     * Where a position of the text stands in the drawn text; one within an
     * elided middle stands before the ellipsis, or after it for an end.
     */
    int toDrawn(int position, bool end) const;
    /** Where a position of the drawn text stands in the text. */
    int toText(int drawnPosition) const;

private:
    bool build(const QFont &font, int maxCharacters);
    bool buildOneLine(const QFont &font, bool atFloor, int maxCharacters);
    bool lay(const QString &layoutText, const QFont &font);

    QString m_text;
    QSize m_area;
    double m_ceiling;
    double m_pointSize = 0;
    bool m_fits = false;
    QTextLayout m_layout;
    QStringList m_drawn;
    // Set when the drawn line is text.left(head) + "…" + text.right(tail).
    std::optional<std::pair<int, int>> m_elision;
};

} // namespace kanji
