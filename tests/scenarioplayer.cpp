/*
 * Carries out parsed steps one at a time against the program's two windows and reports the first
 * one that does not hold as a Failure for its line. play records the step's line and lets run
 * dispatch on the verb. If the step itself passed, play returns any fault the dialog watcher
 * noted. Actions such as click, type, key and close first resolve a scenario name to a widget or
 * the Help menu entry and check that it can be used. They then send real events through act, which
 * runs them under ScenarioDialogs so any dialog they open is answered. Checks read widget state
 * back and report a mismatch through expectedSaw.
 */
#include "tests/scenarioplayer.h"

#include "app/kanjiprogram.h"
#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"
#include "tests/windowdriver.h"
#include "ui/colourscheme.h"
#include "ui/designunits.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace kanji {

namespace {

// Names a widget from the object names of its window and itself plus any index property, then adds
// its class, e.g. Form2.Label2[5] (QLabel); a null widget reads as nothing.
QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    QString name = widget->window()->objectName() + u'.' + widget->objectName();
    if (widget->property("index").isValid())
        name += QStringLiteral("[%1]").arg(widget->property("index").toInt());
    return name + QStringLiteral(" (%1)").arg(widget->metaObject()->className());
}

// Turns pixels back into twips for messages, in the LEFT TOP WIDTH HEIGHT order that
// expect-geometry takes.
QString twipsText(const QRect &pixels)
{
    return QStringLiteral("%1 %2 %3 %4")
        .arg(pixels.x() * TwipsPerPixel)
        .arg(pixels.y() * TwipsPerPixel)
        .arg(pixels.width() * TwipsPerPixel)
        .arg(pixels.height() * TwipsPerPixel);
}

// Returns no value for widget kinds without a caption; check turns that into an "expected ... with
// a text" failure.
std::optional<QString> captionOf(const QWidget *widget)
{
    if (auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    return std::nullopt;
}

// Returns the state words on and off that expect-highlight compares against, or a description of
// anything else so that a mismatch names it.
QString backgroundName(const QWidget *cell)
{
    const QColor colour = cell->palette().color(QPalette::Window);
    // A cell that does not fill its background never shows its palette colour, so that colour is
    // not reported.
    if (!cell->autoFillBackground())
        return QStringLiteral("a cell that paints no background");
    // rgb() drops alpha, so only the colour channels have to match.
    if (colour.rgb() == highlightColor().rgb())
        return QStringLiteral("on");
    if (colour.rgb() == windowBackColor().rgb())
        return QStringLiteral("off");
    return QStringLiteral("the colour ") + colour.name();
}

// Where a control stands in the design: from its frame, or from its window's
// client area.
QWidget *designContainerOf(QWidget *widget)
{
    // Climbs to the nearest group box or window, whichever comes first, passing over plain layout
    // widgets.
    QWidget *container = widget->parentWidget();
    while (container && !container->isWindow() && !qobject_cast<QGroupBox *>(container))
        container = container->parentWidget();
    // In a main window, positions count from the central widget, so the menu bar's height is not
    // included.
    if (auto *main = qobject_cast<QMainWindow *>(container); main && main->centralWidget())
        return main->centralWidget();
    // A widget with no parent is measured against itself, which gives 0 0.
    return container ? container : widget;
}

} // namespace

ScenarioPlayer::ScenarioPlayer(KanjiProgram &program)
    : m_program(program)
{ }

std::optional<Failure> ScenarioPlayer::play(const Step &step)
{
    // act passes this line to the dialog watcher, so dialogs are filed under the step that opened
    // them.
    m_line = step.line;
    std::optional<QString> message = run(step);
    // A dialog fault is reported only when the step itself passed; takeFault clears it, so it is
    // reported once.
    if (!message)
        message = m_dialogs.takeFault();
    if (!message)
        return std::nullopt;
    return Failure { step.line, *message };
}

