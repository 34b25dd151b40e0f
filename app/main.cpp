#include "app/application.h"
#include "app/desktopsession.h"
#include "app/identity.h"
#include "app/startup.h"
#include "table/encoding.h"

#include <QApplication>

#include <cstdio>

#ifdef KANJI_HAVE_FONTCONFIG
#include <thread>

#include <fontconfig/fontconfig.h>
#endif

using namespace kanji;

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!desktopSessionAvailable(arguments, QProcessEnvironment::systemEnvironment())) {
        std::fprintf(stderr, "%s\n", qPrintable(noDesktopSessionMessage()));
        return 1;
    }
#ifdef KANJI_HAVE_FONTCONFIG
    // fontconfig reads its configuration and font caches once per process, about
    // 9 ms that the dictionary's first text box would wait for before the window
    // can come on view; they are read on a thread of their own while Qt connects
    // to the display, and Qt then finds them read.
    std::thread fonts([] { FcInit(); });
    QApplication app(argc, argv);
    fonts.join();
#else
    // Without fontconfig (Windows, macOS) Qt asks the system for its fonts itself.
    QApplication app(argc, argv);
#endif
    setUpApplication(app);
    setUpIdentity(app);
    return runProgram(app, shiftJisConversionAvailable());
}
