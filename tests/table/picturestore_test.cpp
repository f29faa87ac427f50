/*
 * Runs CardPictureStore against fake resource libraries that TestLibrary writes into a temporary
 * folder. addDeck and addBacks fill each library with solid pictures whose colour encodes their
 * position or index, so a pixel read back shows which picture was loaded and how it was restored,
 * framed or resampled. The fixture gives the store a "program" folder inside the temporary
 * directory and records each library that the store reports missing. The store searches the
 * program folder first and then its parent. The last two tests check the picture operations on
 * their own.
 */
#include "cardpicturestore.h"
#include "pictureops.h"
#include "resourcelibrary.h"
#include "testlibrary.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <set>

namespace varko {
namespace {

using test::Filled;
using test::TestLibrary;

// Gives a distinct colour to each face position 1..36 with all channels in range; for example,
// position 36 gives (252, 75, 208).
QRgb faceColour(int position) {
    return qRgb(position * 7, 255 - position * 5, 100 + position * 3);
}
// Gives a distinct colour to each back index, staying in range up to index 10, which gives (200,
// 40, 100).
QRgb backColour(int index) {
    return qRgb(20 * index, 40, 200 - 10 * index);
}

// Faces of a library deck in their stored form (the ellipse inverted from the sevens on) and
// suit symbols on the key colour.
void addDeck(TestLibrary& library, int style, CardSizeMode mode, QSize size) {
    const DeckCodes codes = DeckCodesOf(style);
    for (int position = 1; position <= kFacePositions; ++position) {
        QImage face = Filled(size, faceColour(position));
        // Positions above 4 are the sevens onward, so the store must invert the same ellipse
        // again; the tests then find the original colour inside it.
        if (position > 4) {
            InvertEllipse(face, LibraryFaceEllipse(mode, WideFacesOf(style)));
        }
        library.add(FaceName(FaceAtPosition(position), codes, mode), face);
    }
    for (int suit = 1; suit <= 4; ++suit) {
        // The symbol is a red square on the key colour, so after loading, its corner should be
        // transparent and its centre red.
        QImage symbol = Filled({20, 20}, kSymbolKeyColour);
        QPainter(&symbol).fillRect(5, 5, 10, 10, Qt::red);
        library.add(SuitSymbolName(suit, codes.symbols, false), symbol);
        library.add(SuitSymbolName(suit, codes.symbols, true), Filled({40, 40}, qRgb(0, 0, 255)));
    }
}

void addBacks(TestLibrary& library, int style, CardSizeMode mode, bool wide) {
    const BackSource source = BackSourceOf(style, mode, wide);
    // Backs are 69×94 in Small mode and 150×200 otherwise, and the rotated version uses the
    // transposed size.
    const QSize upright = mode == CardSizeMode::Small ? QSize(69, 94) : QSize(150, 200);
    for (int i = 1; i <= source.count; ++i) {
        library.add(BackName(i, source, false), Filled(upright, backColour(i)));
        library.add(BackName(i, source, true), Filled(upright.transposed(), backColour(i)));
    }
}

class PictureStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The parent of this folder stands in for the folder above the program, which the store
        // also searches.
        QDir(m_dir.path()).mkdir("program");
    }
    QString programFolder() const { return m_dir.filePath("program"); }
    QString parentFile(const QString& name) const { return m_dir.filePath(name); }
    QString programFile(const QString& name) const { return m_dir.filePath("program/" + name); }

    // The handler captures this, so a store made here must not outlive the fixture.
    CardPictureStore makeStore(int windowSize) {
        CardPictureStore store(programFolder());
        store.setMissingLibraryHandler([this](const QString& name) { m_missing << name; });
        store.setScale(TableScale::forWindowSize(windowSize));
        return store;
    }

    QTemporaryDir m_dir;
    QStringList m_missing;
};

