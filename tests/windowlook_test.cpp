#include "app/kanjiprogram.h"
#include "checker/checkerwindow.h"
#include "checker/expressiongrid.h"
#include "dictionary/dictionarywindow.h"
#include "table/encoding.h"
#include "table/kanjitable.h"
#include "tests/builtintable.h"
#include "tests/colourcontrast.h"
#include "tests/windowdriver.h"
#include "ui/colourscheme.h"
#include "ui/dialogs.h"
#include "ui/fittinglabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <cmath>
#include <map>
#include <set>

using namespace kanji;

// What the learner reads on the windows: every text against its own background
// under any desktop palette, every result whole within its box, and results that
// can be copied.

namespace {

QPalette darkPalette()
{
    QPalette palette;
    const QColor window(0x35, 0x35, 0x35);
    for (auto [role, colour] : std::initializer_list<std::pair<QPalette::ColorRole, QColor>> {
             { QPalette::Window, window }, { QPalette::WindowText, Qt::white },
             { QPalette::Base, QColor(0x2A, 0x2A, 0x2A) }, { QPalette::Text, Qt::white },
             { QPalette::Button, window }, { QPalette::ButtonText, Qt::white },
             { QPalette::Light, QColor(0x50, 0x50, 0x50) }, { QPalette::Dark, Qt::black },
             { QPalette::Mid, QColor(0x25, 0x25, 0x25) },
             { QPalette::Highlight, QColor(0x2A, 0x82, 0xDA) },
             { QPalette::HighlightedText, Qt::white } })
        palette.setColor(role, colour);
    return palette;
}

QPalette lightPalette()
{
    QPalette palette(QColor(0xF6, 0xF5, 0xF4));
    palette.setColor(QPalette::WindowText, QColor(0x2E, 0x34, 0x36));
    palette.setColor(QPalette::ButtonText, QColor(0x2E, 0x34, 0x36));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    return palette;
}

enum class Desktop { Default, Dark, Light };

QPalette paletteOf(Desktop desktop, const QPalette &defaultPalette)
{
    switch (desktop) {
    case Desktop::Dark:
        return darkPalette();
    case Desktop::Light:
        return lightPalette();
    case Desktop::Default:
        break;
    }
    return defaultPalette;
}

// The area of a control where its text stands, in the window's coordinates.
QRect textArea(QWidget *window, QWidget *control)
{
    QRect area = control->rect();
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        area = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    } else if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QLineEdit *>(control)) {
        area = area.adjusted(4, 4, -4, -4); // inside the frame and its bevel
    }
    return QRect(control->mapTo(window, area.topLeft()), area.size());
}

// The text's colour and its background as drawn: the background is the commonest
// colour of the area, the text the colour that stands out most from it.
struct Drawn
{
    QColor back;
    QColor text;
};

Drawn drawnColours(const QImage &image, const QRect &area)
{
    const double scale = image.devicePixelRatio();
    const QRect pixels(QPoint(qFloor(area.left() * scale), qFloor(area.top() * scale)),
        QPoint(qCeil((area.right() + 1) * scale) - 1, qCeil((area.bottom() + 1) * scale) - 1));
    std::map<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            ++counts[image.pixel(x, y)];
    Drawn drawn;
    int most = 0;
    for (const auto &[rgb, count] : counts) {
        if (count > most) {
            most = count;
            drawn.back = QColor(rgb);
        }
    }
    drawn.text = drawn.back;
    for (const auto &[rgb, count] : counts) {
        if (contrast(QColor(rgb), drawn.back) > contrast(drawn.text, drawn.back))
            drawn.text = QColor(rgb);
    }
    return drawn;
}

// The ink of a line of text in an area of the image (in its own units), in device
// pixels: its first and last columns, its top row, and its baseline, the row
// below which the ink thins the most (only descenders reach below it).
struct Ink
{
    int left = -1;
    int right = -1;
    int top = -1;
    int baseline = -1;
};

Ink inkOf(const QImage &image, const QRect &area, const QColor &back)
{
    const double scale = image.devicePixelRatio();
    const QRect pixels(QPoint(qFloor(area.left() * scale), qFloor(area.top() * scale)),
        QPoint(qCeil((area.right() + 1) * scale) - 1, qCeil((area.bottom() + 1) * scale) - 1));
    Ink ink;
    std::vector<int> perRow(static_cast<size_t>(pixels.height()) + 1, 0);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (contrast(QColor(image.pixel(x, y)), back) < 1.5)
                continue;
            ++perRow[static_cast<size_t>(y - pixels.top())];
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            if (ink.top < 0)
                ink.top = y;
        }
    }
    int drop = 0;
    for (size_t row = 0; row + 1 < perRow.size(); ++row) {
        if (perRow[row] - perRow[row + 1] > drop) {
            drop = perRow[row] - perRow[row + 1];
            ink.baseline = pixels.top() + static_cast<int>(row);
        }
    }
    return ink;
}

// Where a caption's text is drawn, in the window's coordinates, and whether it
// lies whole within its control: a label's lines within its rectangle, a
// button's within its outline, a check box's or a frame's caption within the
// room the style gives it. Empty when the control shows no caption.
struct Caption
{
    QRect drawn;
    bool whole = true;
};

