#pragma once
// The mouse cursors of the program: its own arrow and pointing hand, or the system's when the
// cursor option is off (or the pictures are missing).

#include <QCursor>

class QWidget;

namespace varko {

QCursor ArrowCursor(bool own);
QCursor HandCursor(bool own);

// A window and everything in it: the arrow over the window, the hand over its buttons.
void ApplyCursors(QWidget& window, bool own);

} // namespace varko
