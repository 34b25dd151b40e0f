#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QApplication;
class QWidget;

// The look both windows share, and their two kinds of dialog.

/**
 * The background of both windows, their labels, frame and check boxes, and of a
 * grid cell without highlight. Chosen in place of a desktop colour: black text
 * reads well on it and a white cell stands out from it.
 */
QColor windowBackColor();

/** The highlight of a grid cell. */
inline QColor highlightColor()
{
    return QColor(255, 255, 255);
}

/**
 * Style, default font and the mapping of the design faces to installed ones; and
 * the program ends only by Exit, not when the last window is hidden.
 */
void setUpApplication(QApplication &app);

/** A font by its design face; setUpApplication() maps the face to an installed one. */
QFont designFont(const char *family, double pointSize, bool bold = false);

/** Design units (twips, 15 to a pixel) to device-independent pixels. */
QRect twipsRect(int left, int top, int width, int height);

/** A modal message box with the text, one OK button and no icon. */
void showNotice(QWidget *parent, const QString &text);

/** A modal input box: the typed text on OK, the empty text on Cancel or close. */
QString askText(QWidget *parent, const QString &prompt);
