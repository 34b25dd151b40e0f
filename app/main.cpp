#include "application.h"
#include "desktopsession.h"
#include "encoding.h"
#include "identity.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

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
    QApplication app(argc, argv);
    setUpApplication(app);
    setUpIdentity(app);
    return runProgram(app, shiftJisConversionAvailable());
}
