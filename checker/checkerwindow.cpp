#include "checker/checkerwindow.h"

#include "checker/cellgrid.h"
#include "checker/verbconjugation.h"
#include "ui/accessibility.h"
#include "ui/colourscheme.h"
#include "ui/designfonts.h"
#include "ui/designunits.h"
#include "ui/dialogs.h"
#include "ui/entrybox.h"
#include "ui/fittinglabel.h"
#include "ui/widgets.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <algorithm>

namespace kanji {

namespace {

constexpr int CellTop[] = { 2160, 2640, 3240, 3720 };
// clang-format off
constexpr int CellLeft[] = {
    240, 720, 1200, 1680, 2160, 2520, 3000, 3480, 3960, 4440, 4920, 5400, 5880, 6360, 6720,       // row 1
    240, 720, 1200, 1680, 2160, 2520, 3000, 3480, 3960, 4440, 4920, 5280, 5760, 6240, 6720,       // row 2
    240, 720, 1080, 1560, 2040, 2400, 2880, 3360, 3720, 4200, 4680, 5040, 5520, 6000, 6360, 6840, // row 3
    120, 600, 960,  1440, 1920, 2280, 2760, 3240, 3600, 4080, 4560, 4920, 5400, 5880, 6240, 6720, // row 4
};
// clang-format on
constexpr int FirstCellOfRow[] = { 0, 15, 30, 46, ExpressionGrid::CellCount };
static_assert(std::size(CellLeft) == ExpressionGrid::CellCount);
static_assert(std::size(FirstCellOfRow) == std::size(CellTop) + 1);

struct FormRow
{
    const char *caption;
    int top;
    int boxWidth;
    int labelHeight;
};

// One row for each verb form, in form order: Check1..Check10 and Label5..Label14.
// A result label reaches to the frame's inside, wider than the design's 1215
// twips, so that a long verb's forms stay on their one line.
const FormRow FormRows[] = {
    { "dictionary-form:", 360, 1575, 255 },
    { "masu-form:", 720, 1335, 255 },
    { "ta-form:", 960, 1095, 252 },
    { "te-form:", 1200, 1215, 252 },
    { "Imperative form:", 1440, 1815, 252 },
    { "Conditional-form:", 1680, 1815, 252 },
    { "Volitional form:", 1920, 1455, 252 },
    { "nai-form:", 2160, 1335, 252 },
    { "Passive-form:", 2400, 1695, 252 },
    { "Causative-form:", 2640, 1695, 252 },
};

static_assert(std::size(FormRows) == VerbFormCount);

// Check boxes by number, in the order that Tab moves the focus.
constexpr int CheckBoxTabOrder[] = { 10, 9, 6, 1, 2, 3, 4, 5, 7, 8 };
static_assert(std::size(CheckBoxTabOrder) == VerbFormCount);

int rowOfCell(int cell)
{
    int row = 0;
    while (cell >= FirstCellOfRow[row + 1])
        ++row;
    return row;
}

constexpr Qt::TextInteractionFlags Selectable
    = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;

template<class Widget>
Widget *place(Widget *widget, const char *name, const QRect &geometry)
{
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    return widget;
}

// The checker is a window to assistive technology, not a plain pane.
QAccessibleInterface *windowFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(CheckerWindow::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

CheckerWindow::CheckerWindow(const KanjiTable &table, QWidget *parent)
    : QWidget(parent)
    , m_expressionGrid(table, *this)
    , m_verbPanel(*this)
{
    QAccessible::installFactory(windowFactory);
    setObjectName("Form2");
    setWindowTitle("Tamsfield University, Japan");
    setFixedSize(twipsRect(0, 0, 8115, 7365).size());
    setAutoFillBackground(true);
    createGridControls();
    connectGridButtons();
    createCells();
    createVerbPanel();
    setColours();
    setTabOrderAndFocus();
    m_announcer = new Announcer(this);
}

// The window and all on it take the window colour and its text; a highlighted
// cell keeps its highlight.
void CheckerWindow::setColours()
{
    setSchemeColours(this);
    for (int index = 0; index < ExpressionGrid::CellCount; ++index) {
        GridCell *cell = m_cellGrid->cell(index);
        cell->setHighlighted(cell->isHighlighted());
    }
}

bool CheckerWindow::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::ApplicationPaletteChange)
        setColours();
    return handled;
}

void CheckerWindow::createGridControls()
{
    const QFont small = designFont("Lucida Sans Unicode", 7.5);
    m_paste = place(new WrappingButton("or Paste from other source", this), "Command3",
        twipsRect(4680, 0, 1332, 492));
    m_paste->setFont(small);
    auto *caption
        = place(new CaptionLabel("Enter any kanji expression (on Japanese O/S only):", this),
            "Label3", twipsRect(120, 120, 4575, 375));
    caption->setFont(designFont("Lucida Sans Unicode", 7.5, true));
    auto *infoCaption = place(
        new CaptionLabel("On, kun, meaning:", this), "Label4", twipsRect(6240, 120, 1815, 255));
    infoCaption->setFont(designFont("Lucida Sans Unicode", 9.75));
    m_expression = place(new EntryBox(this), "Text1", twipsRect(240, 480, 5775, 855));
    m_expression->setFont(designFont("IMSIMayfield", 12));
    // The caption names the box for a screen reader.
    caption->setBuddy(m_expression);
    m_infoLine = place(new FittingLabel("", this), "Label1", twipsRect(6360, 600, 1215, 855));
    m_infoLine->setFont(designFont("Lucida Sans Unicode", 12));
    m_infoLine->setTextInteractionFlags(Selectable);
    setResultCaption(m_infoLine, infoCaption);
    m_split = place(new WrappingButton("RUN and click on any kanji below:", this), "Command1",
        twipsRect(240, 1560, 3615, 375));
    m_split->setFont(small);
    m_back = place(
        new WrappingButton("Back to Main", this), "Command5", twipsRect(4680, 1560, 1332, 372));
}

void CheckerWindow::connectGridButtons()
{
    connect(m_paste, &QPushButton::clicked, this, [this] {
        m_expressionGrid.pasteExpression();
        const QString pasted = m_expression->text();
        m_announcer->announce(
            pasted.isEmpty() ? QString("Nothing pasted: the clipboard holds no text") : pasted);
    });
    connect(m_split, &QPushButton::clicked, this, [this] {
        m_expressionGrid.splitExpression();
        m_cellGrid->lettersChanged();
        announceLetters();
    });
    connect(m_back, &QPushButton::clicked, this, &CheckerWindow::backToMainRequested);
}

// The cells are one control array: every element is named "Label2" and carries
// its index, and one handler serves them all. They stand on the grid, which
// covers the rows that they fill, where the design puts them on the window.
void CheckerWindow::createCells()
{
    m_cellGrid = new CellGrid(m_expressionGrid, this);
    m_cellGrid->setGeometry(twipsRect(0, CellTop[0], 8115, CellTop[3] + 255 - CellTop[0]));
    m_cellGrid->setAccessibleName(m_split->text());
    m_cellGrid->setDescriptionSource(m_infoLine);
    const QPoint gridOrigin = m_cellGrid->pos();
    const QFont font = designFont("Lucida Sans Unicode", 12);
    for (int cell = 0; cell < ExpressionGrid::CellCount; ++cell) {
        const int width = cell == 13 ? 255 : 375;
        const QRect onWindow = twipsRect(CellLeft[cell], CellTop[rowOfCell(cell)], width, 255);
        auto *label
            = place(new GridCell(cell, m_cellGrid), "Label2", onWindow.translated(-gridOrigin));
        label->setFont(font);
        m_cellGrid->addCell(label);
    }
    connect(m_cellGrid, &CellGrid::cellPicked, this, &CheckerWindow::pickCell);
}

void CheckerWindow::pickCell(int cell)
{
    m_expressionGrid.selectCell(cell);
    m_announcer->announce(pickedCellNews(cell));
}

// The info line with its caption, or what the cell holds when the table has
// no record of it.
QString CheckerWindow::pickedCellNews(int cell) const
{
    if (!m_infoLine->text().isEmpty())
        return resultName(m_infoLine);
    const QString letter = m_cellGrid->cell(cell)->text();
    if (letter.trimmed().isEmpty())
        return "An empty cell";
    return letter + ": not in the table";
}

// A split is heard as its letters, one after the other.
void CheckerWindow::announceLetters()
{
    QStringList letters;
    for (int cell = 0; cell < ExpressionGrid::CellCount && m_cellGrid->holdsLetter(cell); ++cell)
        letters.append(m_cellGrid->cell(cell)->text());
    if (letters.isEmpty())
        m_announcer->announce("No letters: the expression box is empty");
    else
        m_announcer->announce(letters.join(' '));
}

// Each form that RUN made, with its caption: "masu-form: tabemasu".
void CheckerWindow::announceForms()
{
    QStringList forms;
    for (FittingLabel *label : m_formLabels) {
        if (!label->text().isEmpty())
            forms.append(resultName(label));
    }
    const bool anyTicked = std::any_of(m_formBoxes.begin(), m_formBoxes.end(),
        [](const QCheckBox *box) { return box->checkState() != Qt::Unchecked; });
    if (!forms.isEmpty())
        m_announcer->announce(forms.join(", "));
    else if (m_verb->text().trimmed().isEmpty())
        m_announcer->announce("No forms: the verb box is empty");
    else if (!anyTicked)
        m_announcer->announce("No forms: no form is ticked");
    else
        m_announcer->announce("No forms of " + m_verb->text().trimmed());
}

void CheckerWindow::createVerbPanel()
{
    auto *caption = place(new CaptionLabel("Enter any verb in romaji:", this), "Label15",
        twipsRect(120, 4080, 1215, 375));
    m_verb = place(new EntryBox(this), "Text2", twipsRect(1440, 4080, 1215, 375));
    caption->setBuddy(m_verb);
    m_runVerb
        = place(new WrappingButton("RUN", this), "Command4", twipsRect(1440, 4680, 1215, 375));
    connect(m_runVerb, &QPushButton::clicked, this, [this] {
        m_verbPanel.run();
        announceForms();
    });
    createFormRows(place(
        new QGroupBox("Select one or more:", this), "Frame1", twipsRect(2880, 4080, 3615, 3135)));
}

void CheckerWindow::createFormRows(QWidget *frame)
{
    for (size_t i = 0; i < std::size(FormRows); ++i) {
        const FormRow &row = FormRows[i];
        const std::string boxName = "Check" + std::to_string(i + 1);
        const std::string labelName = "Label" + std::to_string(i + 5);
        auto *box = place(new QCheckBox(row.caption, frame), boxName.c_str(),
            twipsRect(120, row.top, row.boxWidth, 255));
        box->setChecked(true);
        pressOnlyWithSpace(box);
        // Each result paints its own background, so that it covers what the
        // result above it might draw into the row they share. A row is one
        // line high: a result stays on one line, up to the frame's outline
        // (its last column of pixels).
        auto *label = new FittingLabel(QString::fromStdString(labelName), frame);
        QRect geometry = twipsRect(2040, row.top, 0, row.labelHeight);
        geometry.setRight(frame->width() - 2);
        place(label, labelName.c_str(), geometry);
        label->setAutoFillBackground(true);
        label->setOneLine(true);
        // The text keeps two pixels from the outline and stands on the line of
        // its check box's caption.
        label->setContentsMargins(0, 0, 2, 0);
        label->alignBaselineWith(box);
        label->setTextInteractionFlags(Selectable);
        setResultCaption(label, box);
        m_formBoxes[i] = box;
        m_formLabels[i] = label;
    }
    FittingLabel::shareOnePointSize({ m_formLabels.begin(), m_formLabels.end() });
    // The rows of a result that the next one covers stay free of text.
    for (size_t i = 0; i + 1 < m_formLabels.size(); ++i) {
        const int below = m_formLabels[i + 1]->geometry().top();
        m_formLabels[i]->setCoveredRows(m_formLabels[i]->geometry().bottom() + 1 - below);
    }
}

void CheckerWindow::setTabOrderAndFocus()
{
    std::vector<QWidget *> order { m_paste, m_split, m_cellGrid, m_expression };
    for (int number : CheckBoxTabOrder)
        order.push_back(m_formBoxes[static_cast<size_t>(number - 1)]);
    order.insert(order.end(), { m_runVerb, m_verb, m_back });
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    order.front()->setFocus();
}

void CheckerWindow::closeEvent(QCloseEvent *event)
{
    // The close box goes back to the dictionary, as "Back to Main" does, so a
    // window is always on view.
    event->ignore();
    emit backToMainRequested();
}

std::string CheckerWindow::getEntryText() const
{
    return m_expression->text().toStdString();
}

// Only the paste button sets the expression: a paste, so Ctrl+Z brings back what
// the learner had typed, even when an empty clipboard emptied the box.
void CheckerWindow::setEntryText(const std::string &text)
{
    m_expression->replaceText(QString::fromStdString(text));
}

void CheckerWindow::setCellText(int cell, const std::string &text)
{
    m_cellGrid->cell(cell)->setText(QString::fromStdString(text));
}

void CheckerWindow::setCellHighlight(int cell, bool on)
{
    m_cellGrid->cell(cell)->setHighlighted(on);
}

void CheckerWindow::setInfoLine(const std::string &text)
{
    const QString line = QString::fromStdString(text);
    m_infoLine->setText(line);
    // A long meaning wraps past the bottom of the small info line: the tooltip
    // shows it whole.
    m_infoLine->setToolTip(line);
    notifyResultChanged(m_infoLine);
}

void CheckerWindow::showNotice(const std::string &text)
{
    kanji::showNotice(this, QString::fromStdString(text));
}

// Qt gives no clipboard data at all for an empty clipboard (the offscreen
// platform does after a clear): that pastes the empty text, as no text does.
// Only what the entry box can hold is taken, so a huge clipboard costs no more
// than a full box.
std::optional<std::string> CheckerWindow::clipboardText() const
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasText())
        return std::string();
    return EntryBox::fittingText(data->text(), EntryBox::MaxLength).toStdString();
}

std::string CheckerWindow::getVerbText() const
{
    return m_verb->text().toStdString();
}

VerbPanelView::FormBox CheckerWindow::formBox(VerbForm form) const
{
    switch (m_formBoxes.at(verbFormIndex(form))->checkState()) {
    case Qt::Unchecked:
        return FormBox::Unticked;
    case Qt::PartiallyChecked:
        return FormBox::Greyed;
    case Qt::Checked:
        break;
    }
    return FormBox::Ticked;
}

void CheckerWindow::setFormResult(VerbForm form, const std::string &text)
{
    FittingLabel *label = m_formLabels.at(verbFormIndex(form));
    label->setText(QString::fromStdString(text));
    notifyResultChanged(label);
}

} // namespace kanji
