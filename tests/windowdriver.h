#pragma once

// Finding and driving the windows' controls by their design names, for the
// window tests. The drivers report a missing control instead of checking it
// themselves, so that the calling test stops there: QVERIFY(click(...)).

#include "app/application.h"
#include "app/kanjiprogram.h"
#include "checker/checkerwindow.h"
#include "dictionary/dictionarywindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QWidget>

namespace kanji {

/**
 * The controls named `name`: with an index, only that element of a control array
 * (a control that carries no "index" is no element); without, all of them.
 */
inline QList<QWidget *> findControls(QWidget *window, const QString &name, int index = -1)
{
    QList<QWidget *> found;
    if (!window)
        return found;
    for (QWidget *widget : window->findChildren<QWidget *>(name)) {
        const QVariant element = widget->property("index");
        if (index < 0 || (element.isValid() && element.toInt() == index))
            found.append(widget);
    }
    return found;
}

/** The control named `name` (element `index` of a control array); null if there is none. */
inline QWidget *findControl(QWidget *window, const QString &name, int index = -1)
{
    const QList<QWidget *> found = findControls(window, name, index);
    return found.isEmpty() ? nullptr : found.front();
}

/** Clicks the middle of the named control; false if the window has no such control. */
[[nodiscard]] inline bool click(QWidget *window, const char *name, int index = -1)
{
    QWidget *control = findControl(window, name, index);
    if (!control)
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

/** Sets the text of the named text box; false if the window has no such box. */
[[nodiscard]] inline bool type(QWidget *window, const char *name, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(findControl(window, name));
    if (!edit)
        return false;
    edit->setText(text);
    return true;
}

/**
 * Whether Enter presses a plain button that has the focus, as it does under a
 * desktop platform theme whose button keys take Enter (GTK's); Space alone
 * does under Qt's own. Tells the tests that run under GTK's that it is in force.
 */
inline bool enterPressesAPlainButton()
{
    QPushButton plain("plain");
    plain.show();
    if (!QTest::qWaitForWindowExposed(&plain))
        return false;
    int clicks = 0;
    QObject::connect(&plain, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(&plain, Qt::Key_Return);
    return clicks == 1;
}

/**
 * The checker window on view: "Check Expression" is clicked unless it is on view
 * already; null if the dictionary has no such button.
 */
inline QWidget *shownChecker(KanjiProgram &program)
{
    CheckerWindow *checker = program.checkerWindow();
    if (!checker || checker->isHidden()) {
        if (!click(program.dictionaryWindow(), "Command10"))
            return nullptr;
    }
    return program.checkerWindow();
}

/**
 * The main() of a window test: the program's own application set-up, on Qt's
 * offscreen platform unless another is chosen.
 */
template<class Test>
int runWindowTest(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace kanji
