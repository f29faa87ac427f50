#pragma once
// The program's mouse cursors as 32 x 32 pictures with alpha.

namespace varko {

class ArtSheet;

// Adds "CURARROW" (hot spot 1,1), "CURHAND" (hot spot at the fingertip, 12,1), "CURWAIT" and
// "CUREDIT" (hot spot in the middle, 16,16).
void addCursors(ArtSheet& sheet);

} // namespace varko
