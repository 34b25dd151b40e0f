// The floor that the program's start-up is measured against: a bare Qt Widgets
// window with the dictionary window's client size (7200 x 6825 twips, 480 x 455
// pixels) and kanji in four labels, with Qt's defaults for everything else.

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(480, 455);
    const char16_t *kanji[] = { u"悪", u"安", u"日本語", u"漢字の勉強" };
    int top = 20;
    for (const char16_t *text : kanji) {
        auto *label = new QLabel(QString::fromUtf16(text), &window);
        label->setGeometry(20, top, 440, 60);
        top += 100;
    }
    window.show();
    return app.exec();
}
