#include "menuart.h"

#include "artsheet.h"
#include "menuartparts.h"

namespace varko {

void addMenuArt(ArtSheet& sheet) {
    using namespace menuart;
    sheet.add(QStringLiteral("MenuTitle"), menuTitle());
    sheet.add(QStringLiteral("SvLeft"), hangingScroll(Suit::Hearts, Suit::Diamonds));
    sheet.add(QStringLiteral("SvRight"), hangingScroll(Suit::Spades, Suit::Clubs));

    sheet.add(QStringLiteral("GifMenu1"), strip(fanFrame));
    sheet.add(QStringLiteral("GifMenu2"), strip(crownFrame));
    // Without animation the fan shows itself open and the crown between two glints.
    sheet.add(QStringLiteral("GifMenu1Still"), fanFrame(0.5));
    sheet.add(QStringLiteral("GifMenu2Still"), crownFrame(1.0 / kMenuAnimFrames));

    addMenuIcons(sheet);
    addMediaPictures(sheet);
    addCommunityPictures(sheet);
}

} // namespace varko
