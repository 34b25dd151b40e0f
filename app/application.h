#pragma once

class QApplication;

namespace kanji {

/**
 * What holds for the whole program: Qt's Fusion style, the design faces mapped
 * to installed ones with the window font as default, and an end only by Exit,
 * not when the last window is hidden.
 */
void setUpApplication(QApplication &app);

} // namespace kanji
