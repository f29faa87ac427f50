/*
 * Checks the functions that turn card codes, deck styles, size modes and background choices into
 * resource names and the library files that hold them. Each test runs a table of cases through one
 * function. DeckCodesOf(style) yields the codes used by FaceName and SuitSymbolName and names the
 * deck library. BackSourceOf yields the BackSource that BackName consumes. BackgroundSourceOf
 * yields a name and library, and MainWindowColour the window colour. An empty library string means
 * the program's own artwork.
 */
#include "picturenames.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// Shorthand for cardFromShortName so the case tables stay short.
CardCode card(const char* shortName) {
    return cardFromShortName(shortName);
}
// The sixes are built from the cp1251 suit constants directly, which pins the suit bytes the name
// functions expect.
const CardCode kSixOfHearts{'6', cp1251::kHearts};
const CardCode kSixOfSpades{'6', cp1251::kSpades};

TEST(PictureNames, FacesByDeckStyleAndMode) {
    struct Case {
        CardCode code;
        int style;
        CardSizeMode mode;
        const char* name;
        const char* library;
    };
    // Style 0 has an empty library and every other style shown names a library file; in these
    // cases Scaled and Large names end in "B" and Small names do not.
    const Case cases[] = {
        {kSixOfHearts, 0, CardSizeMode::Small, "Ch06", ""},
        {kSixOfHearts, 0, CardSizeMode::Scaled, "Ch06B", ""},
        {card("Jd"), 0, CardSizeMode::Large, "Bu2JB", ""},
        {card("10c"), 0, CardSizeMode::Small, "Kr10", ""},
        {card("As"), 1, CardSizeMode::Small, "Pi5AMed", "QelCards06A.dll"},
        {kSixOfHearts, 1, CardSizeMode::Scaled, "Ch06MedB", "QelCards06A.dll"},
        // borrowed faces and aces
        {card("Kh"), 6, CardSizeMode::Small, "Ch4KMod", "QelCards06A.dll"},
        {card("Ah"), 6, CardSizeMode::Small, "Ch5ACor", "QelCards06A.dll"},
        {card("Ad"), 13, CardSizeMode::Small, "Bu5AMod", "QelCards06A.dll"},
        {card("7s"), 20, CardSizeMode::Small, "Pi07Sea", "QelCards06A.dll"},
        {card("10c"), 25, CardSizeMode::Scaled, "Kr10RhiB", "QelCards06A.dll"},
        {card("Ac"), 25, CardSizeMode::Scaled, "Kr5ABoyB", "QelCards06A.dll"},
        {card("Qh"), 27, CardSizeMode::Large, "Ch3QBigB", "QelCards06A.dll"},
        {card("Ah"), 27, CardSizeMode::Large, "Ch5AUSRB", "QelCards06A.dll"},
        // the same code in two libraries
        {card("8h"), 9, CardSizeMode::Small, "Ch08Fra", "QelCards06A.dll"},
        {card("8h"), 40, CardSizeMode::Small, "Ch08Fra", "QelCards06C.dll"},
        {card("9d"), 31, CardSizeMode::Small, "Bu09SkF", "QelCards06A.dll"},
        {card("9d"), 32, CardSizeMode::Small, "Bu09Bel", "QelCards06B.dll"},
        {card("9d"), 39, CardSizeMode::Small, "Bu09Lub", "QelCards06B.dll"},
        {card("9d"), 47, CardSizeMode::Small, "Bu09Cze", "QelCards06C.dll"},
        // no face
        {EmptyCard, 0, CardSizeMode::Small, "", ""},
        {CardCode('j', '1'), 0, CardSizeMode::Small, "", ""},
    };
    // The library is checked for every case, including the no-face rows, where style 0 still
    // yields an empty library.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " style " << c.style);
        const DeckCodes codes = DeckCodesOf(c.style);
        EXPECT_EQ(FaceName(c.code, codes, c.mode), QString::fromLatin1(c.name));
        EXPECT_EQ(codes.library, QString::fromLatin1(c.library));
    }
}

// Names are built from the suit number (1 to 4) and DeckCodesOf(style).symbols, with "B" appended
// for the large symbol.
TEST(PictureNames, SuitSymbolsUseTheOrdinaryFacesCodeExceptStyleEleven) {
    struct Case {
        int style;
        int suit;
        bool large;
        const char* name;
    };
    // Style 11 takes the "Mod" symbols, as style 6 does, and style 12 has "Old" symbols.
    const Case cases[] = {
        {0, 1, false, "Cher"},     {0, 1, true, "CherB"},     {0, 4, false, "Piki"},
        {6, 2, false, "BubiMod"},  {11, 3, true, "KresModB"}, {12, 3, false, "KresOld"},
        {25, 4, false, "PikiRhi"}, {27, 1, false, "CherBig"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SuitSymbolName(c.suit, DeckCodesOf(c.style).symbols, c.large),
                  QString::fromLatin1(c.name));
    }
}

// Positions run rank first, then suit within a rank: the sixes of hearts, diamonds and spades take
// 1, 2 and 4, the seven of hearts takes 5, and the ace of spades takes 36. A five has no position,
// so it maps to 0, as the empty card does.
TEST(PictureNames, StorePositionsRunBySixToAceThenSuit) {
    EXPECT_EQ(FacePosition(kSixOfHearts), 1);
    EXPECT_EQ(FacePosition(CardCode('6', cp1251::kDiamonds)), 2);
    EXPECT_EQ(FacePosition(kSixOfSpades), 4);
    EXPECT_EQ(FacePosition(card("7h")), 5);
    EXPECT_EQ(FacePosition(card("As")), 36);
    EXPECT_EQ(FacePosition(EmptyCard), 0);
    EXPECT_EQ(FacePosition(CardCode('5', cp1251::kHearts)), 0);
    // This loop proves that FaceAtPosition is the inverse of FacePosition over the whole range
    // 1..kFacePositions.
    for (int position = 1; position <= kFacePositions; ++position) {
        EXPECT_EQ(FacePosition(FaceAtPosition(position)), position);
    }
}