Caption captionOf(QWidget *window, QWidget *control)
{
    Caption caption;
    QRect room;
    QString text;
    int flags = Qt::AlignLeft | Qt::AlignVCenter;
    if (auto *box = qobject_cast<QCheckBox *>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = text = box->text();
        room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    } else if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        room = frame->style()->subControlRect(
            QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        text = button->text();
        room = button->rect().adjusted(1, 1, -1, -1);
        flags = Qt::AlignCenter | Qt::TextWordWrap;
    } else if (auto *label = qobject_cast<QLabel *>(control);
               label && !qobject_cast<FittingLabel *>(label)) {
        text = label->text();
        room = label->contentsRect();
        flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    }
    if (text.isEmpty())
        return caption;
    const QRectF drawn = QFontMetricsF(control->font()).boundingRect(QRectF(room), flags, text);
    // Qt rounds each laid-out line up to whole pixels: the text's last pixel
    // row can lie below the descenders' ink.
    caption.whole = QRectF(room).adjusted(0, 0, 0, 1).contains(drawn);
    caption.drawn = QRect(
        control->mapTo(window, drawn.toAlignedRect().topLeft()), drawn.toAlignedRect().size());
    return caption;
}

// Every control of the window that shows a text, with the text.
std::vector<QWidget *> textControls(QWidget *window)
{
    std::vector<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(window))
            continue;
        QString text;
        if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            text = edit->text();
        else if (auto *frame = qobject_cast<QGroupBox *>(widget))
            text = frame->title();
        else if (qobject_cast<QMenuBar *>(widget))
            text = "Help";
        if (!text.trimmed().isEmpty())
            controls.push_back(widget);
    }
    return controls;
}

QString describe(QWidget *control)
{
    QString name = control->objectName();
    if (control->property("index").isValid())
        name += QString("[%1]").arg(control->property("index").toInt());
    return name;
}

// Whether the image's pixels in the rectangle (in its own units) all have one colour.
bool plain(const QImage &image, const QRect &area, QRgb colour)
{
    const double scale = image.devicePixelRatio();
    for (int y = qFloor(area.top() * scale); y < qCeil((area.bottom() + 1) * scale); ++y)
        for (int x = qFloor(area.left() * scale); x < qCeil((area.right() + 1) * scale); ++x)
            if (image.pixel(x, y) != colour)
                return false;
    return true;
}

} // namespace

class WindowLookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_defaultPalette = QApplication::palette(); }
    void cleanup()
    {
        m_program.reset();
        QApplication::setPalette(m_defaultPalette);
        QGuiApplication::clipboard()->clear();
    }

    void everyTextStandsOutFromItsBackground_data();
    void everyTextStandsOutFromItsBackground();
    void everyResultFitsItsBox();
    void everyCaptionIsWhole();
    void verbResultsStayInTheirRows();
    void longVerbsStayOnOneLine_data();
    void longVerbsStayOnOneLine();
    void verbFormsStandInOneSizeOnTheirCaptionsLines_data();
    void verbFormsStandInOneSizeOnTheirCaptionsLines();
    void resultsCanBeSelectedAndCopied_data();
    void resultsCanBeSelectedAndCopied();
    void selectableResultsStayOutOfTheTabChain();
    void gtkThemeGivesItsKeysButNoPalette();
    void theFocusIsDrawn_data();
    void theFocusIsDrawn();
    void theFocusRingLeavesTheTextAlone_data();
    void theFocusRingLeavesTheTextAlone();
    void standardIconsAreFusions_data();
    void standardIconsAreFusions();
    void dialogButtonsShowNoIcons();

private:
    QWidget *form1() { return m_program->dictionaryWindow(); }
    QWidget *form2() { return shownChecker(*m_program); }
    void start()
    {
        m_program = std::make_unique<KanjiProgram>();
        m_program->start();
    }
    // A search with its readings shown, then a split with a highlighted cell and
    // a conjugation.
    void showEverything(QImage &dictionary, QImage &checker);
    void checkFits(FittingLabel *label, const QString &what);

    QPalette m_defaultPalette;
    std::unique_ptr<KanjiProgram> m_program;
};

void WindowLookTest::showEverything(QImage &dictionary, QImage &checker)
{
    QVERIFY(type(form1(), "Text1", "change"));
    QVERIFY(click(form1(), "Command2"));
    QVERIFY(click(form1(), "Command4"));
    dictionary = form1()->grab().toImage();
    QWidget *window = form2();
    QVERIFY(window);
    QVERIFY(type(window, "Text1", "代日本語、かな"));
    QVERIFY(click(window, "Command1"));
    QVERIFY(click(window, "Label2", 1));
    QVERIFY(type(window, "Text2", "ki wo tsukeru"));
    QVERIFY(click(window, "Command4"));
    checker = window->grab().toImage();
}

void WindowLookTest::everyTextStandsOutFromItsBackground_data()
{
    QTest::addColumn<Desktop>("startedUnder");
    QTest::addColumn<Desktop>("desktop");
    QTest::newRow("default palette") << Desktop::Default << Desktop::Default;
    QTest::newRow("dark palette") << Desktop::Dark << Desktop::Dark;
    QTest::newRow("light palette") << Desktop::Light << Desktop::Light;
    QTest::newRow("light, then dark while running") << Desktop::Light << Desktop::Dark;
    QTest::newRow("dark, then light while running") << Desktop::Dark << Desktop::Light;
}