std::optional<QString> ScenarioPlayer::run(const Step &step)
{
    // Actions pass once their events are sent. answer and cancel only queue a reply for a later
    // input box, so they must come before the step that opens it.
    switch (step.verb) {
    case Verb::Click:
        return click(step.control);
    case Verb::Type:
        return type(step.control, step.text);
    case Verb::Key:
        return pressKey(step.text);
    case Verb::Clipboard:
        QGuiApplication::clipboard()->setText(step.text);
        return std::nullopt;
    case Verb::ClipboardClear:
        QGuiApplication::clipboard()->clear();
        return std::nullopt;
    case Verb::Answer:
        m_dialogs.queueAnswer(step.line, step.text);
        return std::nullopt;
    case Verb::Cancel:
        m_dialogs.queueAnswer(step.line, std::nullopt);
        return std::nullopt;
    case Verb::Close:
        return closeWindow(step.window);
    case Verb::ExpectNotice:
        return m_dialogs.checkNotice(step.text);
    case Verb::ExpectPrompt:
        return m_dialogs.checkPrompt(step.text);
    case Verb::ExpectNoDialog:
        return m_dialogs.checkNoDialog();
    case Verb::ExpectEnded:
        // Fails unless the program reports that it ended and neither window is still shown; hidden
        // and unloaded windows both count as ended.
        if (!m_program.hasEnded() || windowState("Form1") == u"shown"
            || windowState("Form2") == u"shown")
            return expectedSaw("the program ended",
                "it running with Form1 " + windowState("Form1") + " and Form2 "
                    + windowState("Form2"));
        return std::nullopt;
    case Verb::ExpectWindow:
        if (windowState(step.window) != step.text)
            return expectedSaw(
                step.window + u' ' + step.text, step.window + u' ' + windowState(step.window));
        return std::nullopt;
    // The remaining verbs are the per-control checks.
    default:
        return check(step);
    }
}

// The checks of one control.
std::optional<QString> ScenarioPlayer::check(const Step &step)
{
    // The name is resolved first, so an unknown or ambiguous name fails the same way for every
    // check.
    const Target target = resolve(step.control);
    if (!target.error.isEmpty())
        return target.error;
    const QString name = step.control.toString();
    if (step.verb == Verb::Expect) {
        const std::optional<QString> caption
            = target.action ? target.action->text() : captionOf(target.widget);
        if (!caption)
            return expectedSaw(
                name + " with a text", "a " + QString(target.widget->metaObject()->className()));
        if (*caption != step.text)
            return expectedSaw(name + u' ' + quoted(step.text), quoted(*caption));
        return std::nullopt;
    }
    if (step.verb == Verb::ExpectShown || step.verb == Verb::ExpectHidden) {
        // The control's own setting, which it keeps while its window is hidden.
        const bool shown = target.action ? target.action->isVisible() : !target.widget->isHidden();
        if (shown != (step.verb == Verb::ExpectShown))
            return expectedSaw(
                name + (shown ? " hidden" : " shown"), QString(shown ? "it shown" : "it hidden"));
        return std::nullopt;
    }
    // Geometry, ticks, highlight and focus apply only to widgets, so the Help menu entry fails
    // here.
    if (!target.widget)
        return expectedSaw(name + " to be a control with that property", "a menu entry");
    if (step.verb == Verb::ExpectGeometry)
        return checkGeometry(step, target);
    return checkState(step, target);
}

std::optional<QString> ScenarioPlayer::checkGeometry(const Step &step, const Target &target)
{
    QWidget *widget = target.widget;
    // The position is taken relative to designContainerOf and the size in pixels, so both line up
    // with the design's coordinates.
    const QRect actual(widget->mapTo(designContainerOf(widget), QPoint(0, 0)), widget->size());
    const int values[] = { actual.x(), actual.y(), actual.width(), actual.height() };
    for (size_t i = 0; i < step.twips.size(); ++i) {
        // Each expected twip value is converted to pixels and may differ from the actual value by
        // at most one pixel. The message shows all four expected values and all four actual ones,
        // in twips.
        if (std::abs(values[i] - step.twips[i] / TwipsPerPixel) > 1.0)
            return expectedSaw(QStringLiteral("%1 at %2 %3 %4 %5")
                                   .arg(step.control.toString())
                                   .arg(step.twips[0])
                                   .arg(step.twips[1])
                                   .arg(step.twips[2])
                                   .arg(step.twips[3]),
                twipsText(actual));
    }
    return std::nullopt;
}

