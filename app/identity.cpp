#include "identity.h"

#include <QApplication>
#include <QIcon>

namespace kanji {

void setUpIdentity(QApplication &app)
{
    QApplication::setApplicationName(QStringLiteral(KANJI_APPLICATION_NAME));
    QApplication::setApplicationVersion(QStringLiteral(KANJI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(KANJI_APP_ID));
    // Drawn by Qt's SVG icon engine at every size the window system asks for.
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/" KANJI_APP_ID ".svg")));
}

} // namespace kanji