TEST_F(PictureStoreTest, LibraryFacesAreRestoredAndTheLibraryClosesAfterTheLoad) {
    TestLibrary library;
    addDeck(library, 30, CardSizeMode::Small, {69, 94});
    // Found as "../" + name from the program's folder.
    ASSERT_TRUE(library.write(parentFile(kDeckLibraryA)));

    CardPictureStore store = makeStore(1);
    // The fields run in order: deck style, back style, background pattern, background colour and a
    // flag, as the correction test shows.
    PictureSettings settings{30, 0, 2, 0, false};
    EXPECT_TRUE(store.LoadFaces(settings));
    EXPECT_EQ(settings.deckStyle, 30);
    EXPECT_TRUE(m_missing.isEmpty());
    EXPECT_FALSE(store.wideFaces());
    EXPECT_EQ(store.cell().width, 71);
    EXPECT_EQ(store.cell().narrowShift, 0);

    // The pixel at (40, 34) lies inside the restored ellipse and the one at (3, 90) lies outside
    // it; both must equal the stored face colour.
    for (int position = 1; position <= kFacePositions; ++position) {
        const QImage& face = store.FaceBitmap(FaceAtPosition(position));
        ASSERT_EQ(face.size(), QSize(69, 94)) << position;
        // Inside the ellipse and outside it.
        EXPECT_EQ(face.pixel(40, 34), faceColour(position)) << position;
        EXPECT_EQ(face.pixel(3, 90), faceColour(position)) << position;
    }
    const QImage& hearts = store.SuitSymbol(1, false);
    EXPECT_EQ(qAlpha(hearts.pixel(0, 0)), 0);
    EXPECT_EQ(hearts.pixel(10, 10), qRgb(255, 0, 0));
    EXPECT_EQ(store.SuitSymbol(4, true).size(), QSize(40, 40));

    // An opened library exposes each picture as a file path that exists only while the library is
    // open; resetting the pointer deletes it.
    auto reopened = OpenLibrary(kDeckLibraryA, programFolder());
    ASSERT_TRUE(reopened);
    const QString path =
        reopened->path(FaceName(FaceAtPosition(5), DeckCodesOf(30), CardSizeMode::Small));
    EXPECT_TRUE(QFile::exists(path));
    reopened.reset();
    EXPECT_FALSE(QFile::exists(path));
}

