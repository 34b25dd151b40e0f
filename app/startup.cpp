#include "startup.h"

#include "dictionarywindow.h"
#include "kanjiprogram.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <memory>

namespace kanji {

namespace {

int showStartError(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, DictionaryWindow::Caption, text, QMessageBox::Ok);
    box.exec();
    return 1;
}

} // namespace

QString missingShiftJisMessage()
{
    return QStringLiteral(
        "The program cannot start: this system cannot convert text to Shift-JIS (code "
        "page 932), the encoding of the kanji table. The glibc conversion modules "
        "(gconv, with CP932.so) are missing; on Debian they come with the package libc6.");
}

int runProgram(QApplication &app, bool shiftJisAvailable)
{
    if (!shiftJisAvailable)
        return showStartError(missingShiftJisMessage());
    std::unique_ptr<KanjiProgram> program;
    try {
        program = std::make_unique<KanjiProgram>();
    } catch (const std::exception &error) {
        return showStartError(
            QStringLiteral("The program cannot start: %1.").arg(QString::fromUtf8(error.what())));
    }
    QObject::connect(
        program.get(), &KanjiProgram::ended, &app, &QApplication::quit, Qt::QueuedConnection);
    program->start();
    return app.exec();
}

} // namespace kanji
