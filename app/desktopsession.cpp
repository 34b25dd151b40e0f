#include "app/desktopsession.h"

// A desktop session without a display exists only where Qt draws on X11 or
// Wayland: Linux and the other Unix systems, not macOS. On Windows and macOS the
// desktop is always there.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#define KANJI_X11_OR_WAYLAND
#endif

namespace kanji {

#ifdef KANJI_X11_OR_WAYLAND
namespace {

// Qt takes its own options with one dash or two, the value as the next argument.
bool hasQtOption(const QStringList &arguments, const QString &option)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (argument.startsWith(QLatin1String("--")))
            argument.remove(0, 1);
        if (argument == option && !arguments.at(i + 1).isEmpty())
            return true;
    }
    return false;
}

} // namespace

bool desktopSessionAvailable(const QStringList &arguments, const QProcessEnvironment &environment)
{
    const auto isSet
        = [&](const char *name) { return !environment.value(QLatin1String(name)).isEmpty(); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM")
        || hasQtOption(arguments, QStringLiteral("-display"))
        || hasQtOption(arguments, QStringLiteral("-platform"));
}
#else
bool desktopSessionAvailable(const QStringList &, const QProcessEnvironment &)
{
    return true;
}
#endif

QString noDesktopSessionMessage()
{
    return QStringLiteral("kanjilearn: no graphical desktop session (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set); start the program from a desktop.");
}

} // namespace kanji