// Measured on the drawn windows: each text against the background it stands on,
// the windows in the scheme of the desktop's palette, and a highlighted cell
// plainly apart from the plain ones.
void WindowLookTest::everyTextStandsOutFromItsBackground()
{
    QFETCH(Desktop, startedUnder);
    QFETCH(Desktop, desktop);
    QApplication::setPalette(paletteOf(startedUnder, m_defaultPalette));
    start();
    QImage dictionary;
    QImage checker;
    showEverything(dictionary, checker);
    if (QTest::currentTestFailed())
        return;
    if (desktop != startedUnder) {
        QApplication::setPalette(paletteOf(desktop, m_defaultPalette));
        QCoreApplication::processEvents();
        QWidget *checkerWindow = form2();
        QVERIFY(checkerWindow);
        checker = checkerWindow->grab().toImage();
        QVERIFY(click(checkerWindow, "Command5"));
        dictionary = form1()->grab().toImage();
    }

    const bool dark = desktop == Desktop::Dark;
    QCOMPARE(isDarkPalette(QApplication::palette()), dark);
    QCOMPARE(windowBackColor().lightness() < windowTextColor().lightness(), dark);
    if (!qEnvironmentVariableIsEmpty("KANJI_SHOTS")) {
        const QString stem = qEnvironmentVariable("KANJI_SHOTS") + "/" + QTest::currentDataTag();
        dictionary.save(stem + " Form1.png");
        checker.save(stem + " Form2.png");
    }

    for (auto [window, image] :
        { std::pair { form1(), dictionary }, std::pair { form2(), checker } }) {
        const std::vector<QWidget *> controls = textControls(window);
        QVERIFY(controls.size() > 15);
        for (QWidget *control : controls) {
            const Drawn drawn = drawnColours(image, textArea(window, control));
            const double ratio = contrast(drawn.text, drawn.back);
            QVERIFY2(ratio >= 4.5,
                qPrintable(QString("%1.%2: %3 on %4, %5:1")
                               .arg(window->objectName(), describe(control), drawn.text.name(),
                                   drawn.back.name())
                               .arg(ratio, 0, 'f', 2)));
        }
    }
    QWidget *client = m_program->dictionaryWindow()->centralWidget();
    const QRect clientArea(client->mapTo(form1(), QPoint(5, 160)), QSize(10, 10));
    QCOMPARE(drawnColours(dictionary, clientArea).back, windowBackColor());
    // Inside the frame, below its last row, the window's colour: the verb results,
    // painted in that colour, stand on it unseen.
    QWidget *frame = findControl(form2(), "Frame1");
    QVERIFY(frame);
    const QRect frameInside(frame->mapTo(form2(), QPoint(20, frame->height() - 12)), QSize(150, 6));
    QCOMPARE(drawnColours(checker, frameInside).back, windowBackColor());
    QCOMPARE(drawnColours(checker, frameInside).text, windowBackColor());
    const QColor highlighted
        = drawnColours(checker, textArea(form2(), findControl(form2(), "Label2", 1))).back;
    const QColor plainCell
        = drawnColours(checker, textArea(form2(), findControl(form2(), "Label2", 0))).back;
    QCOMPARE(highlighted, highlightColor());
    QCOMPARE(plainCell, windowBackColor());
    QVERIFY2(contrast(highlighted, plainCell) >= 1.5,
        qPrintable(QString::number(contrast(highlighted, plainCell))));
    // The highlight's outline stands 3:1 apart from a plain cell, as a change
    // of state must (its white alone stands 1.78:1 from the light window).
    QWidget *cell = findControl(form2(), "Label2", 1);
    const QRect topEdge(cell->mapTo(form2(), QPoint(0, 0)), QSize(cell->width(), 1));
    const QRect leftEdge(cell->mapTo(form2(), QPoint(0, 0)), QSize(1, cell->height()));
    for (const QRect &edge : { topEdge, leftEdge }) {
        const QColor outline = drawnColours(checker, edge).back;
        QVERIFY2(contrast(outline, plainCell) >= 3.0,
            qPrintable(QString("outline %1 on %2: %3:1")
                           .arg(outline.name(), plainCell.name())
                           .arg(contrast(outline, plainCell), 0, 'f', 2)));
    }
}

// The runs under GTK's HighContrast and HighContrastInverse (KANJI_GTK_KEYS=1)
// are under Qt's gtk3 platform theme indeed: its button keys are in force. That
// theme of Qt 6.4 hands over no palette of GTK's: under both GTK themes the
// windows get Fusion's own light palette, the one in which the contrast and
// focus runs beside this one measure them. A Qt whose gtk3 theme does hand the
// theme's colours over fails here; its runs then want the theme's own colours
// (light text on dark under HighContrastInverse) measured instead.
void WindowLookTest::gtkThemeGivesItsKeysButNoPalette()
{
    if (!qEnvironmentVariableIntValue("KANJI_GTK_KEYS"))
        QSKIP("not under GTK's platform theme");
    QVERIFY(enterPressesAPlainButton());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const QPalette fusionPalette = fusion->standardPalette();
    for (const QPalette::ColorRole role :
        { QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text, QPalette::Button,
            QPalette::ButtonText, QPalette::Highlight, QPalette::HighlightedText }) {
        QVERIFY2(m_defaultPalette.color(role) == fusionPalette.color(role),
            qPrintable(
                QString("GTK theme %1 gives %2 for colour role %3, not Fusion's %4")
                    .arg(qEnvironmentVariable("GTK_THEME"), m_defaultPalette.color(role).name(),
                        QString::number(role), fusionPalette.color(role).name())));
    }
}

