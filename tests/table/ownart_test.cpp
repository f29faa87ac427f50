// The program's own artwork must hold every picture the table asks for, at every window size.

#include "cardpicturestore.h"
#include "picturenames.h"
#include "resourcelibrary.h"

#include <QFile>
#include <gtest/gtest.h>

namespace varko {
namespace {

// Returns, in input order, each name whose OwnResourcePath has no file, so comparing with an empty
// list prints exactly the absent pictures on failure.
QStringList missing(const QStringList& names) {
    QStringList absent;
    for (const QString& name : names) {
        if (!QFile::exists(OwnResourcePath(name))) {
            absent << name;
        }
    }
    return absent;
}

class OwnArt : public testing::Test {
  protected:
    // Skipping from SetUp stops the test body from running when the artwork is not part of the
    // build.
    void SetUp() override {
#ifndef VARKO_HAVE_OWN_ART
        GTEST_SKIP() << "the program's artwork is not built";
#endif
    }
};

TEST_F(OwnArt, HoldsTheCardsOfEveryMode) {
    QStringList names;
    // Only the Small and Scaled modes are listed, so these are the modes whose names must resolve
    // in the own art.
    for (CardSizeMode mode : {CardSizeMode::Small, CardSizeMode::Scaled}) {
        for (int position = 1; position <= kFacePositions; ++position) {
            names << FaceName(FaceAtPosition(position), DeckCodes{}, mode);
        }
        // The own wide back set (style 0); each index needs both an upright and a rotated picture.
        const BackSource backs = BackSourceOf(0, mode, true);
        for (int i = 1; i <= backs.count; ++i) {
            names << BackName(i, backs, false) << BackName(i, backs, true);
        }
        // The special pictures use the 'F' and 'K' codes and every 'X' mark that has a name.
        names << SpecialPictureName(CardCode('F', 'r'), mode)
              << SpecialPictureName(CardCode('K', 'Y'), mode)
              << SpecialPictureName(CardCode('K', 'N'), mode);
        for (char mark : {'b', 'r', 'n', 'g', 'y', 'v', 'a', 'o'}) {
            names << SpecialPictureName(CardCode('X', mark), mode);
        }
    }
    for (int suit = 1; suit <= 4; ++suit) {
        names << SuitSymbolName(suit, QString(), false) << SuitSymbolName(suit, QString(), true);
    }
    // Pattern 2 with colour 0 is the own cloth; window sizes 1 and 3 give its small and large
    // names.
    names << BackgroundSourceOf(2, 0, 1, false).name << BackgroundSourceOf(2, 0, 3, false).name;
    EXPECT_EQ(missing(names), QStringList());
}

TEST_F(OwnArt, HoldsTheTableDecorations) {
    QStringList names{"TabloSm",      "TabloBg",         "RamkaDBSm",    "RamkaDBBg",
                      "RamkaERSm",    "RamkaERBg",       "GKolodaSmall", "GKolodaSmallB",
                      "GKolodaLarge", "GKolodaLargeB",   "GTimerR",      "GTimerY",
                      "ImageList3_1", "ImageList3Add_1", "Hand_Right",   "GClockBG",
                      "GBClockP"};
    for (const char* plate : {"SPBlue", "SPGreen", "SPRed", "SPYellow", "SPFiolet"}) {
        names << plate << QString::fromLatin1(plate) + "B";
    }
    for (int d = 0; d <= 9; ++d) {
        names << QStringLiteral("GBClock%1").arg(d);
    }
    EXPECT_EQ(missing(names), QStringList());
}

// Loads the own deck with default settings and checks the fixed sizes: 69×94 faces, seven backs,
// and a 20×20 suit symbol whose corner has been made fully transparent.
TEST_F(OwnArt, SmallPicturesHaveTheirFixedSizes) {
    CardPictureStore store;
    PictureSettings settings;
    ASSERT_TRUE(store.LoadFaces(settings));
    for (int position = 1; position <= kFacePositions; ++position) {
        EXPECT_EQ(store.FaceBitmap(FaceAtPosition(position)).size(), QSize(69, 94)) << position;
    }
    EXPECT_EQ(store.backCount(), 7);
    EXPECT_EQ(store.SuitSymbol(1, false).size(), QSize(20, 20));
    EXPECT_EQ(qAlpha(store.SuitSymbol(1, false).pixel(0, 0)), 0);
}

} // namespace
} // namespace varko
