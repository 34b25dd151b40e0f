#include "ui/fittinglabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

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
// label's own breaks end a line.
QString printable(QString text)
{
    for (QChar &c : text) {
        if ((c.unicode() < 0x20 && c != u'\t') || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text;
}

} // namespace

// The text as drawn: one QTextLayout for all its lines. Qt's own line breaking
// cannot serve: QLabel's word wrap (like QTextOption's) breaks between two kanji,
// and QTextLine::setNumColumns() counts glyphs, not characters, so a ligature
// ("fi") or an emoji would move the break. Each line but the last ends in a
// blank; the layout's copy of the text has a line separator in place of that
// blank, so the lines break there and nowhere else.
//
// On one line, a text too wide even at the floor is drawn as its head, an
// ellipsis and its tail; positions in the label's text map to the drawn text
// and back, so that a selection across the ellipsis takes the hidden middle too.
struct FittingLabel::Layout
{
    QString text;
    QSize area;
    double pointSize = 0;
    bool fits = false;
    QTextLayout layout;
    QStringList drawn;
    // Set when the drawn line is text.left(head) + "…" + text.right(tail).
    std::optional<std::pair<int, int>> elision;

    // Lays the text out in the font, broken at blanks; whether it fits the area.
    bool build(const QString &full, const QFont &font, int maxCharacters)
    {
        // No text, no lines: the font is not measured, which would load it.
        if (full.isEmpty()) {
            drawn.clear();
            fits = lay(full, font);
            return fits;
        }
        const QFontMetricsF metrics(font);
        const int maxLines = std::max(1, static_cast<int>(area.height() / metrics.height()) + 1);
        const std::vector<Span> spans
            = breakAtBlanks(full.left(maxCharacters), metrics, area.width(), maxLines);
        const int laidOut = spans.empty() ? 0 : spans.back().first + spans.back().second;
        QString broken = printable(full.left(laidOut));
        drawn.clear();
        for (const auto &[first, length] : spans) {
            drawn.append(full.mid(first, length));
            if (first + length < laidOut)
                broken[first + length - 1] = QChar::LineSeparator;
        }
        const bool within = lay(broken, font);
        fits = within && laidOut == full.size();
        return fits;
    }

    // Lays the text out in the font on one line, which at the floor holds the
    // text's head and tail when it cannot hold it all; whether it fits the area.
    // Only what the line can show is laid out: a text longer than maxCharacters
    // cannot fit, and only its first and last maxCharacters can be on view.
    bool buildOneLine(const QString &full, const QFont &font, bool atFloor, int maxCharacters)
    {
        drawn = QStringList { full };
        elision.reset();
        fits = full.size() <= maxCharacters && lay(printable(full), font);
        if (fits || !atFloor)
            return fits;
        const QString ends = full.size() / 2 <= maxCharacters
            ? full
            : full.left(maxCharacters) + full.right(maxCharacters);
        // Qt's measure for eliding can be a fraction of a pixel below the
        // layout's: a pixel less until the text is elided.
        QString shown = ends;
        for (int width = area.width(); shown == ends && width > 0; --width)
            shown = QFontMetricsF(font).elidedText(ends, Qt::ElideMiddle, width);
        elision = elisionOf(full, shown);
        drawn = QStringList { shown };
        lay(printable(shown), font);
        return fits;
    }

    // Where a position of the label's text stands in the drawn text; one within
    // the elided middle stands before the ellipsis, or after it for an end.
    int toDrawn(int position, bool end) const
    {
        if (!elision || position <= elision->first)
            return position;
        const int tailStart = static_cast<int>(text.size()) - elision->second;
        if (position < tailStart)
            return elision->first + (end ? 1 : 0);
        return elision->first + 1 + position - tailStart;
    }

    int toText(int drawnPosition) const
    {
        if (!elision || drawnPosition <= elision->first)
            return drawnPosition;
        return static_cast<int>(text.size()) - elision->second + drawnPosition - elision->first - 1;
    }

private:
    // The lines of the layout text, one below the other; whether they fit the area.
    bool lay(const QString &layoutText, const QFont &font)
    {
        layout.setText(layoutText);
        layout.setFont(font);
        layout.setCacheEnabled(true);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        bool within = true;
        qreal y = 0;
        if (!layoutText.isEmpty()) {
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // No width: the line is left-aligned whatever its direction.
                line.setNumColumns(std::numeric_limits<int>::max());
                line.setPosition(QPointF(0, y));
                y += line.height();
                within = within && line.naturalTextWidth() <= area.width();
            }
        }
        layout.endLayout();
        return within && y <= area.height();
    }

    // Qt elides at whole characters: the drawn text is a head of the text, an
    // ellipsis and a tail of it (only an ellipsis when the area is too narrow).
    static std::pair<int, int> elisionOf(const QString &full, const QString &shown)
    {
        const QChar ellipsis(0x2026);
        for (qsizetype at = shown.indexOf(ellipsis); at >= 0;
             at = shown.indexOf(ellipsis, at + 1)) {
            const qsizetype tail = shown.size() - at - 1;
            if (full.startsWith(QStringView(shown).left(at))
                && full.endsWith(QStringView(shown).right(tail)))
                return std::pair { static_cast<int>(at), static_cast<int>(tail) };
        }
        return std::pair { 0, 0 };
    }
};

