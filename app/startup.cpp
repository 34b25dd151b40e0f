#include "app/startup.h"

#include "app/kanjiprogram.h"
#include "dictionary/dictionarywindow.h"
#include "table/encoding.h"
#include "table/kanjitable.h"
#include "ui/designfonts.h"
#include "ui/dialogs.h"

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

// Every letter beyond ASCII that the records' kanji and examples show.
QString japaneseLetters(const KanjiTable &table)
{
    QString letters;
    for (int record = 1; record <= table.recordCount(); ++record) {
        for (KanjiField field : { KanjiField::Kanji, KanjiField::Example }) {
            const QString text = QString::fromStdString(fromShiftJis(table.cell(field, record)));
            for (QChar letter : text) {
                if (letter.unicode() > 0x7F && !letters.contains(letter))
                    letters += letter;
            }
        }
    }
    return letters;
}

} // namespace

QString missingJapaneseFontMessage()
{
    return QStringLiteral("No font on this system shows Japanese text: every kanji appears "
                          "as an empty box.\n\nOn Debian, this package brings one:\n"
                          "apt install fonts-ipafont-gothic");
}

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
    if (!japaneseFacesShow(japaneseLetters(program->table())))
        showNotice(program->dictionaryWindow(), missingJapaneseFontMessage());
    return app.exec();
}

} // namespace kanji
