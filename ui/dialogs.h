#pragma once

#include <QString>

class QWidget;

namespace kanji {

// The two modal dialogs of both windows, under the university's title.

/** A modal message box with the text, one OK button and no icon. */
void showNotice(QWidget *parent, const QString &text);

/** A modal input box: the typed text on OK, the empty text on Cancel or close. */
QString askText(QWidget *parent, const QString &prompt);

} // namespace kanji