// Ticks, highlight and focus.
std::optional<QString> ScenarioPlayer::checkState(const Step &step, const Target &target)
{
    const QString name = step.control.toString();
    if (step.verb == Verb::ExpectTicked) {
        auto *box = qobject_cast<QCheckBox *>(target.widget);
        if (!box)
            return expectedSaw(name + " to be a check box", describe(target.widget));
        const Qt::CheckState state = box->checkState();
        // A partially checked box reads greyed, which never equals yes or no, so it always fails.
        const QString saw = state == Qt::Checked ? "yes" : state == Qt::Unchecked ? "no" : "greyed";
        if (saw != step.text)
            return expectedSaw(name + " ticked " + step.text, "ticked " + saw);
        return std::nullopt;
    }
    if (step.verb == Verb::ExpectHighlight) {
        const QString saw = backgroundName(target.widget);
        if (saw != step.text)
            return expectedSaw(name + " highlight " + step.text, "highlight " + saw);
        return std::nullopt;
    }
    // Reached only for expect-focus. It reads the window's own focus widget, so focus can be
    // checked even while another window is active.
    QWidget *focus = target.widget->window()->focusWidget();
    if (focus != target.widget)
        return expectedSaw("the focus on " + name, "it on " + describe(focus));
    return std::nullopt;
}

std::optional<QString> ScenarioPlayer::click(const ControlName &name)
{
    const Target target = resolve(name);
    if (!target.error.isEmpty())
        return target.error;
    if (auto notOnView = onView(target, name))
        return notOnView;
    // Menu entries are clicked on the dictionary window's menu bar, at the centre of the entry's
    // place there; an entry that is not on the bar fails.
    if (target.action) {
        QMenuBar *bar = m_program.dictionaryWindow()->menuBar();
        if (!bar->actions().contains(target.action))
            return expectedSaw(name.toString() + " in the menu bar", "it elsewhere");
        const QPoint centre = bar->actionGeometry(target.action).center();
        act([&] { QTest::mouseClick(bar, Qt::LeftButton, {}, centre); });
        return std::nullopt;
    }
    // A real click lands on whatever lies on top at that point.
    QWidget *window = target.widget->window();
    const QPoint centre = target.widget->rect().center();
    // childAt takes window coordinates, so the control's centre is mapped into them first.
    QWidget *hit = window->childAt(target.widget->mapTo(window, centre));
    // The click counts if it lands on the control or on one of its children; anything else
    // covering that point fails the step.
    if (hit != target.widget && !target.widget->isAncestorOf(hit))
        return expectedSaw(
            "the click to reach " + name.toString(), describe(hit) + " on top of it");
    act([&] { QTest::mouseClick(target.widget, Qt::LeftButton, {}, centre); });
    return std::nullopt;
}

// As a learner who clicks into the box, selects everything and types; the text
// comes in through the input method, so any character arrives whole.
std::optional<QString> ScenarioPlayer::type(const ControlName &name, const QString &text)
{
    const Target target = resolve(name);
    if (!target.error.isEmpty())
        return target.error;
    auto *box = qobject_cast<QLineEdit *>(target.widget);
    if (!box)
        return expectedSaw(name.toString() + " to be a text box", describe(target.widget));
    if (auto notOnView = onView(target, name))
        return notOnView;
    act([&] {
        box->setFocus(Qt::MouseFocusReason);
        // Selecting everything first makes the commit replace the old text, so "abc" typed over
        // "xyz" leaves abc.
        box->selectAll();
        // Empty text clears the box with Delete; an already empty box has no selection, so nothing
        // is sent.
        if (text.isEmpty()) {
            if (box->hasSelectedText())
                QTest::keyClick(box, Qt::Key_Delete);
            return;
        }
        // A committed input-method string inserts the whole text at once, so characters that no
        // key produces still arrive.
        QInputMethodEvent typing;
        typing.setCommitString(text);
        QCoreApplication::sendEvent(box, &typing);
    });
    return std::nullopt;
}

std::optional<QString> ScenarioPlayer::pressKey(const QString &keyName)
{
    // The parser allows only Tab, Enter and Escape, so any name other than the first two is
    // Escape.
    const Qt::Key key = keyName == u"Tab" ? Qt::Key_Tab
        : keyName == u"Enter"             ? Qt::Key_Return
                                          : Qt::Key_Escape;
    QWidget *onView = nullptr;
    // The later window wins, so when both windows are shown Form2 gets the key.
    for (const char *name : { "Form1", "Form2" }) {
        if (windowState(name) == u"shown")
            onView = window(name);
    }
    if (!onView)
        return expectedSaw("a window on view to take the key " + keyName, "none");
    // Falls back to the window itself when nothing in it has focus.
    QWidget *receiver = onView->focusWidget() ? onView->focusWidget() : onView;
    act([&] { QTest::keyClick(receiver, key); });
    return std::nullopt;
}

