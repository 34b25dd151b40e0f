#pragma once

#include <QLabel>
#include <QPushButton>

namespace kanji {

// A button whose caption wraps at spaces within its width, as the design's
// narrow buttons need.
class WrappingButton final : public QPushButton
{
    Q_OBJECT
public:
    WrappingButton(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A plain-text label that wraps at spaces and reports a click.
class DesignLabel final : public QLabel
{
    Q_OBJECT
public:
    DesignLabel(const QString &caption, QWidget *parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace kanji
