#include "application.h"

#include "designfonts.h"

#include <QApplication>
#include <QStyleFactory>

namespace kanji {

void setUpApplication(QApplication &app)
{
    // Hiding a window to show the other must not end the program.
    app.setQuitOnLastWindowClosed(false);
    app.setStyle(QStyleFactory::create("Fusion"));
    installDesignFaces();
    app.setFont(designFont("MS Sans Serif", 8));
}

} // namespace kanji
