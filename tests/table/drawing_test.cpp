/*
 * Tests the table's picture classes, each drawing into its own image over the cloth taken from a
 * CardPictureStore loaded for one window size. Fixtures insert flat-coloured decorations under the
 * names the pictures look up, so a test can find what was drawn by exact colour. A cleared picture
 * is compared with the store's BackgroundPiece for the same table rectangle. Static helpers such
 * as BackRows, FormatTotal, FormatCount and FitLine are checked directly with worked values.
 */
#include "cardpicturestore.h"
#include "handpicture.h"
#include "infocounterpicture.h"
#include "localclockpicture.h"
#include "messagebox.h"
#include "movetimerpicture.h"
#include "nameplate.h"
#include "scoreboardpicture.h"
#include "tablecentrepicture.h"
#include "tablelayout.h"
#include "talonpicture.h"
#include "testlibrary.h"

#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

namespace varko {
namespace {

using test::Filled;

// This grey fill for the score board plate lets the clearing test count every pixel that is not
// grey.
const QRgb kBoardGrey = qRgb(200, 200, 200);
// The turn-mark decoration is given this blue, which no other fill here uses.
const QRgb kMarkBlue = qRgb(0, 0, 250);

// The area is clipped to the image first, so a rectangle reaching past the edge only counts pixels
// inside it.
int countPixels(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& match) {
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += match(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

// Alpha is forced to 255 on both sides, so only RGB is compared; exactly(0xFF00FF) therefore
// matches opaque magenta written without an alpha byte.
auto exactly(QRgb colour) {
    return [colour](QRgb p) { return (p | 0xFF000000u) == (colour | 0xFF000000u); };
}

// A store with the program's own cards (bare frames when the artwork is not built); the
// decorations a test looks at are put in by the test.
class DrawingTest : public testing::Test {
  protected:
    // Loads faces and background for the new scale, then computes the layout from that same scale
    // and cell, so the layout rectangles always match the pictures in the store.
    void useWindowSize(int size) {
        m_store.setScale(TableScale::forWindowSize(size));
        PictureSettings settings;
        m_store.LoadFaces(settings);
        m_store.LoadBackground(settings);
        m_layout = ComputeTableLayout(m_store.scale(), m_store.cell());
    }
    void SetUp() override { useWindowSize(1); }

    // This is the piece of table cloth at a table rectangle, which a picture that has drawn
    // nothing should equal.
    QImage cloth(const QRect& rect) const { return m_store.BackgroundPiece(rect); }

    CardPictureStore m_store{QString()};
    TableLayout m_layout;
};

// With two or more cards left, the number of rows is min(6, 1 + remaining / 3), and each row sits
// 3 pixels above the one before, starting at 45. For example, 9 gives 1 + 3 = 4 rows (45, 42, 39,
// 36), and 18 would give 7 but is capped at 6; 0 and 1 draw no backs.
TEST(TalonPicture, CrosswiseBacksByRemainingCount) {
    struct Case {
        int remaining;
        std::vector<int> rows;
    };
    const std::vector<Case> cases = {
        {0, {}},
        {1, {}},
        {2, {45}},
        {3, {45, 42}},
        {5, {45, 42}},
        {6, {45, 42, 39}},
        {8, {45, 42, 39}},
        {9, {45, 42, 39, 36}},
        {11, {45, 42, 39, 36}},
        {12, {45, 42, 39, 36, 33}},
        {14, {45, 42, 39, 36, 33}},
        {15, {45, 42, 39, 36, 33, 30}},
        {18, {45, 42, 39, 36, 33, 30}},
        {20, {45, 42, 39, 36, 33, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TalonPicture::BackRows(c.remaining), c.rows) << c.remaining;
    }
}

// Column 10 passes through the left frame of the crosswise backs, so a black pixel there marks a
// back.
TEST_F(DrawingTest, TalonStackGrowsUpwardByRow) {
    TalonPicture talon;
    talon.place(m_layout.talon, m_store);
    // The small cell's black frame shows where the topmost cross-wise back begins.
    const auto frameAt = [&](int y) { return talon.image().pixel(10, y) == qRgb(0, 0, 0); };
    for (int remaining : {2, 3, 9, 15, 20}) {
        talon.draw(m_store, cardFromShortName("9h"), remaining, cp1251::kHearts);
        const int top = TalonPicture::BackRows(remaining).back();
        EXPECT_TRUE(frameAt(top)) << remaining;
        EXPECT_FALSE(frameAt(top - 1)) << remaining;
        // The lowest back ends where the first one was drawn.
        EXPECT_TRUE(frameAt(45 + 70)) << remaining;
    }
    // With one card left, BackRows is empty, so only the turned-up card is drawn and neither end
    // of the back stack shows.
    talon.draw(m_store, cardFromShortName("9h"), 1, cp1251::kHearts);
    EXPECT_FALSE(frameAt(45));
    EXPECT_FALSE(frameAt(45 + 70));
    // The turned-up card's frame is there.
    EXPECT_TRUE(talon.image().pixel(12 + 35, 70) == qRgb(0, 0, 0));
}

// Positive totals get an explicit plus sign, and zero gets none.
TEST(ScoreBoardPicture, TotalSign) {
    EXPECT_EQ(ScoreBoardPicture::FormatTotal(0), "0");
    EXPECT_EQ(ScoreBoardPicture::FormatTotal(25), "+25");
    EXPECT_EQ(ScoreBoardPicture::FormatTotal(-7), "-7");
}

// Flat decorations replace the board plate and the turn mark, so the tests can count the board's
// grey and the mark's blue exactly.
class ScoreBoardTest : public DrawingTest {
  protected:
    void SetUp() override {
        DrawingTest::SetUp();
        m_store.Decorations().insert("TabloSm", Filled({155, 95}, kBoardGrey));
        m_store.Decorations().insert("ImageList3_1", Filled({20, 30}, kMarkBlue));
        m_board.place(m_layout.scoreBoard[1], m_store);
    }
    ScoreBoardView view(int total, int deal, int combination) const {
        ScoreBoardView v;
        v.total = total;
        v.dealPoints = deal;
        v.combination = combination;
        return v;
    }
    // Copies the same rectangle as m_totalField, so its pixels can be compared whole between
    // draws.
    QImage totalField() const { return m_board.image().copy(15, 15, 125, 31); }

    ScoreBoardPicture m_board;
    const QRect m_totalField{15, 15, 125, 31};
};

// An unfinished total is drawn in magenta; with gameFinished set, the same field turns red and no
// magenta remains.
TEST_F(ScoreBoardTest, TotalColourTurnsRedWhenTheGameIsFinished) {
    ScoreBoardView v = view(25, 0, kClearField);
    v.drawPlate = true;
    m_board.draw(m_store, 1, v);
    EXPECT_GT(countPixels(m_board.image(), m_totalField, exactly(0xFF00FF)), 20);

    v = view(-7, kKeepField, kKeepField);
    v.gameFinished = true;
    m_board.draw(m_store, 1, v);
    EXPECT_EQ(countPixels(m_board.image(), m_totalField, exactly(0xFF00FF)), 0);
    EXPECT_GT(countPixels(m_board.image(), m_totalField, exactly(0xFF0000)), 20);
}

TEST_F(ScoreBoardTest, KeepLeavesAFieldAndClearRestoresTheBoard) {
    ScoreBoardView v = view(25, 3, 40);
    v.drawPlate = true;
    m_board.draw(m_store, 1, v);
    const QImage total = totalField();

    // The kKeepField fields are not redrawn, so the total stays pixel-identical while only the
    // deal points change.
    m_board.draw(m_store, 1, view(kKeepField, 17, kKeepField));
    EXPECT_EQ(totalField(), total);
    // The deal points field holds blue digits now.
    EXPECT_GT(countPixels(m_board.image(), {105, 50, 35, 31}, exactly(0x0000FF)), 5);

    // Clearing all three fields brings back the bare grey plate everywhere.
    m_board.draw(m_store, 1, view(kClearField, kClearField, kClearField));
    EXPECT_EQ(countPixels(m_board.image(), m_board.image().rect(),
                          [](QRgb p) { return p != qRgb(200, 200, 200); }),
              0);
}

TEST_F(ScoreBoardTest, ClearingTheTurnMarkLeavesNoTraceOfIt) {
    ScoreBoardView v = view(kKeepField, kKeepField, kKeepField);
    v.drawPlate = true;
    v.turnMark = ScoreBoardView::TurnMark::Show;
    m_board.draw(m_store, 1, v);
    // The small window's mark starts one row above its field.
    EXPECT_EQ(m_board.image().pixel(22, 49), kMarkBlue);
    EXPECT_EQ(m_board.image().pixel(41, 78), kMarkBlue);

    // The plate is not redrawn this time, so any blue left would come from a mark that was not
    // cleared.
    v.drawPlate = false;
    v.turnMark = ScoreBoardView::TurnMark::Clear;
    m_board.draw(m_store, 1, v);
    EXPECT_EQ(countPixels(m_board.image(), m_board.image().rect(), exactly(kMarkBlue)), 0);
}

// A remaining time of 8 gives the yellow plate with red digits, while 7 and below, down to 0, give
// the red plate with yellow digits.
TEST_F(DrawingTest, MoveTimerLooksAndClearing) {
    EXPECT_EQ(MoveTimerPicture::LookFor(8).plate, "GTimerY");
    EXPECT_EQ(MoveTimerPicture::LookFor(8).digits, QColor(255, 0, 0));
    EXPECT_EQ(MoveTimerPicture::LookFor(7).plate, "GTimerR");
    EXPECT_EQ(MoveTimerPicture::LookFor(7).digits, QColor(255, 255, 0));
    EXPECT_EQ(MoveTimerPicture::LookFor(0).plate, "GTimerR");

    useWindowSize(4);
    m_store.Decorations().insert("GTimerY", Filled({20, 20}, qRgb(255, 255, 255)));
    MoveTimerPicture timer;
    timer.place(m_layout.moveTimer[2], m_store);
    timer.draw(m_store, 8);
    EXPECT_GT(countPixels(timer.image(), timer.image().rect(), exactly(qRgb(255, 0, 0))), 5);
    // A negative time draws nothing, leaving only the cloth.
    timer.draw(m_store, -1);
    EXPECT_EQ(timer.image(), cloth(m_layout.moveTimer[2]));
}

TEST(MessageLines, FourLinesNewestLastWithoutTheKindMarker) {
    MessageLines lines;
    for (int i = 1; i <= 5; ++i) {
        lines.add(i % 4 + 1, QStringLiteral("s%1").arg(i));
    }
    ASSERT_EQ(lines.count(), 4);
    EXPECT_EQ(lines.lines()[0].text, "2");
    EXPECT_EQ(lines.lines()[3].text, "5");
    EXPECT_EQ(lines.lines()[3].sender, 2);
    EXPECT_EQ(MessageLines::SenderColour(1), QColor(128, 0, 0));
    EXPECT_EQ(MessageLines::SenderColour(2), QColor(0, 0, 128));
    EXPECT_EQ(MessageLines::SenderColour(3), QColor(0, 128, 0));
    EXPECT_EQ(MessageLines::SenderColour(4), QColor(128, 128, 0));
}

// Text wider than 85 pixels is cut and given "...", and anything that fits is left as it is.
TEST(MessageBoxPicture, LongLinesEndWithAnEllipsisInsideTheBox) {
    const QFont font = MakeFont("Comic Sans MS", Language::English, 14);
    const QFontMetrics metrics(font);
    EXPECT_EQ(MessageBoxPicture::FitLine("Hi", font, 85), "Hi");

    // A peer may send a line of any length.
    for (int length : {40, 400, 1 << 18}) {
        const QString wide(length, QLatin1Char('W'));
        const QString fitted = MessageBoxPicture::FitLine(wide, font, 85);
        EXPECT_TRUE(fitted.endsWith("...")) << length;
        EXPECT_LE(metrics.horizontalAdvance(fitted.chopped(3)), 85) << length;
        // Adding one more W must overflow, so the kept prefix is the longest one that fits.
        EXPECT_GT(metrics.horizontalAdvance(fitted.chopped(3) + QLatin1Char('W')), 85) << length;
    }

    // A line just too wide loses only what it must.
    QString text = "abc";
    while (metrics.horizontalAdvance(text) <= 85) {
        text += QLatin1Char('m');
    }
    const QString fitted = MessageBoxPicture::FitLine(text, font, 85);
    EXPECT_TRUE(fitted.endsWith("..."));
    // The text was grown until it was one character too wide, so exactly that last character goes.
    EXPECT_EQ(fitted.chopped(3), text.chopped(1));
}

// Short text keeps the base size 18, while sixty W's bring it down to 14; the plate name is built
// from the colour letter and the size.
TEST_F(DrawingTest, NamePlateFitsTheTextAndBlanksForEmptyText) {
    const FontRoles& fonts = m_store.Fonts();
    const TableScale& t = m_store.scale();
    EXPECT_EQ(NamePlate::FittingBase("Ann", fonts, t), 18);
    EXPECT_EQ(NamePlate::FittingBase(QString(60, QLatin1Char('W')), fonts, t), 14);
    EXPECT_EQ(NamePlate::PlatePicture('o', 1), "SPFiolet");
    EXPECT_EQ(NamePlate::PlatePicture('y', 3), "SPYellowB");

    m_store.Decorations().insert("SPYellow", Filled({160, 20}, qRgb(230, 200, 0)));
    NamePlate plate;
    plate.place(m_layout.say[2], m_store);
    plate.ShowSay(m_store, "Ann   ", 'y');
    EXPECT_GT(countPixels(plate.image(), plate.image().rect(), exactly(qRgb(255, 255, 255))), 10);
    // Text made only of spaces counts as empty, so the plate goes back to cloth.
    plate.ShowSay(m_store, "   ", 'y');
    EXPECT_EQ(plate.image(), cloth(m_layout.say[2]));
}

TEST_F(DrawingTest, LocalClockLeavesOutALeadingZeroAndBlinksItsColon) {
    for (int d = 0; d <= 9; ++d) {
        // Digit d gets red 10d + 5, so a sampled pixel tells which digit was drawn: 95 is 9, 55 is
        // 5, and 5 is 0.
        m_store.Decorations().insert(QStringLiteral("GBClock%1").arg(d),
                                     Filled({18, 30}, qRgb(10 * d + 5, 0, 0)));
    }
    m_store.Decorations().insert("GBClockP", Filled({4, 10}, qRgb(0, 255, 0)));
    const QRgb plate = qRgb(1, 2, 3);
    m_store.Decorations().insert("GClockBG", Filled({115, 64}, plate));
    LocalClockPicture clock;
    clock.place(QRect(7, 7, kLocalClockWidth, kLocalClockHeight), m_store);

    // At 9:05 the hour tens position shows the plate, followed by 9, 0 and 5; at 400 ms the colon
    // point is absent.
    clock.draw(m_store, QTime(9, 5, 0, 400));
    EXPECT_EQ(clock.image().pixel(15, 16), plate);
    EXPECT_EQ(clock.image().pixel(35, 16), qRgb(95, 0, 0));
    EXPECT_EQ(clock.image().pixel(62, 16), qRgb(5, 0, 0));
    EXPECT_EQ(clock.image().pixel(82, 16), qRgb(55, 0, 0));
    EXPECT_EQ(clock.image().pixel(56, 25), plate);

    // At 10:00 the leading 1 appears, and at 600 ms the green colon shows.
    clock.draw(m_store, QTime(10, 0, 0, 600));
    EXPECT_EQ(clock.image().pixel(15, 16), qRgb(15, 0, 0));
    EXPECT_EQ(clock.image().pixel(35, 16), qRgb(5, 0, 0));
    EXPECT_EQ(clock.image().pixel(56, 25), qRgb(0, 255, 0));
}

// Counts are cut, not rounded, to K, M or G: 999999 gives 999K and 1234567 gives 1M, while no
// count gives "00".
TEST(InfoCounterPicture, Counts) {
    struct Case {
        std::optional<qint64> count;
        const char* text;
    };
    const Case cases[] = {
        {std::nullopt, "00"}, {0, "0"},        {999, "999"},       {1000, "1K"},
        {999999, "999K"},     {1234567, "1M"}, {2500000000, "2G"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InfoCounterPicture::FormatCount(c.count), c.text);
    }
}

// Backs leave an empty slot blank, while faces draw a frame even there. positionAt numbers cards
// from 1, and x 208 lies inside the empty slot, so it gives 0.
TEST_F(DrawingTest, BacksSkipEmptiedSlotsWhileFacesShowTheirFrame) {
    HandPicture hand;
    hand.place(m_layout.hand[1], m_store);
    const std::vector<CardCode> cards{cardFromShortName("7h"), EmptyCard, cardFromShortName("Ks")};
    const QRgb black = qRgb(0, 0, 0);
    // Three cards side by side at 99, 173 and 247.
    hand.draw(m_store, cards, 3, false);
    EXPECT_EQ(hand.image().pixel(99 + 35, 0), black);
    EXPECT_NE(hand.image().pixel(173 + 35, 0), black);
    EXPECT_EQ(hand.image().pixel(247 + 35, 0), black);
    EXPECT_EQ(hand.positionAt(100), 1);
    EXPECT_EQ(hand.positionAt(208), 0);

    hand.draw(m_store, cards, 3, true);
    EXPECT_EQ(hand.image().pixel(173 + 35, 0), black);
}

// The place is stretched 8 pixels upward, so unlifted cards start at y = 8 and the row above them
// shows cloth.
TEST_F(DrawingTest, ALiftedCardStandsAboveTheOthersInTheRoomOverTheHand) {
    HandPicture hand;
    const int lift = 8;
    hand.place(m_layout.hand[2].adjusted(0, -lift, 0, 0), m_store);
    const std::vector<CardCode> cards{cardFromShortName("7h"), cardFromShortName("Qd"),
                                      cardFromShortName("Ks")};
    const QRgb black = qRgb(0, 0, 0);
    const QPoint room(99 + 35, 0), top(99 + 35, lift);
    hand.draw(m_store, cards, 3, true);
    EXPECT_EQ(hand.image().pixel(room),
              cloth(QRect(room + hand.rect().topLeft(), QSize(1, 1))).pixel(0, 0));
    EXPECT_EQ(hand.image().pixel(top), black);

    // Card 2 rises into the room; its neighbours stay down, and the hit test is unchanged.
    hand.setLifted(2);
    hand.draw(m_store, cards, 3, true);
    EXPECT_EQ(hand.image().pixel(173 + 35, 0), black);
    EXPECT_NE(hand.image().pixel(99 + 35, 0), black);
    EXPECT_NE(hand.image().pixel(247 + 35, 0), black);
    EXPECT_EQ(hand.image().pixel(247 + 35, lift), black);
    // Lifting moves only the picture; hit-testing still finds card 2 at x 180.
    EXPECT_EQ(hand.positionAt(180), 2);
}

// Trick places are table-relative, so the cloth is read at the place moved by the centre's
// top-left; only the first 71 by 96 card is cleared.
TEST_F(DrawingTest, ClearingATrickPlaceKeepsTheOther) {
    TableCentrePicture centre;
    centre.place(m_layout.centre, m_store);
    std::array<CardCode, 8> exhibit{};
    centre.draw(m_store, m_layout, {cardFromShortName("Qd"), cardFromShortName("Kd")}, exhibit);
    const QRect first(m_layout.trickPlace[1], QSize(71, 96));
    const QRect second(m_layout.trickPlace[2], QSize(71, 96));
    centre.ClearTrickPlace(m_store, m_layout, 1);
    EXPECT_EQ(centre.image().copy(first), cloth(first.translated(m_layout.centre.topLeft())));
    EXPECT_EQ(centre.image().pixel(second.topLeft() + QPoint(0, 50)), qRgb(0, 0, 0));
}

} // namespace
} // namespace varko
