#pragma once

#include <QLabel>

#include <memory>
#include <utility>

namespace kanji {

// A plain-text label for what the program shows the learner: a record's fields,
// a kanji's info line, a verb form. It keeps its design rectangle and its text:
//
// - Fitting. The text is drawn in the label's own font, stepped down by
//   PointStep from its design size to MinimumPointSize until it fits the
//   rectangle, lines breaking only at blanks (U+0020 and the ideographic space
//   U+3000), never between two letters, kanji included. A text that fits at the
//   design size is drawn at the design size. A text that does not fit even at the
//   floor (a long meaning on the small info line) is drawn at the floor, its
//   overflow clipped by the rectangle, and the label's tooltip shows it whole.
// - One line (setOneLine), for a result that stands in a row one line high: the
//   text is never wrapped. Stepped down as above; one that does not fit on the
//   line even at the floor is drawn at the floor as its beginning, an ellipsis
//   and its ending ("nihongo wo…surimasu"), and its tooltip shows it whole.
// - Selection. With Qt::TextSelectableByMouse the learner selects with the
//   mouse (drag; a double click takes a word); with Qt::TextSelectableByKeyboard,
//   once the label has the focus (by a click only: it stays out of the Tab chain),
//   with Ctrl+A and Shift with the arrow, Home and End keys. Ctrl+C and the
//   context menu's "Copy" copy the selected part of the text as it is, whatever
//   the lines it is drawn on; a selection across the ellipsis takes the hidden
//   middle too.
class FittingLabel final : public QLabel
{
    Q_OBJECT
public:
    static constexpr double MinimumPointSize = 6.0;
    static constexpr double PointStep = 0.5;

    FittingLabel(const QString &caption, QWidget *parent);
    ~FittingLabel() override;

    /** Pixel rows at the foot that a neighbour covers: the text keeps out of them. */
    void setCoveredRows(int rows);
    /** One line, never wrapped: see "One line" above. Off at first. */
    void setOneLine(bool oneLine);

    /** Whether the whole text lies within the label's uncovered rectangle. */
    bool textFits() const;
    /** The point size the text is drawn in. */
    double fittedPointSize() const;
    /**
     * The text as drawn, one entry a line, each with the blanks that end it; on
     * one line, with the ellipsis when the text is elided.
     */
    QStringList drawnLines() const;

    /** The selected part of the text, and the selection as a whole. */
    QString selection() const;
    void selectAll();
    /** Puts the selected part of the text on the clipboard. */
    void copy() const;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    struct Layout;

    const Layout &layout() const;
    QRect textRect() const;
    std::pair<int, int> selectedRange() const;
    int positionAt(const QPoint &point) const;
    bool selectableByMouse() const;
    bool selectableByKeyboard() const;
    void select(int anchor, int cursor);

    struct Selection
    {
        QString text; // the text it was made in
        int anchor = 0; // where it began
        int cursor = 0; // where it ends
    };

    mutable std::unique_ptr<Layout> m_layout; // made again for a new text or size
    int m_coveredRows = 0;
    bool m_oneLine = false;
    Selection m_selection;
};

} // namespace kanji
