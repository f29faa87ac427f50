#pragma once
// Every secondary window is dressed the same way before it shows: the design the options ask
// for, the button style, the click effect, the language of lettered headings, what a screen
// reader says about its controls, and their keys (a default button, mnemonics).

#include "windowlook.h"

class QDialog;
class QWidget;

namespace varko {

struct AppContext;
struct Options;

// The look of the secondary windows that the options ask for.
WindowLookSettings WindowLookOf(const Options& options);

// When the purple or concise design cannot be shown for want of the window-graphics library,
// the message names the library once and the options fall back to gray aristocratic.
WindowLook* DressWindow(AppContext& context, QDialog& window, const WindowLook::Window& names);

} // namespace varko