FittingLabel::FittingLabel(const QString &caption, QWidget *parent)
    : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

FittingLabel::~FittingLabel() = default;

void FittingLabel::setCoveredRows(int rows)
{
    m_coveredRows = std::max(0, rows);
    m_layout.reset();
    update();
}

void FittingLabel::setOneLine(bool oneLine)
{
    m_oneLine = oneLine;
    m_layout.reset();
    update();
}

QRect FittingLabel::textRect() const
{
    return contentsRect().adjusted(0, 0, 0, -m_coveredRows);
}

const FittingLabel::Layout &FittingLabel::layout() const
{
    const QString full = text();
    const QSize area = textRect().size();
    if (m_layout && m_layout->text == full && m_layout->area == area)
        return *m_layout;
    m_layout = std::make_unique<Layout>();
    m_layout->text = full;
    m_layout->area = area;

    const double design = font().pointSizeF();
    const double floor = std::min(design, MinimumPointSize);
    QFont fitted = font();
    // No letter is narrower than half a pixel at the floor: a longer text cannot
    // fit, and only what the rectangle can show is laid out. A text within one
    // line's bound is within the rectangle's, and the floor's line height, which
    // loads the font at the floor size, is measured only for a longer one.
    int maxCharacters = 2 * (area.width() + 1);
    if (full.size() > maxCharacters || area.height() < 0) {
        QFont floorFont = font();
        floorFont.setPointSizeF(floor);
        maxCharacters *= static_cast<int>(area.height() / QFontMetricsF(floorFont).height()) + 1;
    }
    double size = full.size() > maxCharacters ? floor : design;
    for (;;) {
        fitted.setPointSizeF(size);
        m_layout->pointSize = size;
        const bool fits = m_oneLine
            ? m_layout->buildOneLine(full, fitted, size <= floor, maxCharacters)
            : m_layout->build(full, fitted, maxCharacters);
        if (fits || size <= floor)
            break;
        size = std::max(floor, size - PointStep);
    }
    return *m_layout;
}

bool FittingLabel::textFits() const
{
    return layout().fits;
}

double FittingLabel::fittedPointSize() const
{
    return layout().pointSize;
}

QStringList FittingLabel::drawnLines() const
{
    return layout().drawn;
}

// A selection belongs to the text it was made in: a new text has none.
std::pair<int, int> FittingLabel::selectedRange() const
{
    if (m_selection.text != text())
        return { 0, 0 };
    return { m_selection.anchor, m_selection.cursor };
}

QString FittingLabel::selection() const
{
    const auto [anchor, cursor] = selectedRange();
    return text().mid(std::min(anchor, cursor), std::abs(cursor - anchor));
}

void FittingLabel::selectAll()
{
    select(0, static_cast<int>(text().size()));
}

void FittingLabel::copy() const
{
    const QString selected = selection();
    if (!selected.isEmpty())
        QGuiApplication::clipboard()->setText(selected);
}

void FittingLabel::select(int anchor, int cursor)
{
    const int count = static_cast<int>(text().size());
    m_selection = { text(), std::clamp(anchor, 0, count), std::clamp(cursor, 0, count) };
    update();
}

bool FittingLabel::selectableByMouse() const
{
    return textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
}

bool FittingLabel::selectableByKeyboard() const
{
    return textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard);
}

