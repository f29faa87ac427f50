#pragma once
// The four fonts of the settings and the language whose script leads them, handed to the picture
// store, which draws every text with them.

#include "fontroles.h"
#include "options.h"

namespace varko {

void CopyFontSettings(const Options& options, FontRoles& fonts);

} // namespace varko
