// A deal laid out again for another window size: every place must show what a table laid out for
// that size from the start shows after the same calls.

#include "cardpicturestore.h"
#include "options.h"
#include "tablescale.h"
#include "tablewidget.h"
#include "wordtable.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>

using namespace varko;

namespace {

// The calls of a deal under way, one place after another; a score board is drawn field by field
// and gets a fresh plate in between, as the game draws it.
void ShowDeal(TableWidget& table) {
    const char trump = cp1251::kHearts;
    Hand own;
    Hand other;
    const char* ownCards[] = {"7h", "Qs", "10d", "Ac", "Kh", "9s"};
    for (int p = 1; p <= 6; ++p) {
        own.at(p) = HeldCard::of(cardFromShortName(ownCards[p - 1]), trump);
        other.at(p) = HeldCard::of(cardFromShortName("8c"), trump);
    }
    table.prepareTable({});
    table.showHand(kSeatUser, own, 6);
    table.showHand(kSeatOpponent, other, 5);
    table.showTalon({7, cardFromShortName("Jh"), trump});
    TableView centre;
    centre.trick[0] = cardFromShortName("Ad");
    centre.exhibit[0] = cardFromShortName("Qh");
    table.showTable(centre);
    table.showSay(kSeatOpponent, QStringLiteral("PC"), 'y');
    table.showSay(kSeatUser, QStringLiteral("Ann"), 'g');
    ScoreBoardView plate;
    plate.drawPlate = true;
    plate.total = 120;
    plate.dealPoints = 14;
    table.showScoreBoard(kSeatUser, plate);
    ScoreBoardView mark;
    mark.turnMark = ScoreBoardView::TurnMark::Show;
    mark.combination = 40;
    table.showScoreBoard(kSeatUser, mark);
    table.showScoreBoard(kSeatOpponent, plate);
    ScoreBoardView fresh; // a new plate covers the earlier fields
    fresh.drawPlate = true;
    fresh.dealPoints = 3;
    table.showScoreBoard(kSeatOpponent, fresh);
    table.showDealCounter(3);
}

} // namespace

TEST(TableRelayout, ADealLaidOutAgainLooksAsOneDrawnAtTheNewSize) {
    Options options;
    const WordTable words = WordTable::builtIn();
    CardPictureStore resizedPictures;
    CardPictureStore freshPictures;
    TableWidget resized(options, words, resizedPictures);
    TableWidget fresh(options, words, freshPictures);
    const TableScale small = TableScale::forWindowSize(kWindowSmall);
    const TableScale large = TableScale::forWindowSize(kWindowAverage2);
    resized.resize(small.table);
    resized.setScale(small);
    fresh.resize(large.table);
    fresh.setScale(large);
    ShowDeal(resized);
    ShowDeal(fresh);

    resized.resize(large.table);
    resized.setScale(large);
    const QImage expected = fresh.grab().toImage();
    const QImage shown = resized.grab().toImage();
    ASSERT_EQ(shown.size(), expected.size());
    const TableLayout& l = fresh.layout();
    const std::pair<const char*, QRect> places[] = {
        {"own hand", l.hand[kSeatUser]},
        {"opponent's hand", l.hand[kSeatOpponent]},
        {"talon", l.talon},
        {"centre", l.centre},
        {"own plate", l.say[kSeatUser]},
        {"opponent's plate", l.say[kSeatOpponent]},
        {"own board", l.scoreBoard[kSeatUser]},
        {"opponent's board", l.scoreBoard[kSeatOpponent]},
        {"deal counter", l.dealCounter},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(shown.copy(place), expected.copy(place)) << name;
    EXPECT_EQ(shown, expected);
}