void WindowLookTest::theFocusIsDrawn_data()
{
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("control");
    struct Row
    {
        const char *name;
        const char *how;
        bool checker;
        const char *control;
    };
    const Row rows[] = {
        { "Exit at start", "start", false, "Command1" },
        { "Search for the word", "focus", false, "Command2" },
        { "the word box", "focus", false, "Text1" },
        { "Show/hide", "focus", false, "Command4" },
        { "Check Expression after Back to Main", "back", false, "Command10" },
        { "paste at the checker's first show", "start", true, "Command3" },
        { "the expression box", "focus", true, "Text1" },
        { "a grid cell", "grid", true, "Label2" },
        { "Causative-form check box", "focus", true, "Check10" },
        { "RUN", "focus", true, "Command4" },
        { "the verb box", "focus", true, "Text2" },
    };
    for (auto [desktop, palette] : { std::pair { Desktop::Default, "default palette" },
             std::pair { Desktop::Dark, "dark palette" } }) {
        for (const Row &row : rows)
            QTest::addRow("%s, %s", row.name, palette)
                << desktop << QString(row.how) << row.checker << QString(row.control);
    }
}

// The control with the keyboard focus looks otherwise than without it, by at
// least 3:1 along a ring, from the window's first show and after a switch of
// windows as after a Tab.
void WindowLookTest::theFocusIsDrawn()
{
    QFETCH(Desktop, desktop);
    QFETCH(QString, how);
    QFETCH(bool, checker);
    QFETCH(QString, control);
    QApplication::setPalette(paletteOf(desktop, m_defaultPalette));
    start();
    QWidget *window = form1();
    if (how == "back") {
        QVERIFY(click(form2(), "Command5"));
        window = form1();
    } else if (checker) {
        window = form2();
        QVERIFY(window);
    }
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QWidget *focused = findControl(window, control, how == "grid" ? 0 : -1);
    QVERIFY(focused);
    if (how == "grid") {
        QVERIFY(type(window, "Text1", "悪い口"));
        QVERIFY(click(window, "Command1"));
        findControl(window, "grid")->setFocus(Qt::TabFocusReason);
    } else if (how == "focus") {
        focused->setFocus(Qt::TabFocusReason);
    }
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QVERIFY2(focus == focused || (how == "grid" && focus->objectName() == "grid"),
        qPrintable(focus->objectName()));
    const QImage withFocus = window->grab().toImage();
    focus->clearFocus();
    const QImage without = window->grab().toImage();

    const QRect area(focused->mapTo(window, QPoint(0, 0)), focused->size());
    const double scale = withFocus.devicePixelRatio();
    int changed = 0;
    for (int y = qFloor(area.top() * scale); y < qCeil((area.bottom() + 1) * scale); ++y)
        for (int x = qFloor(area.left() * scale); x < qCeil((area.right() + 1) * scale); ++x)
            if (contrast(QColor(withFocus.pixel(x, y)), QColor(without.pixel(x, y))) >= 3.0)
                ++changed;
    const int ring = qRound((area.width() + area.height()) * scale);
    QVERIFY2(changed >= ring,
        qPrintable(QString("%1 pixels changed by 3:1, less than %2").arg(changed).arg(ring)));
}

void WindowLookTest::theFocusRingLeavesTheTextAlone_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("control");
    QTest::newRow("Browse Up") << false << "Command7";
    QTest::newRow("Show/hide Onyomi, Kunyomi, Example") << false << "Command4";
    QTest::newRow("the check box Imperative form:") << true << "Check5";
    QTest::newRow("a grid cell with a kanji") << true << "Label2";
}

// The ring that shows the focus keeps clear of the control's text: every
// pixel of the text, and every pixel next to one, looks the same with the
// focus as without it, while the control as a whole looks otherwise (by 3:1
// along a ring). Run at each scale, under the desktop's light and dark theme.
void WindowLookTest::theFocusRingLeavesTheTextAlone()
{
    QFETCH(bool, checker);
    QFETCH(QString, control);
    start();
    QWidget *window = checker ? form2() : form1();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const bool cell = control == "Label2";
    if (cell) {
        QVERIFY(type(window, "Text1", QString::fromUtf8("私本")));
        QVERIFY(click(window, "Command1"));
    }
    QWidget *focused = findControl(window, control, cell ? 0 : -1);
    QVERIFY(focused);
    (cell ? findControl(window, "grid") : focused)->setFocus(Qt::TabFocusReason);
    QVERIFY(QApplication::focusWidget());
    const QImage withFocus = focused->grab().toImage();
    QApplication::focusWidget()->clearFocus();
    const QImage without = focused->grab().toImage();
    // The text's pixels: those that its text changes in the look without focus.
    if (auto *button = qobject_cast<QAbstractButton *>(focused))
        button->setText(QString());
    else
        qobject_cast<QLabel *>(focused)->setText(QString());
    const QImage blank = focused->grab().toImage();
    if (!qEnvironmentVariableIsEmpty("KANJI_SHOTS")) {
        const QString stem = qEnvironmentVariable("KANJI_SHOTS") + "/" + QTest::currentDataTag();
        withFocus.save(stem + " focused.png");
        without.save(stem + " plain.png");
    }

    int textPixels = 0;
    int changed = 0;
    for (int y = 0; y < without.height(); ++y) {
        for (int x = 0; x < without.width(); ++x) {
            if (contrast(QColor(withFocus.pixel(x, y)), QColor(without.pixel(x, y))) >= 3.0)
                ++changed;
            if (without.pixel(x, y) == blank.pixel(x, y))
                continue;
            ++textPixels;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const QPoint near(x + dx, y + dy);
                    if (!without.rect().contains(near))
                        continue;
                    QVERIFY2(withFocus.pixel(near) == without.pixel(near),
                        qPrintable(QString("the ring touches the text at %1,%2 of %3x%4")
                                       .arg(near.x())
                                       .arg(near.y())
                                       .arg(without.width())
                                       .arg(without.height())));
                }
            }
        }
    }
    QVERIFY2(textPixels > 20, qPrintable(QString::number(textPixels)));
    const int ring = without.width() + without.height();
    QVERIFY2(changed >= ring,
        qPrintable(QString("%1 pixels changed by 3:1, less than %2").arg(changed).arg(ring)));
}

