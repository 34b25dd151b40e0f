#pragma once

class QApplication;

namespace kanji {

/**
 * The program's name and version, the application id that ties its windows to
 * its desktop entry, and its icon as the window icon of every window and dialog.
 * The display name stays unset: on X11 Qt would append it to every caption.
 */
void setUpIdentity(QApplication &app);

} // namespace kanji
