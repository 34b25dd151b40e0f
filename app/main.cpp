#include "kanjiprogram.h"
#include "look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Hiding a window to show the other must not end the program; only Exit does.
    app.setQuitOnLastWindowClosed(false);
    applyLook(app);
    KanjiProgram program;
    QObject::connect(
        &program, &KanjiProgram::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