void WindowLookTest::checkFits(FittingLabel *label, const QString &what)
{
    const QString where = QString("%1 %2: \"%3\"").arg(label->objectName(), what, label->text());
    QVERIFY2(label->textFits(), qPrintable(where));
    QVERIFY2(label->fittedPointSize() >= FittingLabel::MinimumPointSize, qPrintable(where));
    const QStringList lines = label->drawnLines();
    QCOMPARE(lines.join(QString()), label->text());
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QChar last = lines[i].back();
        QVERIFY2(last == u' ' || last == QChar(0x3000), qPrintable(where + " breaks in a word"));
    }
    // Measured again, line by line, in the size the label chose.
    QFont font = label->font();
    font.setPointSizeF(label->fittedPointSize());
    const QFontMetricsF metrics(font);
    qreal height = 0;
    for (const QString &line : lines) {
        QVERIFY2(metrics.horizontalAdvance(line.trimmed()) <= label->width() + 0.5,
            qPrintable(where + " is wider than its box"));
        height += metrics.height();
    }
    const int covered = label->objectName() == "Label14" ? 0 : 1;
    QVERIFY2(height
            <= label->height() - (qobject_cast<QGroupBox *>(label->parent()) ? covered : 0) + 0.5,
        qPrintable(where + " is higher than its box"));
}

