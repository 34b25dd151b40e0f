#include "app/application.h"
#include "app/desktopsession.h"
#include "app/identity.h"
#include "app/startup.h"
#include "table/encoding.h"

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