int FittingLabel::positionAt(const QPoint &point) const
{
    const Layout &laidOut = layout();
    const QTextLayout &lines = laidOut.layout;
    if (lines.lineCount() == 0)
        return 0;
    const QPointF local = point - textRect().topLeft();
    int line = 0;
    while (line + 1 < lines.lineCount() && lines.lineAt(line).rect().bottom() <= local.y())
        ++line;
    return laidOut.toText(lines.lineAt(line).xToCursor(local.x()));
}

bool FittingLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if ((selectableByMouse() || selectableByKeyboard())
            && (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll))) {
            key->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !textFits()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void FittingLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        m_layout.reset();
    QLabel::changeEvent(event);
}

void FittingLabel::resizeEvent(QResizeEvent *event)
{
    m_layout.reset();
    QLabel::resizeEvent(event);
}

void FittingLabel::paintEvent(QPaintEvent *)
{
    const Layout &laidOut = layout();
    const QRect area = textRect();
    QPainter painter(this);
    painter.setClipRect(area);
    painter.setPen(palette().color(foregroundRole()));
    const auto [anchor, cursor] = selectedRange();
    const int start = laidOut.toDrawn(std::min(anchor, cursor), false);
    const int end = laidOut.toDrawn(std::max(anchor, cursor), true);
    QList<QTextLayout::FormatRange> selections;
    if (end > start) {
        QTextLayout::FormatRange range;
        range.start = start;
        range.length = end - start;
        range.format.setBackground(palette().brush(QPalette::Highlight));
        range.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections.append(range);
    }
    laidOut.layout.draw(&painter, area.topLeft(), selections);
}

void FittingLabel::mousePressEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int position = positionAt(event->position().toPoint());
    const int anchor = selectedRange().first;
    select(event->modifiers().testFlag(Qt::ShiftModifier) ? anchor : position, position);
}

void FittingLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || !event->buttons().testFlag(Qt::LeftButton)) {
        event->ignore();
        return;
    }
    select(selectedRange().first, positionAt(event->position().toPoint()));
}

void FittingLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && !selection().isEmpty())
        clipboard->setText(selection(), QClipboard::Selection);
}

void FittingLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QString full = text();
    int first = positionAt(event->position().toPoint());
    int last = first;
    while (first > 0 && !isBlank(full[first - 1]))
        --first;
    while (last < full.size() && !isBlank(full[last]))
        ++last;
    select(first, last);
}

void FittingLabel::keyPressEvent(QKeyEvent *event)
{
    const bool byMouse = selectableByMouse();
    const bool byKeyboard = selectableByKeyboard();
    const int end = static_cast<int>(text().size());
    const auto [anchor, cursor] = selectedRange();
    if ((byMouse || byKeyboard) && event->matches(QKeySequence::Copy))
        copy();
    else if ((byMouse || byKeyboard) && event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (byKeyboard && event->matches(QKeySequence::SelectNextChar))
        select(anchor, cursor + 1);
    else if (byKeyboard && event->matches(QKeySequence::SelectPreviousChar))
        select(anchor, cursor - 1);
    else if (byKeyboard
        && (event->matches(QKeySequence::SelectStartOfLine)
            || event->matches(QKeySequence::SelectStartOfDocument)))
        select(anchor, 0);
    else if (byKeyboard
        && (event->matches(QKeySequence::SelectEndOfLine)
            || event->matches(QKeySequence::SelectEndOfDocument)))
        select(anchor, end);
    else if (byKeyboard && event->matches(QKeySequence::MoveToNextChar))
        select(cursor + 1, cursor + 1);
    else if (byKeyboard && event->matches(QKeySequence::MoveToPreviousChar))
        select(cursor - 1, cursor - 1);
    else
        event->ignore();
}

// The menu that a selectable text offers elsewhere on the desktop: Copy and Select All.
void FittingLabel::contextMenuEvent(QContextMenuEvent *event)
{
    if (!selectableByMouse() && !selectableByKeyboard()) {
        event->ignore();
        return;
    }
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copyAction = menu->addAction(tr("&Copy"));
    copyAction->setObjectName("edit-copy");
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setEnabled(!selection().isEmpty());
    connect(copyAction, &QAction::triggered, this, [this] { copy(); });
    menu->addSeparator();
    QAction *allAction = menu->addAction(tr("Select All"));
    allAction->setObjectName("select-all");
    allAction->setShortcut(QKeySequence::SelectAll);
    allAction->setEnabled(!text().isEmpty());
    connect(allAction, &QAction::triggered, this, [this] { selectAll(); });
    menu->popup(event->globalPos());
}

} // namespace kanji