// At this run's scale factor: every record's slots in both directions, every
// table kanji's info line and every form of a table of verbs.
void WindowLookTest::everyResultFitsItsBox()
{
    const char *const slotNames[]
        = { "Label1", "Label15", "Label18", "Label2", "Label3", "Label11", "Label13" };
    for (bool japaneseToEnglish : { false, true }) {
        start();
        if (japaneseToEnglish)
            QVERIFY(click(form1(), "Command6"));
        QVERIFY(click(form1(), "Command4"));
        std::set<QString> seen;
        for (int record = 1; record <= 320; ++record) {
            QVERIFY(click(form1(), "Command7"));
            for (const char *name : slotNames) {
                auto *label = qobject_cast<FittingLabel *>(findControl(form1(), name));
                QVERIFY(label);
                checkFits(label, QString("record %1").arg(record));
                if (QTest::currentTestFailed())
                    return;
            }
            seen.insert(qobject_cast<QLabel *>(findControl(form1(), "Label15"))->text());
        }
        QCOMPARE(seen.size(), size_t { 320 });
        m_program.reset();
    }

    start();
    const KanjiTable &table = builtInTable();
    QString kanji;
    for (int record = 1; record <= 320; ++record) {
        const QString letter
            = QString::fromStdString(fromShiftJis(table.cell(KanjiField::Kanji, record)));
        if (!kanji.contains(letter))
            kanji += letter;
    }
    QCOMPARE(kanji.size(), 242);
    QWidget *window = form2();
    QVERIFY(window);
    auto *infoLine = qobject_cast<FittingLabel *>(findControl(window, "Label1"));
    QVERIFY(infoLine);
    for (qsizetype first = 0; first < kanji.size(); first += ExpressionGrid::CellCount) {
        const QString part = kanji.mid(first, ExpressionGrid::CellCount);
        QVERIFY(type(window, "Text1", part));
        QVERIFY(click(window, "Command1"));
        for (int cell = 0; cell < part.size(); ++cell) {
            QVERIFY(click(window, "Label2", cell));
            QVERIFY(!infoLine->text().isEmpty());
            checkFits(infoLine, part.at(cell));
            if (QTest::currentTestFailed())
                return;
        }
    }

    const char *const verbs[] = { "taberu", "iku", "kuru", "suru", "miru", "kaku", "oyogu",
        "hanasu", "matsu", "shinu", "asobu", "yomu", "kaeru", "hairu", "hashiru", "shiru", "kau",
        "iu", "wakaru", "tetsudau", "kangaeru", "yorokobu", "omoidasu", "shaberu", "benkyou suru",
        "ki wo tsukeru", "mottekuru", "tsurete iku", "kiwotsukeru", "食べる", "勉強する" };
    for (const char *verb : verbs) {
        QVERIFY(type(window, "Text2", QString::fromUtf8(verb)));
        QVERIFY(click(window, "Command4"));
        for (int number = 5; number <= 14; ++number) {
            const QByteArray name = "Label" + QByteArray::number(number);
            auto *label = qobject_cast<FittingLabel *>(findControl(window, name.constData()));
            QVERIFY(label);
            QVERIFY(!label->text().isEmpty());
            checkFits(label, QString::fromUtf8(verb));
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// At this run's font DPI and scaling: every caption, button and check box of
// both windows shows its text whole, each clear of the others' (the title on
// its line, above the version line), and every result its text at the start.
void WindowLookTest::everyCaptionIsWhole()
{
    start();
    for (QWidget *window : { form1(), form2() }) {
        QVERIFY(window);
        std::vector<std::pair<QWidget *, QRect>> drawn;
        for (QWidget *control : textControls(window)) {
            const QString where = window->objectName() + "." + describe(control);
            if (auto *result = qobject_cast<FittingLabel *>(control)) {
                QVERIFY2(result->textFits(), qPrintable(where + ": " + result->text()));
                continue;
            }
            const Caption caption = captionOf(window, control);
            QVERIFY2(caption.whole, qPrintable(where + " is cut"));
            if (!caption.drawn.isEmpty())
                drawn.emplace_back(control, caption.drawn);
        }
        QVERIFY(drawn.size() > 10);
        for (size_t i = 0; i < drawn.size(); ++i)
            for (size_t j = i + 1; j < drawn.size(); ++j)
                QVERIFY2(!drawn[i].second.intersects(drawn[j].second),
                    qPrintable(QString("%1 runs into %2")
                                   .arg(describe(drawn[i].first), describe(drawn[j].first))));
    }
}

// A result drawn on two lines, or too long for its box, leaves the results
// above and below it as they were: each paints its own background, and the text
// keeps to its own rows.
void WindowLookTest::verbResultsStayInTheirRows()
{
    start();
    QWidget *window = form2();
    QVERIFY(window);
    auto *frame = findControl(window, "Frame1");
    const QString verbs[] = { QString("日本語").repeated(3), QString("日本語").repeated(12),
        "ki wo tsukeru ki wo tsukeru ki wo tsukeru", "nihongo wo benkyousuru",
        "kuruma wo unten suru", "yoroshiku onegai suru", "tsukurinaoshitsuzukeru" };
    for (const QString &verb : verbs) {
        for (int shown = 1; shown <= 10; ++shown) {
            for (int box = 1; box <= 10; ++box) {
                auto *check = qobject_cast<QCheckBox *>(
                    findControl(window, qPrintable(QString("Check%1").arg(box))));
                check->setChecked(box == shown);
            }
            QVERIFY(type(window, "Text2", verb));
            QVERIFY(click(window, "Command4"));
            const QImage image = frame->grab().toImage();
            const QRgb back = windowBackColor().rgb();
            auto *label = findControl(window, qPrintable(QString("Label%1").arg(shown + 4)));
            QVERIFY(!qobject_cast<QLabel *>(label)->text().isEmpty());
            for (int neighbour : { shown - 1, shown + 1 }) {
                if (neighbour < 1 || neighbour > 10)
                    continue;
                QWidget *other
                    = findControl(window, qPrintable(QString("Label%1").arg(neighbour + 4)));
                QRect area = other->geometry();
                if (neighbour < shown) // the rows the shown result covers are its own
                    area.setBottom(std::min(area.bottom(), label->geometry().top() - 1));
                QVERIFY2(plain(image, area, back),
                    qPrintable(QString("%1 shows marks of %2 (%3)")
                                   .arg(other->objectName(), label->objectName(), verb)));
            }
        }
    }
}

void WindowLookTest::longVerbsStayOnOneLine_data()
{
    QTest::addColumn<QString>("verb");
    for (const char *verb : { "nihongo wo benkyousuru", "kuruma wo unten suru",
             "yoroshiku onegai suru", "tsukurinaoshitsuzukeru", "kangaenaosu", "uketamawaru",
             "mitsukedasu", "yomihajimeru", "omoitsuzukeru", "hatarakitsuzukeru", "shitsumon suru",
             "denwa wo kakeru", "shashin wo toru", "ryokou ni iku" })
        QTest::newRow(verb) << QString(verb);
    QTest::newRow("right to left") << QString("כתב מכתב ארוך מאוד לחבר");
    QTest::newRow("as long as the verb box holds") << QString("kaku").repeated(1000);
}

// Each result row is one line high: every form of a long or many-word verb is
// one line within its label, whole and at 7.5 pt or more for a verb of up to 17
// letters; one that cannot be whole even at 7 pt keeps its beginning and its
// ending on view, and its tooltip and Copy give it whole.
void WindowLookTest::longVerbsStayOnOneLine()
{
    QFETCH(QString, verb);
    start();
    QWidget *window = form2();
    QVERIFY(window);
    QVERIFY(type(window, "Text2", verb));
    QVERIFY(click(window, "Command4"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    for (int number = 5; number <= 14; ++number) {
        auto *label = qobject_cast<FittingLabel *>(
            findControl(window, qPrintable(QString("Label%1").arg(number))));
        QVERIFY(label);
        const QString text = label->text();
        QVERIFY(!text.isEmpty());
        const QString where = QString("%1 \"%2\" at %3 pt")
                                  .arg(label->objectName(), text)
                                  .arg(label->fittedPointSize());
        const QStringList lines = label->drawnLines();
        QVERIFY2(lines.size() == 1, qPrintable(where + QString(" on %1 lines").arg(lines.size())));
        const QString &line = lines.front();
        QFont font = label->font();
        font.setPointSizeF(label->fittedPointSize());
        const QFontMetricsF metrics(font);
        QVERIFY2(metrics.horizontalAdvance(line) <= label->width() + 0.5,
            qPrintable(where + " is wider than its box"));
        const int covered = label->objectName() == "Label14" ? 0 : 1;
        QVERIFY2(metrics.height() <= label->height() - covered + 0.5,
            qPrintable(where + " is higher than its row"));
        if (verb.size() <= 17) {
            QVERIFY2(label->textFits(), qPrintable(where + " is not whole"));
            QVERIFY2(label->fittedPointSize() >= 7.5, qPrintable(where));
        }
        if (label->textFits()) {
            QCOMPARE(line, text);
            continue;
        }
        QCOMPARE(label->fittedPointSize(), 7.0);
        QVERIFY2(line.contains(QChar(0x2026)) && line.startsWith(text.left(4))
                && line.endsWith(text.right(4)) && line.size() < text.size(),
            qPrintable(where + " shows \"" + line + "\""));

        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(label, &help);
        QCOMPARE(QToolTip::text(), text);
        QToolTip::hideText();
        clipboard->clear();
        label->setFocus();
        QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), text);
        // A drag across the ellipsis takes the hidden middle too.
        const int middle = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, middle));
        QTest::mouseMove(label, QPoint(label->width() - 1, middle));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));
        QCOMPARE(label->selection(), text);
    }
}

