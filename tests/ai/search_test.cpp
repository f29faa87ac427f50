/*
 * Checks the two card-play searches, SearchCardPlayLiteral and SearchCardPlay, on hand-built
 * endgame positions. positionOf turns each kCases row into a SearchPosition. Both implementations
 * must then return the expected SearchResult: the chosen position and both final totals. Further
 * tests cover the progress callback, which reports top-level cards as (running number, card count)
 * pairs. They also cover positions no game reaches, where the fast search only has to match the
 * literal one, a mover without cards, and the follow, trump and overtrump order of
 * IsEndgamePlayable.
 */
#include "search.h"
#include "searchliteral.h"
#include "searchrules.h"
#include "testcards.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

using namespace varko;
using namespace varko::test;

namespace {

using SearchFn = SearchResult (*)(const SearchPosition&, const SearchProgress&);

// Pairs each search with a name so every test runs the same rows through both and the trace says
// which one disagreed.
struct Implementation {
    const char* name;
    SearchFn search;
};
const Implementation kImplementations[] = {{"literal", &SearchCardPlayLiteral},
                                           {"fast", &SearchCardPlay}};

// Cards of the slots in order, separated by blanks; "--" leaves a slot empty.
SearchHand hand(std::string_view names, char trump) {
    // Slots count from 0 and advance on "--" too, so "-- -- Ah" puts the ace in slot 2 and leaves
    // slots 0 and 1 empty; an empty string leaves every slot empty.
    SearchHand h{};
    int p = 0;
    while (!names.empty()) {
        const std::size_t blank = names.find(' ');
        const std::string_view name = names.substr(0, blank);
        if (name != "--")
            h[p] = HeldCard::of(C(name), trump);
        ++p;
        names = blank == std::string_view::npos ? "" : names.substr(blank + 1);
    }
    return h;
}

// Bool-based enums let the tables spell out both rules by name while still assigning straight into
// SearchPosition's bool flags.
enum Pruning : bool { kUnpruned = false, kPruned = true };
enum Overtrump : bool { kMayDuck = false, kMustOvertrump = true };

struct Case {
    const char* what;
    char trump;
    const char* mover;
    const char* other;
    const char* table; // "--" when the mover leads
    Pruning pruning;
    Overtrump overtrump;
    SearchResult start; // the totals the deal stands at
    // The chosen card's slot counted from 1, then the final mover and other totals; in "one card
    // each" the 10d sits in slot 3 and the expected position is 4.
    SearchResult expected;
};

SearchPosition positionOf(const Case& c) {
    // trumpOf maps the case's suit letter to the trump character that HeldCard::of and the search
    // compare against.
    const char trump = trumpOf(c.trump);
    SearchPosition p;
    p.trump = trump;
    p.mover = hand(c.mover, trump);
    p.other = hand(c.other, trump);
    // A "--" table leaves the table at its default, which the cases treat as the mover leading.
    if (std::string_view(c.table) != "--")
        p.table = HeldCard::of(C(c.table), trump);
    p.pruning = c.pruning;
    p.overtrumpRequired = c.overtrump;
    p.moverTotal = c.start.moverTotal;
    p.otherTotal = c.start.otherTotal;
    return p;
}

// Where the pruning is the point, the pruned card sits before the kept one with an equal outcome,
// so that without pruning the tie goes to the pruned card.
// clang-format off
const Case kCases[] = {
    {"losing follow plays only the lowest of the suit",
     's', "8c 7c", "Ah", "9c", kPruned, kMustOvertrump, {}, {2, 0, 21}},
    {"losing follow without pruning tries both",
     's', "8c 7c", "Ah", "9c", kUnpruned, kMustOvertrump, {}, {1, 0, 21}},
    {"discard tries the lowest card of each suit",
     'c', "Ks 8d 7d Qs", "Ah Kh Qh", "10h", kPruned, kMustOvertrump, {}, {3, 0, 41}},
    {"discard without pruning tries every card",
     'c', "Ks 8d 7d Qs", "Ah Kh Qh", "10h", kUnpruned, kMustOvertrump, {}, {1, 0, 41}},
    {"ruff with neighbouring trumps tries only the higher",
     's', "9s Js", "Ah", "Kh", kPruned, kMustOvertrump, {}, {2, 57, 0}},
    {"ruff without pruning stops after a line the other side scores nothing on",
     's', "9s Js", "Ah", "Kh", kUnpruned, kMustOvertrump, {}, {1, 57, 0}},
    {"winning follow drops the lower of neighbours that both win",
     's', "8h 9h", "Ah", "7h", kPruned, kMustOvertrump, {}, {2, 0, 21}},
    {"winning follow without pruning tries both",
     's', "8h 9h", "Ah", "7h", kUnpruned, kMustOvertrump, {}, {1, 0, 21}},
    {"winning follow keeps neighbours that lose",
     's', "7h 8h Ah", "9s Qh", "9h", kPruned, kMustOvertrump, {}, {1, 13, 23}},
    {"overtrump follow drops the lower of neighbouring trumps",
     's', "8s Qs", "Ah", "7s", kPruned, kMustOvertrump, {}, {2, 23, 0}},
    {"led trump must be beaten when the rule is on",
     's', "8s As Kc", "Ks 10c", "Qs", kUnpruned, kMustOvertrump, {}, {2, 13, 26}},
    {"led trump may be ducked when the rule is off",
     's', "8s As Kc", "Ks 10c", "Qs", kUnpruned, kMayDuck, {}, {1, 14, 25}},
    {"last trick won adds ten",
     's', "-- -- Ah", "", "Kh", kUnpruned, kMustOvertrump, {0, 30, 40}, {3, 54, 40}},
    {"last trick lost adds ten to the leader",
     's', "7h", "", "Kh", kUnpruned, kMustOvertrump, {0, 30, 40}, {1, 30, 53}},
    {"one card each returns the only card",
     'd', "-- -- -- 10d", "-- -- -- -- -- -- 7d", "--", kUnpruned, kMustOvertrump, {0, 5, 7},
     {4, 25, 7}},
    {"equal differences go to the lower position",
     's', "10s 7c 8d", "9c Qc 7h", "--", kUnpruned, kMustOvertrump, {}, {2, 20, 2}},
};
// clang-format on

} // namespace

