#pragma once
// The furniture of the table around the cards: score boards, the deal counter and message
// frames, name plates, the talon's badges, the move timers' plates, and the plain cloth and the
// plate of game recordings.

namespace varko {

class ArtSheet;

// Adds "TabloSm" "TabloBg", "RamkaDBSm" "RamkaDBBg", "RamkaERSm" "RamkaERBg", the name plates
// "SPBlue" "SPGreen" "SPRed" "SPYellow" "SPFiolet" with their "B" forms, "GKolodaSmall(B)",
// "GKolodaLarge(B)", "GTimerR" and "GTimerY", the cloth of recorded deals "GIFBackGr" and
// the plate "AdvBar3".
void addTablePieces(ArtSheet& sheet);

} // namespace varko
