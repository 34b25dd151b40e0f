#include "application.h"
#include "encoding.h"
#include "identity.h"
#include "startup.h"

#include <QApplication>

using namespace kanji;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    setUpIdentity(app);
    return runProgram(app, shiftJisConversionAvailable());
}
