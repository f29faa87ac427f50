/*
 * Checks the table geometry from window size to finished layout. `TableScale::forWindowSize` turns
 * a window size, and a screen for the full-screen size, into stretch factors and a table size.
 * That scale then feeds `PlaceRect`, `CardCell::of` and `ComputeTableLayout`, so every layout case
 * depends on the scale of its own window size. `FittingWindowSize` and `WindowPlace` decide which
 * saved size is shown and where the window sits on the available screen area. `WideFacesOf` links
 * the deck style to the card cell's shape.
 */
#include "cardcell.h"
#include "tablelayout.h"
#include "tablescale.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// Full-screen cases take sx from the screen width over 760 and sy from the height over 500, and s
// is the smaller of the two. For example, 1900 x 1000 gives sx 2.5, sy 2.0 and s 2.0, and the
// table is the whole screen.
TEST(TableScale, FixedSizesAndFullScreenTakeTheSmallerStretch) {
    struct Case {
        int size;
        QSize screen;
        double sx, sy, s;
        QSize table;
    };
    const Case cases[] = {
        {1, {}, 1.0, 1.0, 1.0, {760, 500}},
        {3, {}, 1.3, 1.3, 1.3, {990, 650}},
        {4, {}, 1.7, 1.7, 1.7, {1290, 850}},
        {5, {}, 2.0, 2.0, 2.0, {1520, 1000}},
        {2, {1520, 500}, 2.0, 1.0, 1.0, {1520, 500}},
        {2, {760, 1000}, 1.0, 2.0, 1.0, {760, 1000}},
        {2, {1900, 1000}, 2.5, 2.0, 2.0, {1900, 1000}},
        {0, {}, 1.0, 1.0, 1.0, {760, 500}}, // unknown sizes fall back to the small window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Fixed sizes pass an empty QSize as the screen, and their results do not depend on it.
        const TableScale t = TableScale::forWindowSize(c.size, c.screen);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a stretch such as 1.3 matches
        // however it was computed.
        EXPECT_DOUBLE_EQ(t.sx, c.sx);
        EXPECT_DOUBLE_EQ(t.sy, c.sy);
        EXPECT_DOUBLE_EQ(t.s, c.s);
        EXPECT_EQ(t.table, c.table);
    }
}

// The shown size is the saved one if its table fits; otherwise it is the largest fixed size that
// does, and the full screen (2) when none does. For example, size 4 needs 1290 pixels across, so a
// width of 1289 drops to size 3. Size 5 is 1000 tall, and the 19 spare pixels of 1019 are too few
// for the title bar.
TEST(WindowFit, ASavedSizeTooBigForTheScreenGivesWayToTheLargestThatFits) {
    struct Case {
        int saved;
        QSize available;
        int shown;
    };
    const Case cases[] = {
        {5, {1920, 1040}, 5},
        {5, {1520, 1019}, 4}, // the title bar needs room too
        {5, {1024, 738}, 3},  // 1024 x 768 less a panel
        {4, {1289, 1200}, 3},
        {5, {800, 570}, 1},
        {5, {512, 384}, 2},   // 1024 x 768 at scale factor 2: nothing fixed fits
        {1, {700, 500}, 2},
        {3, {1024, 768}, 3},  // a size that fits stays
        {1, {512, 384}, 2},
        {2, {400, 300}, 2},   // the full screen fits any screen
        {7, {1920, 1080}, 1}, // unknown sizes are the small window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved << " on " << c.available.width() << "x"
                                        << c.available.height());
        EXPECT_EQ(FittingWindowSize(c.saved, c.available), c.shown);
    }
}

// The window is centred in the available rectangle: x = (1024 - 990) / 2 = 17, y = 30 + (738 -
// 670) / 2 = 64. A window larger than that area is pinned to the area's top-left corner, (0, 30),
// instead. On a second screen starting at x 1920, the result is 1920 + 260 = 2180.
TEST(WindowFit, TheWindowIsCentredAndItsTitleBarNeverLeavesTheScreen) {
    const QRect panelOnTop(0, 30, 1024, 738);
    EXPECT_EQ(WindowPlace({990, 670}, panelOnTop), QPoint(17, 64));
    EXPECT_EQ(WindowPlace({1520, 1020}, panelOnTop), QPoint(0, 30));
    EXPECT_EQ(WindowPlace({760, 520}, QRect(1920, 0, 1280, 1024)), QPoint(2180, 252));
}

