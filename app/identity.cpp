#include "app/identity.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace kanji {

namespace {

// PNG files decoded by Qt's own PNG reader, named as such. An SVG would load Qt's
// SVG icon engine plugin (and Qt SVG) before the first frame, and so would a
// reader left to find the format itself: it first loads every image format
// plugin (GIF, ICO, JPEG, SVG) to ask each whether it reads the file.
QIcon windowIcon()
{
    QIcon icon;
    for (const int size : { KANJI_WINDOW_ICON_SIZES }) {
        QImageReader reader(QStringLiteral(":/icons/%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

void setUpIdentity(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral(KANJI_APPLICATION_NAME));
    QApplication::setApplicationVersion(QStringLiteral(KANJI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KANJI_APP_ID));
    app.setWindowIcon(windowIcon());
}

} // namespace kanji
