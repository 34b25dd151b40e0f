// The floor that the program's start-up is measured against: the dictionary
// window's stock controls at the same places, in the same fonts, with Qt's
// defaults for everything else and nothing of the program's own: a main window
// with a menu bar holding "Help", a client of 7200 x 6825 twips (480 x 455
// pixels) and on it the labels, the entry box and the buttons with their
// captions, those that the dictionary window hides at start hidden. Each design
// face is named by the installed face that the program maps it to.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// Twips, 15 to a pixel, as the dictionary window places its controls.
QRect twips(int left, int top, int width, int height)
{
    const auto pixels = [](int value) { return qRound(value / 15.0); };
    return QRect(pixels(left), pixels(top), pixels(width), pixels(height));
}

struct Control
{
    const char *caption;
    int left, top, width, height;
    const char *face; // nullptr: the application's font
    double pointSize;
    bool bold;
    bool centred;
    bool hidden;
};

const Control Labels[] = {
    { "English-Japanese Kanji Dictionary", 0, 240, 7095, 975, "Liberation Sans", 20.25, true, true,
        false },
    { "Version 1.01 (245 kanji of level 3 and 4)", 1320, 840, 3375, 255, nullptr, 0, false, true,
        false },
    { "© TU", 4920, 840, 735, 255, nullptr, 0, false, false, false },
    { "Enter the English word:", 240, 2640, 1815, 255, nullptr, 0, false, false, false },
    { "Record number:", 240, 3000, 1215, 255, nullptr, 0, false, false, false },
    { "", 1560, 3000, 615, 255, nullptr, 0, false, false, false },
    { "", 2520, 3240, 1215, 855, "IPAGothic", 24, false, false, false },
    { "The Kanji and its onyomi:", 240, 3360, 1935, 375, nullptr, 0, false, false, false },
    { "", 3840, 3360, 1455, 375, "IPAPGothic", 12, false, false, true },
    { "Kanji level:", 240, 3840, 975, 255, nullptr, 0, false, false, false },
    { "", 1200, 3840, 495, 255, nullptr, 0, false, false, false },
    { "The Kunyomi:", 240, 4200, 1815, 255, nullptr, 0, false, false, false },
    { "", 2280, 4200, 3015, 375, "IPAPGothic", 12, false, false, true },
    { "Example(s) on Onyomi:", 240, 4800, 1935, 375, nullptr, 0, false, false, false },
    { "", 2280, 4800, 2895, 735, "IPAGothic", 12, false, false, true },
    { "The word in Indonesian:", 240, 5640, 1815, 375, nullptr, 0, false, false, true },
    { "", 2280, 5640, 2655, 375, "IPAPGothic", 12, false, false, true },
    { "NOTE: ( ) on kunyomi indicates intransitif verb/jidoushi", 240, 6240, 4695, 255, nullptr, 0,
        false, false, false },
};

const Control Buttons[] = {
    { "Exit", 5400, 5640, 1335, 615, nullptr, 0, false, false, false },
    { "Search for the word", 4800, 2640, 1935, 375, nullptr, 0, false, false, false },
    { "Hear the kunyomi sound", 5400, 3240, 1335, 735, nullptr, 0, false, false, true },
    { "Show/hide Onyomi, Kunyomi, Example", 5400, 4080, 1335, 855, nullptr, 0, false, false,
        false },
    { "English to Japanese", 240, 1440, 975, 615, nullptr, 0, false, false, false },
    { "Japanese to English", 1320, 1440, 855, 615, nullptr, 0, false, false, false },
    { "Browse Up", 2400, 1440, 1215, 255, nullptr, 0, false, false, false },
    { "Browse Down", 2400, 1800, 1215, 255, nullptr, 0, false, false, false },
    { "Show/hide the word in Indonesian", 4800, 2040, 1935, 495, nullptr, 0, false, false, true },
    { "Check Expression", 4800, 1440, 1935, 495, nullptr, 0, false, false, false },
};

void place(QWidget *control, const Control &design)
{
    control->setGeometry(twips(design.left, design.top, design.width, design.height));
    if (design.face) {
        QFont font(QString::fromLatin1(design.face));
        font.setPointSizeF(design.pointSize);
        font.setBold(design.bold);
        control->setFont(font);
    }
    if (design.centred)
        qobject_cast<QLabel *>(control)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    if (design.hidden)
        control->hide();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    QApplication::setFont(font);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addAction(QStringLiteral("Help"));
    auto *client = new QWidget(&window);
    client->setFixedSize(480, 455);
    window.setCentralWidget(client);

    for (const Control &design : Labels) {
        auto *label = new QLabel(QString::fromUtf8(design.caption), client);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        place(label, design);
    }
    QFont entryFont(QStringLiteral("IPAPGothic"));
    entryFont.setPointSize(12);
    auto *entry = new QLineEdit(client);
    entry->setGeometry(twips(2280, 2640, 2415, 375));
    entry->setFont(entryFont);
    for (const Control &design : Buttons)
        place(new QPushButton(QString::fromUtf8(design.caption), client), design);

    window.show();
    return app.exec();
}