void WindowLookTest::verbFormsStandInOneSizeOnTheirCaptionsLines_data()
{
    QTest::addColumn<QString>("verb");
    for (const char *verb :
        { "kuruma wo unten suru", "taberu", "nihongo wo benkyousuru", "tsukeru", "kiku" })
        QTest::newRow(verb) << QString(verb);
}

// The ten forms of a verb read as one column: drawn in one size, their letters
// of one height, each standing on the line of its check box's caption (within
// a pixel of its baseline) and two pixels or more clear of the frame's outline.
void WindowLookTest::verbFormsStandInOneSizeOnTheirCaptionsLines()
{
    QFETCH(QString, verb);
    start();
    QWidget *window = form2();
    QVERIFY(window);
    QVERIFY(type(window, "Text2", verb));
    QVERIFY(click(window, "Command4"));
    QWidget *frame = findControl(window, "Frame1");
    QVERIFY(frame);
    const QImage image = frame->grab().toImage();
    const double scale = image.devicePixelRatio();
    const QColor back = windowBackColor();
    std::set<double> sizes;
    std::set<int> heights;
    for (int row = 1; row <= 10; ++row) {
        auto *box = qobject_cast<QCheckBox *>(findControl(window, QString("Check%1").arg(row)));
        auto *label
            = qobject_cast<FittingLabel *>(findControl(window, QString("Label%1").arg(row + 4)));
        QVERIFY(box && label);
        QVERIFY(!label->text().isEmpty());
        sizes.insert(label->fittedPointSize());
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect caption
            = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        const Ink captionInk = inkOf(image, caption.translated(box->pos()), back);
        // The label's row, without the rows that the next result covers.
        QRect result = label->geometry();
        if (row < 10)
            result.setBottom(findControl(window, QString("Label%1").arg(row + 5))->y() - 1);
        const Ink resultInk = inkOf(image, result, back);
        const QString where = QString("%1 \"%2\" (caption baseline %3, result %4)")
                                  .arg(label->objectName(), label->text())
                                  .arg(captionInk.baseline)
                                  .arg(resultInk.baseline);
        QVERIFY2(captionInk.left >= 0 && resultInk.left >= 0, qPrintable(where + ": no ink"));
        QVERIFY2(std::abs(resultInk.baseline - captionInk.baseline) <= 1,
            qPrintable(where + " stands off its caption's line"));
        heights.insert(resultInk.baseline - resultInk.top);
        const int outline = qFloor((frame->width() - 1) * scale);
        QVERIFY2(outline - resultInk.right > qCeil(2 * scale),
            qPrintable(where
                + QString(" ends at %1, the outline at %2").arg(resultInk.right).arg(outline)));
    }
    QCOMPARE(sizes.size(), size_t { 1 });
    QVERIFY2(*sizes.begin() >= 7.0, qPrintable(QString::number(*sizes.begin())));
    QCOMPARE(heights.size(), size_t { 1 });
}

