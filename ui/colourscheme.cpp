#include "ui/colourscheme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace kanji {

bool isDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness()
        < palette.color(QPalette::WindowText).lightness();
}

namespace {

struct ColourScheme
{
    QColor back;
    QColor text;
    QColor highlight;
    QColor highlightText;
};

// Light: black on light steel blue (11.8:1), a white cell with black text (21:1).
// Dark: white on dark steel blue (11.0:1), the light steel blue for a highlighted
// cell with black text (11.8:1), which stands 6.2:1 apart from the dark back.
const ColourScheme LightScheme { QColor(0xB0, 0xC4, 0xDE), QColor(0, 0, 0),
    QColor(0xFF, 0xFF, 0xFF), QColor(0, 0, 0) };
const ColourScheme DarkScheme { QColor(0x2B, 0x3D, 0x55), QColor(0xFF, 0xFF, 0xFF),
    QColor(0xB0, 0xC4, 0xDE), QColor(0, 0, 0) };

const ColourScheme &scheme()
{
    return isDarkPalette(QApplication::palette()) ? DarkScheme : LightScheme;
}

} // namespace

QColor windowBackColor()
{
    return scheme().back;
}

QColor windowTextColor()
{
    return scheme().text;
}

QColor highlightColor()
{
    return scheme().highlight;
}

QColor highlightTextColor()
{
    return scheme().highlightText;
}

void setSchemeColours(QWidget *widget, bool highlight)
{
    const QColor back = highlight ? highlightColor() : windowBackColor();
    const QColor text = highlight ? highlightTextColor() : windowTextColor();
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive }) {
        palette.setColor(group, QPalette::Window, back);
        palette.setColor(group, QPalette::WindowText, text);
        if (qobject_cast<QAbstractButton *>(widget)) {
            palette.setColor(group, QPalette::Button, back);
            palette.setColor(group, QPalette::ButtonText, text);
        }
    }
    // A disabled control keeps the background; its text greys as the desktop's does.
    palette.setColor(QPalette::Disabled, QPalette::Window, back);
    if (qobject_cast<QAbstractButton *>(widget))
        palette.setColor(QPalette::Disabled, QPalette::Button, back);
    widget->setPalette(palette);
}

} // namespace kanji
