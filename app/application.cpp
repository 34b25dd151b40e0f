#include "application.h"

#include "designfonts.h"
#include "designstyle.h"

#include <QApplication>

namespace kanji {

void setUpApplication(QApplication &app)
{
    // Hiding a window to show the other must not end the program.
    app.setQuitOnLastWindowClosed(false);
    app.setStyle(new DesignStyle);
    installDesignFaces();
    app.setFont(designFont("MS Sans Serif", 8));
}

} // namespace kanji