// A BackSource carries the library, the number of backs in the set and whatever BackName needs to
// spell each index, upright or rotated.
TEST(PictureNames, BacksBySourceAndTurn) {
    struct Case {
        int style;
        CardSizeMode mode;
        bool wide;
        int index;
        bool rotated;
        const char* name;
        const char* library;
        int count;
    };
    // Styles 8 and 11 have ten backs, and every other style shown has seven; any non-zero style,
    // and style 0's narrow set, comes from QelCards06B.dll.
    const Case cases[] = {
        {0, CardSizeMode::Small, true, 1, false, "Ob01Mo", "", 7},
        {0, CardSizeMode::Small, false, 7, true, "Ob07SuR", "", 7},
        {0, CardSizeMode::Scaled, true, 2, false, "Ob02TuB", "", 7},
        {0, CardSizeMode::Scaled, true, 2, true, "Ob02TuRB", "", 7},
        // the own set has no narrow backs: they come from the back library without a code
        {0, CardSizeMode::Scaled, false, 3, false, "Ob03WeU", "QelCards06B.dll", 7},
        {1, CardSizeMode::Large, true, 1, false, "Ob01MoCl1B", "QelCards06B.dll", 7},
        {5, CardSizeMode::Large, false, 5, true, "Ob05FrRCheU", "QelCards06B.dll", 7},
        {8, CardSizeMode::Small, true, 8, false, "Ob08XXAni", "QelCards06B.dll", 10},
        {11, CardSizeMode::Small, true, 10, true, "Ob10XXROth", "QelCards06B.dll", 10},
        {12, CardSizeMode::Small, true, 6, false, "Ob06SuRus", "QelCards06B.dll", 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackSource source = BackSourceOf(c.style, c.mode, c.wide);
        EXPECT_EQ(BackName(c.index, source, c.rotated), QString::fromLatin1(c.name));
        EXPECT_EQ(source.library, QString::fromLatin1(c.library));
        EXPECT_EQ(source.count, c.count);
    }
}

// Pattern 2 with colour 0 is the own green cloth. Other patterns come from QelBackG03.dll, and a
// picture design comes from QelCGraph1.dll. Window size 1 gives the plain name, and sizes 2, 3 and
// 5 add "B".
TEST(PictureNames, BackgroundsAndWindowColours) {
    struct Case {
        int pattern, colour, windowSize;
        bool pictureDesign;
        const char* name;
        const char* library;
        QColor window;
    };
    const Case cases[] = {
        {2, 0, 1, false, "FonG", "", QColor(0, 128, 0)},
        {2, 0, 3, false, "FonGB", "", QColor(0, 128, 0)},
        {1, 0, 1, false, "Fon01Gr", "QelBackG03.dll", QColor(0, 128, 0)},
        {2, 1, 2, false, "Fon02ReB", "QelBackG03.dll", QColor(128, 0, 0)},
        {3, 2, 1, false, "Fon03Or", "QelBackG03.dll", QColor(128, 64, 0)},
        {4, 3, 1, false, "Fon04Ye", "QelBackG03.dll", QColor(128, 128, 0)},
        {5, 4, 1, false, "Fon05B1", "QelBackG03.dll", QColor(0, 128, 128)},
        {6, 5, 1, false, "Fon06B2", "QelBackG03.dll", QColor(0, 0, 128)},
        {10, 6, 5, false, "Fon10FiB", "QelBackG03.dll", QColor(128, 0, 128)},
        {4, 3, 5, true, "BGLilu", "QelCGraph1.dll", QColor(0x78, 0, 0xC8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackgroundSource source =
            BackgroundSourceOf(c.pattern, c.colour, c.windowSize, c.pictureDesign);
        EXPECT_EQ(source.name, QString::fromLatin1(c.name));
        EXPECT_EQ(source.library, QString::fromLatin1(c.library));
        EXPECT_EQ(MainWindowColour(c.pattern, c.colour, c.pictureDesign), c.window);
    }
    // Pattern 0 keeps the picture; the window is green whatever the colour.
    EXPECT_EQ(MainWindowColour(0, 5, false), QColor(0, 128, 0));
}

// Only the listed 'F', 'K' and 'X' codes have pictures; an unknown 'X' mark or the empty card
// gives an empty name.
TEST(PictureNames, SpecialCodes) {
    struct Case {
        CardCode code;
        CardSizeMode mode;
        const char* name;
    };
    const Case cases[] = {
        {{'F', 'r'}, CardSizeMode::Small, "GCard0Sm"},
        {{'F', 'r'}, CardSizeMode::Large, "GCard0Bg"},
        {{'K', 'Y'}, CardSizeMode::Scaled, "GKnockYBg"},
        {{'K', 'N'}, CardSizeMode::Small, "GKnockNSm"},
        {{'X', 'r'}, CardSizeMode::Small, "GCardRedSm"},
        {{'X', 'o'}, CardSizeMode::Scaled, "GCardOrangBg"},
        {{'X', 'a'}, CardSizeMode::Small, "GCardAquaSm"},
        {{'X', '#'}, CardSizeMode::Small, ""},
        {{'X', 'z'}, CardSizeMode::Small, ""},
        {EmptyCard, CardSizeMode::Small, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpecialPictureName(c.code, c.mode), QString::fromLatin1(c.name)) << c.name;
    }
}

} // namespace
} // namespace varko
