#pragma once
// The pictures of the account windows and of the menu's information counter: the three state
// stars, the two photo placeholders, the platform symbols and the Qels coin.

namespace varko {

class ArtSheet;

// Adds "StarR0", "StarY0", "StarG0" (32 x 32), "GAcNoM", "GAcNoF" (200 x 250), "Windows",
// "Android" (16 x 16) and "GQels128" (128 x 128).
void addAccountPictures(ArtSheet& sheet);

} // namespace varko
