#include "identity.h"
#include "kanjiprogram.h"
#include "look.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    setUpIdentity(app);
    KanjiProgram program;
    QObject::connect(
        &program, &KanjiProgram::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    program.start();
    return app.exec();
}