std::optional<QString> ScenarioPlayer::closeWindow(const QString &windowName)
{
    // Only a shown window has a close box to press; a hidden or unloaded window fails and its
    // state is reported.
    if (windowState(windowName) != u"shown")
        return expectedSaw(windowName + " on view to press its close box",
            windowName + u' ' + windowState(windowName));
    QWidget *target = window(windowName);
    act([&] { target->close(); });
    return std::nullopt;
}

QWidget *ScenarioPlayer::window(const QString &name) const
{
    // Form1 is the dictionary window and Form2 the checker window; a null from the program, or any
    // other name, reads as unloaded in windowState.
    if (name == u"Form1")
        return m_program.dictionaryWindow();
    if (name == u"Form2")
        return m_program.checkerWindow();
    return nullptr;
}

QString ScenarioPlayer::windowState(const QString &name) const
{
    const QWidget *widget = window(name);
    if (!widget)
        return QStringLiteral("unloaded");
    return widget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

ScenarioPlayer::Target ScenarioPlayer::resolve(const ControlName &name) const
{
    Target target;
    QWidget *form = window(name.window);
    if (!form) {
        target.error = expectedSaw(name.toString(), name.window + " not loaded");
        return target;
    }
    // Form1.Help without an index is the Help menu entry, found by object name among the window's
    // children, rather than a widget.
    if (name.window == u"Form1" && name.control == u"Help" && name.index < 0) {
        target.action = form->findChild<QAction *>(QStringLiteral("Help"));
        if (!target.action)
            target.error = expectedSaw(name.toString(), "no menu entry Help");
        return target;
    }
    // Two lookups: widgets with the control's name, and those matching the index as well. The
    // highest index property among the first lookup gives the array's extent; indexes 0, 1 and 2
    // give "elements 0 to 2".
    const QList<QWidget *> named = findControls(form, name.control);
    const QList<QWidget *> elements = findControls(form, name.control, name.index);
    int lastIndex = -1;
    for (QWidget *widget : named) {
        const QVariant index = widget->property("index");
        lastIndex = index.isValid() ? std::max(lastIndex, index.toInt()) : lastIndex;
    }
    if (elements.size() == 1) {
        // Exactly one match succeeds; each following branch picks the message that best explains
        // the miss.
        target.widget = elements.front();
    } else if (named.isEmpty()) {
        target.error = expectedSaw(name.toString(), "no such control in " + name.window);
    } else if (lastIndex < 0) {
        // Widgets with that name exist but none has an index property, so the name is not a
        // control array.
        target.error = expectedSaw(name.toString(), "a single control, no control array");
    } else if (elements.isEmpty()) {
        // The name is a control array, but the requested index matched no element.
        target.error = expectedSaw(
            name.toString(), QStringLiteral("a control array of elements 0 to %1").arg(lastIndex));
    } else {
        // More than one widget matched, so the scenario must name a single element.
        target.error = expectedSaw(name.toString(),
            QStringLiteral("a control array of elements 0 to %1; name one, as %2[0]")
                .arg(lastIndex)
                .arg(name.toString()));
    }
    return target;
}

std::optional<QString> ScenarioPlayer::onView(const Target &target, const ControlName &name) const
{
    const QString expected = name.toString() + " on view";
    // Checks run from the widest cause to the narrowest: the program ended, then the window is not
    // shown, then the control's own state. The message names the first reason the control cannot
    // be used.
    if (m_program.hasEnded())
        return expectedSaw(expected, "the program ended");
    if (windowState(name.window) != u"shown")
        return expectedSaw(expected, name.window + u' ' + windowState(name.window));
    if (target.action) {
        if (!target.action->isVisible() || !target.action->isEnabled())
            return expectedSaw(expected, "the menu entry hidden or disabled");
        return std::nullopt;
    }
    if (target.widget->isHidden())
        return expectedSaw(expected, "it hidden");
    // isHidden is the control's own setting; when that passes but isVisible fails, some container
    // of the control is hidden.
    if (!target.widget->isVisible())
        return expectedSaw(expected, "a container of it hidden");
    // A disabled control cannot take clicks or typing, so it also fails here.
    if (!target.widget->isEnabled())
        return expectedSaw(expected + " and enabled", "it disabled");
    return std::nullopt;
}

} // namespace kanji