// Both copies hold "Probe" in different colours, so the colour that loads shows which folder won.
TEST_F(PictureStoreTest, TheProgramFolderIsSearchedBeforeItsParent) {
    TestLibrary near;
    near.add("Probe", Filled({4, 4}, qRgb(1, 2, 3)));
    ASSERT_TRUE(near.write(programFile(kBackgroundLibrary)));
    TestLibrary far;
    far.add("Probe", Filled({4, 4}, qRgb(9, 9, 9)));
    ASSERT_TRUE(far.write(parentFile(kBackgroundLibrary)));

    auto library = OpenLibrary(kBackgroundLibrary, programFolder());
    ASSERT_TRUE(library);
    EXPECT_EQ(LoadResourceJpeg("Probe", library.get()).pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_FALSE(OpenLibrary("QelNothing.dll", programFolder()));
}

// No library is written, so every style falls back to the own art. The settings are rewritten to
// deck 0, back 0, pattern 2 and colour 0, and the missing libraries are reported in the order they
// were tried.
TEST_F(PictureStoreTest, MissingLibrariesAreReportedAndTheSettingsCorrected) {
    CardPictureStore store = makeStore(1);
    PictureSettings settings{30, 5, 4, 3, false};
    EXPECT_FALSE(store.LoadFaces(settings));
    EXPECT_EQ(settings.deckStyle, 0);
    EXPECT_EQ(settings.backStyle, 0);
    EXPECT_TRUE(store.wideFaces());
    EXPECT_FALSE(store.LoadBackground(settings));
    EXPECT_EQ(settings.backgroundPattern, 2);
    EXPECT_EQ(settings.backgroundColour, 0);
    EXPECT_EQ(store.MainWindowColour(), QColor(0, 128, 0));
    EXPECT_EQ(store.Background().size(), QSize(760, 500));
    EXPECT_EQ(m_missing, QStringList({kDeckLibraryA, kDeckLibraryB, kBackgroundLibrary}));
}

// Style 30 at window size 3 needs narrow backs from library B. Without B, the whole deck reverts
// to the own wide set and its 92-pixel cell.
TEST_F(PictureStoreTest, NarrowDeckWithoutTheBackLibraryFallsBackToTheOwnDeck) {
    TestLibrary library;
    addDeck(library, 30, CardSizeMode::Scaled, {200, 300});
    ASSERT_TRUE(library.write(programFile(kDeckLibraryA)));

    CardPictureStore store = makeStore(3);
    PictureSettings settings{30, 0, 2, 0, false};
    store.LoadFaces(settings);
    EXPECT_EQ(settings.deckStyle, 0);
    EXPECT_EQ(settings.backStyle, 0);
    EXPECT_EQ(m_missing, QStringList({kDeckLibraryB}));
    EXPECT_TRUE(store.wideFaces());
    EXPECT_EQ(store.cell().width, 92);
}

// With both libraries present, the narrow cell is 79×125 with a narrowShift of 5, and the back is
// resampled to that cell size while keeping its colour.
TEST_F(PictureStoreTest, NarrowDeckAtScaledSizeTakesNarrowBacksFromTheBackLibrary) {
    TestLibrary deck;
    addDeck(deck, 30, CardSizeMode::Scaled, {200, 300});
    ASSERT_TRUE(deck.write(programFile(kDeckLibraryA)));
    TestLibrary backs;
    addBacks(backs, 0, CardSizeMode::Scaled, false);
    ASSERT_TRUE(backs.write(programFile(kDeckLibraryB)));

    CardPictureStore store = makeStore(3);
    PictureSettings settings{30, 0, 2, 0, false};
    EXPECT_TRUE(store.LoadFaces(settings));
    EXPECT_TRUE(m_missing.isEmpty());
    EXPECT_EQ(settings.deckStyle, 30);
    EXPECT_EQ(store.cell().width, 79);
    EXPECT_EQ(store.cell().height, 125);
    EXPECT_EQ(store.cell().narrowShift, 5);
    QRandomGenerator random(1);
    store.ChooseBackOfTheDay(2, false, random);
    const QImage& back = store.CellPicture(kBackCode);
    ASSERT_EQ(back.size(), QSize(79, 125));
    EXPECT_EQ(back.pixel(40, 60), backColour(2));
}

// For the own set, a request for back 3 gives 3 when the flag is false and 7 when it is true.
TEST_F(PictureStoreTest, BackOfTheDay) {
    TestLibrary backs;
    addBacks(backs, 9, CardSizeMode::Small, true);
    ASSERT_TRUE(backs.write(programFile(kDeckLibraryB)));
    CardPictureStore store = makeStore(1);
    QRandomGenerator random(7);

    PictureSettings own{0, 0, 2, 0, false};
    store.LoadFaces(own);
    EXPECT_EQ(store.backCount(), 7);
    store.ChooseBackOfTheDay(3, false, random);
    EXPECT_EQ(store.backOfTheDay(), 3);
    store.ChooseBackOfTheDay(3, true, random);
    EXPECT_EQ(store.backOfTheDay(), 7);

    // Styles 8..11 draw any of their ten backs at every deal, whatever the other settings.
    PictureSettings changing{0, 9, 2, 0, false};
    store.LoadFaces(changing);
    EXPECT_EQ(store.backCount(), 10);
    std::set<int> seen;
    for (int deal = 0; deal < 200; ++deal) {
        store.ChooseBackOfTheDay(3, deal % 2 == 0, random);
        seen.insert(store.backOfTheDay());
        // The drawn back follows the choice, cached cells notwithstanding.
        ASSERT_EQ(store.CellPicture(kBackCode).pixel(30, 40), backColour(store.backOfTheDay()));
    }
    // With 200 draws, the results cover exactly the indices 1..10.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 10);
    EXPECT_EQ(seen.size(), 10u);
}

// In Small mode the cell is the 69×94 face plus a one-pixel black frame on each side, 71×96 in
// all. Each corner leaves two pixels open, and the face sits at (1, 1), so cell (69, 94) is face
// pixel (68, 93).
TEST_F(PictureStoreTest, CellsInSmallModeHaveAnOpenCornerFrame) {
    TestLibrary library;
    addDeck(library, 1, CardSizeMode::Small, {69, 94});
    ASSERT_TRUE(library.write(programFile(kDeckLibraryA)));
    CardPictureStore store = makeStore(1);
    PictureSettings settings{1, 0, 2, 0, false};
    ASSERT_TRUE(store.LoadFaces(settings));

    const QRgb black = qRgb(0, 0, 0);
    const QImage& ace = store.CellPicture(cardFromShortName("As"));
    ASSERT_EQ(ace.size(), QSize(71, 96));
    struct Case {
        QPoint at;
        QRgb colour;
    };
    const Case cases[] = {
        {{0, 0}, 0},
        {{1, 0}, 0},
        {{0, 1}, 0},
        {{2, 0}, black},
        {{68, 0}, black},
        {{69, 0}, 0},
        {{0, 2}, black},
        {{0, 93}, black},
        {{0, 94}, 0},
        {{70, 50}, black},
        {{35, 95}, black},
        {{1, 1}, faceColour(36)},
        {{69, 94}, faceColour(36)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ace.pixel(c.at), c.colour) << c.at.x() << "," << c.at.y();
    }
    // The empty slot is the bare frame.
    const QImage& empty = store.CellPicture(EmptyCard);
    EXPECT_EQ(empty.pixel(2, 0), black);
    EXPECT_EQ(qAlpha(empty.pixel(35, 48)), 0);

    // "--" and "X#" draw nothing at all.
    QImage target = Filled({80, 100}, qRgb(1, 2, 3));
    QPainter p(&target);
    store.DrawFace(0, 0, kNothingCode, p);
    store.DrawFace(0, 0, CardCode('X', '#'), p);
    p.end();
    EXPECT_EQ(target, Filled({80, 100}, qRgb(1, 2, 3)));
}

// At window size 5 the 200×272 face is resampled to a 146×198 cell with transparent rounded
// corners and no frame, while FacePicture keeps the loaded size.
TEST_F(PictureStoreTest, ScaledCellsAreResampledWithRoundedCorners) {
    TestLibrary library;
    addDeck(library, 1, CardSizeMode::Scaled, {200, 272});
    ASSERT_TRUE(library.write(programFile(kDeckLibraryA)));
    CardPictureStore store = makeStore(5);
    PictureSettings settings{1, 0, 2, 0, false};
    ASSERT_TRUE(store.LoadFaces(settings));

    const QImage& seven = store.CellPicture(cardFromShortName("7h"));
    ASSERT_EQ(seven.size(), QSize(146, 198));
    EXPECT_EQ(qAlpha(seven.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(seven.pixel(145, 197)), 0);
    EXPECT_EQ(seven.pixel(73, 60), faceColour(5));  // inside the restored ellipse
    EXPECT_EQ(seven.pixel(73, 190), faceColour(5)); // below it
    EXPECT_EQ(seven.pixel(0, 99), faceColour(5));   // straight edges stay whole
    // The face picture itself stays as loaded.
    EXPECT_EQ(store.FacePicture(cardFromShortName("7h")).size(), QSize(200, 272));
    // No frame in the large modes.
    EXPECT_EQ(qAlpha(store.CellPicture(EmptyCard).pixel(73, 0)), 0);
}

// For the Small wide face, the ellipse bounds run from x 10 to 83 and from y 10 to 58 inclusive;
// the cases probe each edge and one pixel beyond it.
TEST(PictureOps, EllipseInvertsThePixelsInsideItsBoundsOnly) {
    QImage image = Filled({100, 100}, qRgb(0, 0, 0));
    InvertEllipse(image, LibraryFaceEllipse(CardSizeMode::Small, true));
    struct Case {
        QPoint at;
        bool inverted;
    };
    const Case cases[] = {
        {{47, 34}, true}, {{10, 34}, true}, {{9, 34}, false}, {{83, 34}, true},  {{84, 34}, false},
        {{47, 10}, true}, {{47, 9}, false}, {{47, 58}, true}, {{47, 59}, false}, {{12, 12}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(image.pixel(c.at) == qRgb(255, 255, 255), c.inverted)
            << c.at.x() << "," << c.at.y();
    }
}

// FloodFill recolours only the white that connects to (0, 0), and KeyOutColour then makes those
// pixels transparent. The red ring and the enclosed white keep their colours.
TEST(PictureOps, FloodFillKeysOutOnlyTheAreaAroundTheSymbol) {
    // A white field with a red ring; the white inside the ring is not connected to the corner.
    QImage symbol = Filled({20, 20}, qRgb(255, 255, 255));
    {
        QPainter p(&symbol);
        p.fillRect(4, 4, 12, 12, Qt::red);
        p.fillRect(7, 7, 6, 6, Qt::white);
    }
    FloodFill(symbol, {0, 0}, kSymbolKeyColour);
    const QImage keyed = KeyOutColour(symbol, kSymbolKeyColour);
    EXPECT_EQ(qAlpha(keyed.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(keyed.pixel(19, 10)), 0);
    EXPECT_EQ(keyed.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(keyed.pixel(10, 10), qRgb(255, 255, 255));
}

} // namespace
} // namespace varko
