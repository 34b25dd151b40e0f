#pragma once

#include <QLabel>
#include <QPushButton>

class QAbstractButton;

namespace kanji {

/** Enter and Escape press no button: only Space does, whatever the desktop's keys. */
void pressOnlyWithSpace(QAbstractButton *button);

// A button whose caption wraps at spaces within its width, as the design's
// narrow buttons need. Only Space presses it. A checkable one looks the same
// checked or not: its caption says what it does.
class WrappingButton final : public QPushButton
{
    Q_OBJECT
public:
    enum class Kind { Push, Toggle };

    /** A toggle is checkable from the start, so that it is one to assistive technology too. */
    WrappingButton(const QString &caption, QWidget *parent, Kind kind = Kind::Push);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A caption: a plain-text label that wraps at spaces and reports a click.
class CaptionLabel final : public QLabel
{
    Q_OBJECT
public:
    CaptionLabel(const QString &caption, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace kanji
