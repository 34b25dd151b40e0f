#include "app/application.h"

#include "ui/designfonts.h"
#include "ui/designstyle.h"

#include <QApplication>

namespace kanji {

void setUpApplication(QApplication &app)
{
    // Hiding a window to show the other must not end the program.
    app.setQuitOnLastWindowClosed(false);
    // The application takes the style and deletes it at its end.
    // NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
    app.setStyle(new DesignStyle);
    installDesignFaces();
    // NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)
    app.setFont(designFont("MS Sans Serif", 8));
}

} // namespace kanji
