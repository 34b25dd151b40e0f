#pragma once

#include <QTimer>
#include <QWidget>

namespace kanji {

// What assistive technology (a screen reader over AT-SPI) reads of the windows,
// beyond what Qt gives every control:
//
// - A result (a record's field, the info line, a verb form) is labelled by its
//   caption, so that it is read "The Kunyomi: warui", and a change of either is
//   told to the bus.
// - A result that the learner shows and hides stays known as on view, with no
//   text while hidden: a screen reader that met it hidden never loses it.
// - An entry box answers every question about its text's characters, words,
//   sentences and lines at once, whatever the text holds.
// - An Announcer has the screen reader speak what an action showed, as a
//   notification, wherever the focus is.

/** Installs the interfaces above; each window calls it, the first call counts. */
void installResultAccessibility();

/**
 * Labels `result` by `caption` (a label or a check box): the result is read as
 * the caption's text, a space and its own text. `staysInView`: hidden, it is
 * still on view to assistive technology, without text.
 */
void setResultCaption(QWidget *result, QWidget *caption, bool staysInView = false);

/** What a result is heard as: its caption and text, or "" while hidden. */
QString resultName(const QWidget *result);

/** Tells assistive technology that the result's text, caption or visibility changed. */
void resultChanged(QWidget *result);

// An invisible child of a window that has the screen reader speak a text: it
// comes into view as a notification whose name is the text, and goes out of
// view again once told, so that neither a screen reader's review of the window
// nor the window's next show reads it again.
class Announcer final : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);

    /** Has the text spoken; an empty text says nothing. */
    void announce(const QString &text);
    /** The text spoken last. */
    QString message() const { return m_message; }

private:
    QString m_message;
    // Takes it out of view once the events of its coming into view are out.
    QTimer m_outOfView;
};

} // namespace kanji
