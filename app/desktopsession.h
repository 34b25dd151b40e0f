#pragma once

// Whether the program has a desktop to open its windows on, asked before Qt is
// started: without one Qt's platform plugin aborts the process with a message
// about reinstalling the application.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kanji {

/**
 * False when Qt would find no display: no X11 display (DISPLAY, or the option
 * -display) and no Wayland display (WAYLAND_DISPLAY), and no platform chosen
 * (QT_QPA_PLATFORM, or the option -platform), which may need no display at all.
 * `arguments` are the program's command line, its name first. Always true on
 * Windows and macOS, whose desktop is always there.
 */
bool desktopSessionAvailable(const QStringList &arguments, const QProcessEnvironment &environment);

/** The one line that the program prints when it ends for want of a desktop. */
QString noDesktopSessionMessage();

} // namespace kanji