// In these cases the placed rectangle is the base size times s, and its centre is the base centre
// stretched by sx and sy. With size 3 every value is simply multiplied by 1.3 and rounded.
TEST(TableScale, PlaceRuleRoundsHalvesToEvenAndCentresInTheStretchedDesign) {
    const TableScale size3 = TableScale::forWindowSize(3);
    const TableScale wide = TableScale::forWindowSize(2, {1520, 500});
    const TableScale tall = TableScale::forWindowSize(2, {760, 1000});
    struct Case {
        const TableScale* scale;
        QRect base;
        QRect placed;
    };
    const Case cases[] = {
        // 149.5 -> 150, 201.5 -> 202, 123.5 -> 124 (up to even)
        {&size3, {23, 115, 155, 95}, {30, 150, 202, 124}},
        // 500.5 -> 500, 474.5 -> 474 (down to even)
        {&size3, {170, 385, 420, 96}, {221, 500, 546, 125}},
        {&size3, {595, 365, 130, 90}, {774, 474, 169, 117}},
        // sx 2, s 1: left = 2 L + Round(W / 2); 77.5 -> 78
        {&wide, {23, 115, 155, 95}, {124, 115, 155, 95}},
        {&wide, {300, 120, 160, 20}, {680, 120, 160, 20}},
        // sy 2, s 1: top = 2 T + Round(H / 2); 47.5 -> 48
        {&tall, {23, 286, 155, 95}, {23, 620, 155, 95}},
        {&tall, {610, 128, 100, 170}, {610, 341, 100, 170}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base.x() << "," << c.base.y());
        EXPECT_EQ(PlaceRect(*c.scale, c.base.x(), c.base.y(), c.base.width(), c.base.height()),
                  c.placed);
    }
}

// The mode follows the window size: Small at 1, Scaled at 3 and 4, Large at 5. A narrow deck only
// narrows the cell and sets narrowShift to 5, for example 79 instead of 92 at size 3. At size 1 a
// narrow deck changes nothing.
TEST(CardCell, SizesByModeAndDeckShape) {
    struct Case {
        int windowSize;
        int deckStyle;
        CardSizeMode mode;
        int width, height, narrowShift;
    };
    const Case cases[] = {
        {1, 0, CardSizeMode::Small, 71, 96, 0},
        {1, 30, CardSizeMode::Small, 71, 96, 0}, // narrow decks keep the small cell
        {3, 0, CardSizeMode::Scaled, 92, 125, 0},
        {3, 30, CardSizeMode::Scaled, 79, 125, 5},
        {4, 40, CardSizeMode::Scaled, 121, 163, 0},
        {4, 41, CardSizeMode::Scaled, 104, 163, 5},
        {5, 0, CardSizeMode::Large, 146, 198, 0},
        {5, 28, CardSizeMode::Large, 126, 198, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowSize << " deck " << c.deckStyle);
        // The deck style reaches the cell only through the one bool from `WideFacesOf`.
        const CardCell cell =
            CardCell::of(TableScale::forWindowSize(c.windowSize), WideFacesOf(c.deckStyle));
        EXPECT_EQ(cell.mode, c.mode);
        EXPECT_EQ(cell.width, c.width);
        EXPECT_EQ(cell.height, c.height);
        EXPECT_EQ(cell.narrowShift, c.narrowShift);
    }
}

// Only styles 0 to 47 are checked; within them, 0 to 27, 40 and 45 are wide.
TEST(CardCell, WideDecks) {
    for (int style = 0; style <= 47; ++style) {
        const bool wide = style <= 27 || style == 40 || style == 45;
        EXPECT_EQ(WideFacesOf(style), wide) << style;
    }
}

// At scale 1 the rectangles are the base design's own numbers. The trick places are offsets inside
// the centre: the flight test's trick place 1 lands at (200 + 187, 140 + 10).
TEST(TableLayout, SmallWindowIsTheBaseDesign) {
    const TableScale t = TableScale::forWindowSize(1);
    const TableLayout l = ComputeTableLayout(t, CardCell::of(t, true));
    EXPECT_EQ(l.hand[1], QRect(170, 15, 420, 96));
    EXPECT_EQ(l.hand[2], QRect(170, 385, 420, 96));
    EXPECT_TRUE(l.hand[3].isNull());
    EXPECT_EQ(l.scoreBoard[2], QRect(23, 286, 155, 95));
    EXPECT_EQ(l.say[1], QRect(300, 120, 160, 20));
    EXPECT_EQ(l.moveTimer[1], QRect(470, 120, 20, 20));
    EXPECT_EQ(l.moveTimer[2], QRect(470, 355, 20, 20));
    EXPECT_EQ(l.talon, QRect(610, 128, 100, 170));
    EXPECT_EQ(l.centre, QRect(200, 140, 360, 190));
    EXPECT_EQ(l.dealCounter, QRect(35, 213, 130, 70));
    EXPECT_EQ(l.memo, QRect(595, 365, 130, 90));
    // Edit1 centred in the 35-pixel row under the memo: 455 + 1 + Round(7.5) = 464.
    EXPECT_EQ(l.chatEdit, QRect(595, 464, 94, 20));
    // The send button fills the 35-pixel row from 456 = 455 + 1. The chat edit ends at 689, one
    // pixel left of the button.
    EXPECT_EQ(l.sendButton, QRect(690, 456, 35, 35));
    EXPECT_EQ(l.button7, QRect(570, 300, 180, 30));
    // Button 8 starts where button 7 ends: 300 + 30 = 330.
    EXPECT_EQ(l.button8, QRect(570, 330, 180, 30));
    EXPECT_EQ(l.trickPlace[1], QPoint(187, 10));
    EXPECT_EQ(l.trickPlace[2], QPoint(102, 84));
    EXPECT_EQ(l.exhibitPlace[1], QPoint(0, 47));
    EXPECT_EQ(l.exhibitPlace[8], QPoint(252, 47));
}

