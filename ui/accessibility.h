#pragma once

#include <QTimer>
#include <QWidget>

namespace kanji {

// What assistive technology (a screen reader over AT-SPI) reads of a result (a
// record's field, the info line, a verb form): it is labelled by its caption, so
// that it is read "The Kunyomi: warui", and a change of either is told to the
// bus. A result that the learner shows and hides can stay known as on view, with
// no text while hidden: a screen reader that met it hidden never loses it.

/**
 * Labels `result` by `caption` (a label or a check box): the result is read as
 * the caption's text, a space and its own text. `staysInView`: hidden, it is
 * still on view to assistive technology, without text.
 */
void setResultCaption(QWidget *result, QWidget *caption, bool staysInView = false);

/** The caption that labels the result; none if it has none. */
QWidget *resultCaption(const QWidget *result);

/** Whether the result, hidden, stays on view to assistive technology. */
bool staysInView(const QWidget *result);

/** The result's own text, without its caption; none while it shows its design name. */
QString resultText(const QWidget *result);

/** What a result is heard as: its caption and text, or "" while hidden. */
QString resultName(const QWidget *result);

/** Tells assistive technology that the result's text, caption or visibility changed. */
void notifyResultChanged(QWidget *result);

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
