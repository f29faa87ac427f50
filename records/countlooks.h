#pragma once
// The four looks of the general count window: where its pieces stand, which pictures they take
// and how the heading band is drawn.

#include "windowlook.h"

#include <QSize>
#include <QString>

#include <array>

class QPainter;

namespace varko {

class CardPictureStore;
class WindowGraphics;

// The kinds of game the count tells apart.
enum class CountGame { Computer, RatedOnline, Lan, Tournament };

// Where the pieces of the window stand in one design.
struct CountLook {
    int clientHeight;
    int bandHeight;
    int headingTop;
    int headingLeft;
    int labelLeft;
    std::array<int, 7> rowTops;
    std::array<int, 7> valueTops;
    int okTop;
    int counterLeft;
    int counterTop;
    int emblemTop;
    std::array<int, 2> emblemLefts;
    QSize emblemSize;
    int accountLeft; // the account badge; its lamp 24 to the right
    int accountTop;
};

const CountLook& CountLookOf(WindowDesign design);

// The design the window can show: the purple and concise looks are made of pictures of the
// window-graphics library and are shown gray aristocratic without them.
WindowDesign ShownCountDesign(WindowDesign wanted, const WindowGraphics& graphics);

// The side emblems by the kind of game, the program's own ("GClub") in the gray designs and the
// library's ("Gif") in the purple one; the right one only for games of the club.
std::array<QString, 2> CountEmblemNames(CountGame game, bool purple);

struct CountBand {
    WindowDesign design;
    int accountState;
    int iconFrame; // the purple design's icon animation
    QString info;  // the aristocratic cap's word; the ribbon's when its heading picture is missing
};

// The backdrop or heading band with the account badge; the rows are drawn over it.
void PaintCountBand(QPainter& p, const CountBand& band, int width, const WindowGraphics& graphics,
                    const CardPictureStore& pictures);

} // namespace varko