void WindowLookTest::resultsCanBeSelectedAndCopied_data()
{
    QTest::addColumn<bool>("checker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    for (auto [name, text] : { std::pair { "Label1", "代" }, std::pair { "Label15", " 130" },
             std::pair { "Label18", "3" }, std::pair { "Label2", "kawaru" },
             std::pair { "Label3", "tai/dai/yo/siro" } })
        QTest::addRow("Form1.%s", name) << false << name << QString::fromUtf8(text);
    QTest::addRow("Form1.Label11") << false << "Label11" << QString("人口　jinko (population)");
    QTest::addRow("Form2.Label1") << true << "Label1" << QString("kawaru; tai/dai/yo/siro; change");
    const char *const forms[] = { "ki wo tsukeru", "ki wo tsukemasu", "ki wo tsuketa",
        "ki wo tsukete", "ki wo tsukero", "ki wo tsukereba", "ki wo tsukeyou", "ki wo tsukenai",
        "ki wo tsukerareru", "ki wo tsukesaseru" };
    for (int number = 5; number <= 14; ++number)
        QTest::addRow("Form2.Label%d", number)
            << true << QString("Label%1").arg(number) << QString(forms[number - 5]);
}

// The whole text, whatever the lines it is drawn on: by the keyboard (Ctrl+A,
// Ctrl+C), by a mouse drag over it with Ctrl+C, and by the context menu.
void WindowLookTest::resultsCanBeSelectedAndCopied()
{
    QFETCH(bool, checker);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    start();
    QWidget *window = form1();
    QVERIFY(type(window, "Text1", name == "Label11" ? "door" : "change"));
    QVERIFY(click(window, "Command2"));
    QVERIFY(click(window, "Command4"));
    if (checker) {
        window = form2();
        QVERIFY(window);
        QVERIFY(type(window, "Text1", "代"));
        QVERIFY(click(window, "Command1"));
        QVERIFY(click(window, "Label2", 0));
        QVERIFY(type(window, "Text2", "ki wo tsukeru"));
        QVERIFY(click(window, "Command4"));
    }
    auto *label = qobject_cast<FittingLabel *>(findControl(window, qPrintable(name)));
    QVERIFY(label);
    QCOMPARE(label->text(), expected);
    QClipboard *clipboard = QGuiApplication::clipboard();

    clipboard->clear();
    label->setFocus();
    QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), expected);

    clipboard->clear();
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, 2));
    QTest::mouseMove(label, QPoint(label->width() - 1, label->height() - 2));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, label->height() - 2));
    QCOMPARE(label->selection(), expected);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), expected);

    clipboard->clear();
    QContextMenuEvent menuEvent(
        QContextMenuEvent::Mouse, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(label, &menuEvent);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto *copy = menu->findChild<QAction *>("edit-copy");
    QVERIFY(copy);
    QVERIFY(copy->isEnabled());
    copy->trigger();
    menu->close();
    QCOMPARE(clipboard->text(), expected);
}

// Selectable results take the focus by a click only: Tab goes round the design's
// controls alone.
void WindowLookTest::selectableResultsStayOutOfTheTabChain()
{
    start();
    for (QWidget *window : { form1(), form2() }) {
        for (auto *label : window->findChildren<FittingLabel *>()) {
            QVERIFY(label->textInteractionFlags().testFlag(Qt::TextSelectableByMouse)
                || label->objectName() == "Label13");
            QCOMPARE(label->focusPolicy() & Qt::TabFocus, 0);
        }
    }
}

int main(int argc, char *argv[])
{
    return runWindowTest<WindowLookTest>(argc, argv);
}

// The style reads its standard icons when they are first drawn (the menu bar
// asks for one at start): drawn, each is Fusion's, at every size.
void WindowLookTest::standardIconsAreFusions_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("menu bar extension") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
    QTest::newRow("tool bar extension") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    QTest::newRow("critical notice") << int(QStyle::SP_MessageBoxCritical);
    QTest::newRow("dialog OK") << int(QStyle::SP_DialogOkButton);
}

void WindowLookTest::standardIconsAreFusions()
{
    QFETCH(int, which);
    const auto standardPixmap = static_cast<QStyle::StandardPixmap>(which);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const QIcon expected = fusion->standardIcon(standardPixmap);
    const QIcon icon = QApplication::style()->standardIcon(standardPixmap);
    QVERIFY(!expected.isNull());
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), expected.availableSizes());
    for (const int size : { 16, 24, 32, 64 }) {
        QCOMPARE(icon.actualSize(QSize(size, size)), expected.actualSize(QSize(size, size)));
        const QImage drawn = icon.pixmap(size).toImage();
        QVERIFY(!drawn.isNull());
        QCOMPARE(drawn, expected.pixmap(size).toImage());
    }
}

// OK and Cancel of the notices and of the record-number prompt are plain
// captions, as on the desktop's own dialogs: no tick, no cross.
void WindowLookTest::dialogButtonsShowNoIcons()
{
    start();
    QStringList seen;
    QTimer::singleShot(0, this, [&seen] {
        QWidget *notice = QApplication::activeModalWidget();
        QVERIFY(notice);
        for (auto *button : notice->findChildren<QPushButton *>())
            seen << button->text().remove(u'&') + (button->icon().isNull() ? "" : " with an icon");
        notice->close();
    });
    showNotice(form1(), "Not found");
    QCOMPARE(seen, QStringList { "OK" });
    PromptBox prompt(form1(), "Record number:");
    seen.clear();
    for (auto *button : prompt.findChildren<QPushButton *>())
        seen << button->text().remove(u'&') + (button->icon().isNull() ? "" : " with an icon");
    seen.sort();
    QCOMPARE(seen, (QStringList { "Cancel", "OK" }));
}

#include "windowlook_test.moc"