// Every case goes through both implementations, so the pruning cases also check that both break
// ties the same way.
TEST(SearchCardPlay, EdgeCases) {
    for (const Implementation& impl : kImplementations)
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(impl.name) + ": " + c.what);
            EXPECT_EQ(impl.search(positionOf(c), {}), c.expected);
        }
}

TEST(SearchCardPlay, ProgressCountsTheCardsHeldAtTheTopLevelOnly) {
    const char trump = trumpOf('s');
    // Seven cards with gaps between them: the count shown runs over the cards, not the slots.
    SearchPosition answer;
    answer.trump = trump;
    // The empty slots 1 and 5 are skipped, so the callback still reports 1 to 7 of 7 rather than
    // slot numbers up to 8.
    answer.mover = hand("7h -- Kh Ac 10d -- 8s Qc 9d", trump);
    answer.other = hand("Js 8h Ah 7c Kd 7d", trump);
    answer.table = HeldCard::of(C("Qh"), trump);
    // The other side holds the trump jack and so scores on every line: no card stops the search.
    const std::vector<std::pair<int, int>> allSeven{{1, 7}, {2, 7}, {3, 7}, {4, 7},
                                                    {5, 7}, {6, 7}, {7, 7}};

    // Every trump leads and wins: the first card played already leaves the other side nothing.
    SearchPosition sweep;
    sweep.trump = trump;
    sweep.mover = hand("8s Qs Ks 10s As 9s Js", trump);
    sweep.other = hand("7h 8h 9h 10h Jh Qh Kh", trump);

    SearchPosition aboveTop = sweep;
    // At its default depth, answer reports progress; per the rows, depth 2 reports nothing and
    // depth 0 reports the other side's seven replies to the first lead.
    aboveTop.depth = 0;
    SearchPosition deeper = answer;
    deeper.depth = 2;
    SearchPosition shorter = answer;
    // Clearing slot 0 of both hands leaves six cards against five, and this row expects no
    // progress calls, unlike the seven-card one.
    shorter.mover[0] = HeldCard::empty();
    shorter.other[0] = HeldCard::empty();

    const struct {
        const char* what;
        SearchPosition position;
        std::vector<std::pair<int, int>> calls;
    } rows[] = {
        {"seven cards", answer, allSeven},
        {"stopped by a line the other side scores nothing on", sweep, {{1, 7}}},
        {"not at the top level", deeper, {}},
        {"started above the top level: the other side's seven answers to the first lead", aboveTop,
         allSeven},
        {"six cards", shorter, {}},
    };
    for (const Implementation& impl : kImplementations)
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(impl.name) + ": " + row.what);
            std::vector<std::pair<int, int>> calls;
            // The lambda records each (card, count) pair in call order, so the comparison checks
            // the values, their number and their order.
            impl.search(row.position,
                        [&](int card, int count) { calls.emplace_back(card, count); });
            EXPECT_EQ(calls, row.calls);
        }
}