// For the wide deck at size 4 the trick place is Round(187 * 1.7) = 318. The narrow decks use base
// x 192 instead: Round(192 * 1.3) = 250 at size 3 and 384 at size 5.
TEST(TableLayout, LargerWindows) {
    struct Case {
        int windowSize;
        int deckStyle;
        QRect hand2, memo, chatEdit, sendButton, button8;
        QPoint trick1, exhibit8, turnedUp;
    };
    const Case cases[] = {
        // s 1.3, narrow deck: NarrowShift 5 moves the trick places by Round(192 * 1.3) - 243.
        {3,
         30,
         {221, 500, 546, 125},
         {774, 474, 169, 117},
         {774, 602, 122, 26},
         {897, 592, 46, 46},
         {741, 429, 234, 39},
         {250, 13},
         {328, 61},
         {22, 91}},
        {4,
         0,
         {289, 654, 714, 163},
         {1012, 620, 221, 153},
         {1012, 788, 160, 34},
         {1173, 775, 60, 60},
         {969, 561, 306, 51},
         {318, 17},
         {428, 80},
         {20, 119}},
        {5,
         41,
         {340, 770, 840, 198},
         {1190, 730, 260, 180},
         {1190, 927, 188, 40},
         {1380, 912, 70, 70},
         {1140, 660, 360, 60},
         {384, 20},
         {504, 94},
         {34, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowSize);
        const TableScale t = TableScale::forWindowSize(c.windowSize);
        const TableLayout l = ComputeTableLayout(t, CardCell::of(t, WideFacesOf(c.deckStyle)));
        EXPECT_EQ(l.hand[2], c.hand2);
        EXPECT_EQ(l.memo, c.memo);
        EXPECT_EQ(l.chatEdit, c.chatEdit);
        EXPECT_EQ(l.sendButton, c.sendButton);
        EXPECT_EQ(l.button8, c.button8);
        EXPECT_EQ(l.trickPlace[1], c.trick1);
        EXPECT_EQ(l.exhibitPlace[8], c.exhibit8);
        EXPECT_EQ(l.turnedUpCard, c.turnedUp);
    }
}

// Here sx is 2 and s is 1, so sizes stay at base while positions are centred in the stretch. For
// example, hand 1 sits at 2 * 170 + 210 = 550 and the talon at 2 * 610 + 50 = 1270.
TEST(TableLayout, FullScreenKeepsProportionsCentredInTheStretch) {
    const TableScale t = TableScale::forWindowSize(2, {1520, 500});
    const TableLayout l = ComputeTableLayout(t, CardCell::of(t, true));
    EXPECT_EQ(l.hand[1], QRect(550, 15, 420, 96));
    EXPECT_EQ(l.talon, QRect(1270, 128, 100, 170));
    EXPECT_EQ(l.memo, QRect(1255, 365, 130, 90));
    EXPECT_EQ(l.sendButton, QRect(1350, 456, 35, 35));
    // The buttons stretch with sx.
    EXPECT_EQ(l.button7, QRect(1140, 300, 360, 30));
    EXPECT_EQ(l.button8, QRect(1140, 330, 360, 30));
}

// The choice follows s. The 1366 x 768 screen gives s = 768 / 500 = 1.536 and shows no clocks,
// while s of 1.7 and 2.16 (1080 / 500) do.
TEST(TableLayout, MenuClocksOnlyFromScaleOnePointSix) {
    EXPECT_FALSE(ShowsMenuClocks(TableScale::forWindowSize(1)));
    EXPECT_FALSE(ShowsMenuClocks(TableScale::forWindowSize(3)));
    EXPECT_TRUE(ShowsMenuClocks(TableScale::forWindowSize(4)));
    EXPECT_FALSE(ShowsMenuClocks(TableScale::forWindowSize(2, {1366, 768})));
    EXPECT_TRUE(ShowsMenuClocks(TableScale::forWindowSize(2, {1920, 1080})));
}

} // namespace
} // namespace varko
