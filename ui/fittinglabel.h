#pragma once

#include "ui/fittedtext.h"

#include <QLabel>
#include <QList>
#include <QPointer>

#include <memory>
#include <utility>

namespace kanji {

// A plain-text label that keeps its rectangle and fits its text into it (as
// FittedText lays it out), with a tooltip that shows a text it cannot show whole.
// Its text can be selected with the mouse and, once the label has the focus, the
// keyboard, and copied whole, also across an ellipsis. To assistive technology
// it is a result (see setResultCaption()).
class FittingLabel final : public QLabel
{
    Q_OBJECT
public:
    static constexpr double MinimumPointSize = FittedText::MinimumPointSize;

    FittingLabel(const QString &caption, QWidget *parent);
    ~FittingLabel() override;

    /** Pixel rows at the foot that a neighbour covers: the text keeps out of them. */
    void setCoveredRows(int rows);
    /** One line, never wrapped, elided in the middle at the floor. Off at first. */
    void setOneLine(bool oneLine);
    /** Draws the first line on the baseline of the check box's caption. */
    void alignBaselineWith(QWidget *checkBox);
    /**
     * The labels draw their texts in one size: the largest at which each of
     * them fits, as a column of like results should look.
     */
    static void shareOnePointSize(const QList<FittingLabel *> &labels);

    /** Whether the whole text lies within the label's uncovered rectangle. */
    bool textFits() const;
    /** The point size the text is drawn in. */
    double fittedPointSize() const;
    /** The text as drawn: see FittedText::lines(). */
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
    using Column = QList<QPointer<FittingLabel>>;

    const FittedText &fitted() const;
    double ownPointSize() const;
    QRect textRect() const;
    QPointF textOrigin() const;
    std::pair<int, int> selectedRange() const;
    int positionAt(const QPoint &point) const;
    bool selectableByMouse() const;
    bool selectableByKeyboard() const;
    void select(int anchor, int cursor);
    void forgetLayout();

    struct Selection
    {
        QString text; // the text it was made in
        int anchor = 0; // where it began
        int cursor = 0; // where it ends
    };

    // Made again for a new text, size or ceiling: the text as drawn, and the text
    // fitted alone, which sets the ceiling of the rest of a column.
    mutable std::unique_ptr<FittedText> m_fitted;
    mutable std::unique_ptr<FittedText> m_alone;
    std::shared_ptr<Column> m_column;
    QPointer<QWidget> m_baselineOf;
    int m_coveredRows = 0;
    bool m_oneLine = false;
    Selection m_selection;
};

} // namespace kanji