TEST(SearchCardPlay, PositionsNoGameReachesGetTheSameAnswerFromBoth) {
    const char trump = trumpOf('h');
    SearchPosition base;
    base.trump = trump;
    base.mover = hand("7h Kc -- 10d", trump);
    base.other = hand("Jh Ac", trump);
    base.table = HeldCard::of(C("8d"), trump);
    base.moverTotal = 12;
    base.otherTotal = 30;

    std::vector<std::pair<const char*, SearchPosition>> rows;
    // Each row copies base and applies one change, so every position differs from a valid deal in
    // exactly one way.
    const auto add = [&](const char* what, auto change) {
        SearchPosition p = base;
        change(p);
        rows.emplace_back(what, p);
    };
    add("other side holds as many cards as the mover",
        [&](SearchPosition& p) { p.other[5] = HeldCard::of(C("Qs"), trump); });
    // Clearing the table turns the answer into a lead in which the mover's three cards face the
    // other side's two.
    add("leading with more cards than the other side",
        [](SearchPosition& p) { p.table = HeldCard::cleared(); });
    add("a value that is not the card's own", [](SearchPosition& p) { p.mover[1].rank = 9; });
    add("points that are not the card's own", [](SearchPosition& p) { p.other[1].points = 50; });
    add("the same card twice", [&](SearchPosition& p) { p.other[0] = p.mover[0]; });
    add("the table card also in hand", [&](SearchPosition& p) { p.mover[1] = p.table; });
    add("no trump suit", [](SearchPosition& p) { p.trump = cp1251::kNoCard; });
    add("totals far apart", [](SearchPosition& p) { p.otherTotal = 50000; });

    for (const auto& [what, p] : rows) {
        SCOPED_TRACE(what);
        // The literal search must still find a card (position not 0) before its answer serves as
        // the one the fast search must match.
        const SearchResult expected = SearchCardPlayLiteral(p);
        EXPECT_NE(expected.position, 0);
        EXPECT_EQ(SearchCardPlay(p), expected);
    }
}

TEST(SearchCardPlay, MoverWithoutCardsKeepsTheTotals) {
    SearchPosition p;
    p.moverTotal = 17;
    p.otherTotal = 4;
    for (const Implementation& impl : kImplementations) {
        SCOPED_TRACE(impl.name);
        // A default position holds no cards, so both searches must return position 0 and hand back
        // the starting totals unchanged.
        EXPECT_EQ(impl.search(p, {}), (SearchResult{0, 17, 4}));
    }
}

TEST(IsEndgamePlayable, FollowSuitThenTrumpThenOvertrump) {
    const struct {
        const char* table;
        const char* hand;
        const char* proposed;
        Overtrump overtrump;
        bool playable;
    } rows[] = {
        {"9h", "7h Kc", "Kc", kMustOvertrump, false}, // must follow suit
        {"9h", "7h Kc", "7h", kMustOvertrump, true},
        {"9h", "Kc 7s", "Kc", kMustOvertrump, false}, // must trump when void
        {"9h", "Kc 7s", "7s", kMustOvertrump, true},
        {"9h", "Kc Ad", "Kc", kMustOvertrump, true},  // void in suit and trumps: anything
        {"Qs", "8s As", "8s", kMustOvertrump, false}, // must beat a led trump when able
        {"Qs", "8s As", "As", kMustOvertrump, true},
        {"Qs", "8s As", "8s", kMayDuck, true},
        {"Qs", "8s 7s", "8s", kMustOvertrump, true},  // cannot beat it: any trump
        {"9s", "Js As", "As", kMustOvertrump, false}, // the ace is below the trump nine
        {"Qs", "-- Ah", "Ah", kMustOvertrump, true},  // no trump left: anything
    };
    const char trump = trumpOf('s');
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.table) + " answered by " + r.proposed);
        // Both cards get their ranks from HeldCard::of with the trump known, which is how a trump
        // nine can outrank a trump ace here.
        const HeldCard table = HeldCard::of(C(r.table), trump);
        const HeldCard proposed = HeldCard::of(C(r.proposed), trump);
        EXPECT_EQ(IsEndgamePlayable(hand(r.hand, trump), proposed.code, proposed.rank, table.code,
                                    table.rank, trump, r.overtrump),
                  r.playable);
    }
}
