#pragma once

// The start of the program: what it needs of the system before any window exists,
// and the run until Exit.

#include <QString>

class QApplication;

namespace kanji {

class KanjiTable;

/** What the error dialog says when this system cannot convert text to Shift-JIS. */
QString missingShiftJisMessage();

/** What the notice at start says when no installed font shows the table's kanji. */
QString missingJapaneseFontMessage();

/** Whether the design faces show every kanji and letter beyond ASCII of the table. */
bool japaneseFontsInstalled(const KanjiTable &table);

/**
 * Runs the program until Exit and returns its exit status. When
 * `shiftJisAvailable` is false (main() asks the system, see
 * shiftJisConversionAvailable()), or the program cannot be set up, no window is
 * made: an error dialog names the cause and the status is 1. When no installed
 * font shows the Japanese letters of the windows, a notice over the dictionary
 * window says which package brings one, and the program goes on; the fonts are
 * looked at only once the window has drawn its first frame, so that the check
 * never delays the start.
 */
int runProgram(QApplication &app, bool shiftJisAvailable);

} // namespace kanji
