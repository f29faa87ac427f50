#pragma once
// The calendar page every calendar picture is drawn on, the twelve signs and the twelve year
// animals of the calendar library.

namespace varko {
class ArtSheet;
}

namespace varko::calart {

// Width and height of a calendar picture, and of the pictures laid on its page at (3, 27).
inline constexpr int kPageWidth = 60, kPageHeight = 100;
inline constexpr int kInsetWidth = 54, kInsetHeight = 68;
inline constexpr int kSignSize = 26;

void addPage(ArtSheet& sheet);
void addSigns(ArtSheet& sheet);
void addAnimals(ArtSheet& sheet);

} // namespace varko::calart
