#pragma once
// The furniture of the table around the cards: score boards, the deal counter and message
// frames, name plates, the talon's badges and the move timers' plates.

namespace varko {

class ArtSheet;

// Adds "TabloSm" "TabloBg", "RamkaDBSm" "RamkaDBBg", "RamkaERSm" "RamkaERBg", the name plates
// "SPBlue" "SPGreen" "SPRed" "SPYellow" "SPFiolet" with their "B" forms, "GKolodaSmall(B)",
// "GKolodaLarge(B)", "GTimerR" and "GTimerY".
void addTablePieces(ArtSheet& sheet);

} // namespace varko
