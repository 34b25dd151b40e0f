#include "encoding.h"
#include "look.h"
#include "startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    return runProgram(app, shiftJisConversionAvailable());
}
