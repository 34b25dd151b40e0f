#include "fittinglabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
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

} // namespace

// One QTextLayout a line: a layout of its own breaks a line only where told.
struct FittingLabel::Layout
{
    struct Line
    {
        int first = 0; // in the label's text
        std::unique_ptr<QTextLayout> layout;
    };

    QString text;
    QSize area;
    double pointSize = 0;
    bool fits = false;
    std::vector<Line> lines;
    QStringList drawn;

    // Lays the text out in the font; whether it fits the area.
    bool build(const QString &full, const QFont &font, int maxCharacters)
    {
        const QFontMetricsF metrics(font);
        const int maxLines = std::max(1, static_cast<int>(area.height() / metrics.height()) + 1);
        const QString shown = full.left(maxCharacters);
        const std::vector<Span> spans = breakAtBlanks(shown, metrics, area.width(), maxLines);
        const int laidOut = spans.empty() ? 0 : spans.back().first + spans.back().second;
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        lines.clear();
        drawn.clear();
        fits = laidOut == full.size();
        qreal y = 0;
        for (const auto &[first, length] : spans) {
            auto layout = std::make_unique<QTextLayout>(full.mid(first, length), font);
            layout->setTextOption(option);
            layout->setCacheEnabled(true);
            layout->beginLayout();
            QTextLine line = layout->createLine();
            line.setPosition(QPointF(0, y));
            layout->endLayout();
            y += line.height();
            fits = fits && line.naturalTextWidth() <= area.width();
            drawn.append(layout->text());
            lines.push_back({ first, std::move(layout) });
        }
        fits = fits && y <= area.height();
        return fits;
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
    if (!m_layout || m_layout->text != full) {
        m_anchor = 0;
        m_cursor = 0;
    }
    m_layout = std::make_unique<Layout>();
    m_layout->text = full;
    m_layout->area = area;

    const double design = font().pointSizeF();
    const double floor = std::min(design, MinimumPointSize);
    QFont fitted = font();
    // No letter is narrower than half a pixel at the floor: a longer text cannot
    // fit, and only what the rectangle can show is laid out.
    const qreal floorLine = QFontMetricsF([&] {
        QFont f = font();
        f.setPointSizeF(floor);
        return f;
    }())
                                .height();
    const int maxCharacters
        = 2 * (area.width() + 1) * (static_cast<int>(area.height() / floorLine) + 1);
    double size = full.size() > maxCharacters ? floor : design;
    for (;;) {
        fitted.setPointSizeF(size);
        m_layout->pointSize = size;
        if (m_layout->build(full, fitted, maxCharacters) || size <= floor)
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

QString FittingLabel::selection() const
{
    layout();
    const int first = std::min(m_anchor, m_cursor);
    return text().mid(first, std::abs(m_cursor - m_anchor));
}

void FittingLabel::selectAll()
{
    layout();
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
    m_anchor = std::clamp(anchor, 0, count);
    m_cursor = std::clamp(cursor, 0, count);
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
    const QPointF local = point - textRect().topLeft();
    for (size_t i = 0; i < laidOut.lines.size(); ++i) {
        const Layout::Line &line = laidOut.lines[i];
        const QTextLine drawn = line.layout->lineAt(0);
        if (local.y() < drawn.y() + drawn.height() || i + 1 == laidOut.lines.size())
            return line.first + drawn.xToCursor(local.x());
    }
    return 0;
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
    const int first = std::min(m_anchor, m_cursor);
    const int last = std::max(m_anchor, m_cursor);
    for (const Layout::Line &line : laidOut.lines) {
        QList<QTextLayout::FormatRange> selections;
        const int start = std::max(first, line.first) - line.first;
        const int end = std::min(last, line.first + static_cast<int>(line.layout->text().size()))
            - line.first;
        if (end > start) {
            QTextLayout::FormatRange range;
            range.start = start;
            range.length = end - start;
            range.format.setBackground(palette().brush(QPalette::Highlight));
            range.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.append(range);
        }
        line.layout->draw(&painter, area.topLeft(), selections);
    }
}

void FittingLabel::mousePressEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const int position = positionAt(event->position().toPoint());
    select(event->modifiers().testFlag(Qt::ShiftModifier) ? m_anchor : position, position);
}

void FittingLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || !event->buttons().testFlag(Qt::LeftButton)) {
        event->ignore();
        return;
    }
    select(m_anchor, positionAt(event->position().toPoint()));
}

void FittingLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (!selectableByMouse() || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && m_anchor != m_cursor)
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
    if ((byMouse || byKeyboard) && event->matches(QKeySequence::Copy))
        copy();
    else if ((byMouse || byKeyboard) && event->matches(QKeySequence::SelectAll))
        selectAll();
    else if (byKeyboard && event->matches(QKeySequence::SelectNextChar))
        select(m_anchor, m_cursor + 1);
    else if (byKeyboard && event->matches(QKeySequence::SelectPreviousChar))
        select(m_anchor, m_cursor - 1);
    else if (byKeyboard
        && (event->matches(QKeySequence::SelectStartOfLine)
            || event->matches(QKeySequence::SelectStartOfDocument)))
        select(m_anchor, 0);
    else if (byKeyboard
        && (event->matches(QKeySequence::SelectEndOfLine)
            || event->matches(QKeySequence::SelectEndOfDocument)))
        select(m_anchor, end);
    else if (byKeyboard && event->matches(QKeySequence::MoveToNextChar))
        select(m_cursor + 1, m_cursor + 1);
    else if (byKeyboard && event->matches(QKeySequence::MoveToPreviousChar))
        select(m_cursor - 1, m_cursor - 1);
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
    copyAction->setEnabled(m_anchor != m_cursor);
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
