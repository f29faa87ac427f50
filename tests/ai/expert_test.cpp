#include "actions.h"
#include "combinations.h"
#include "dealflow.h"
#include "enginefixture.h"
#include "expert.h"
#include "expertplayout.h"
#include "informationset.h"
#include "master.h"
#include "recordingtable.h"
#include "rootrace.h"
#include "scripteddriver.h"

#include <random>

using namespace varko;
using namespace varko::test;

namespace {

using Names = std::vector<std::string_view>;

// Seat 1's hand, and two ways of placing the cards it has not seen; both seat 2 hands hold the
// jack of clubs, which seat 2 leads when seat 1 is to answer.
const Names kSeat1 = {"7h", "9h", "Jd", "Kd", "8c", "10c", "Qs", "As", "9s"};
const Names kSeat2A = {"8h", "10h", "Ah", "7d", "Ad", "Jc", "Qc", "7s", "Ks"};
const Names kSeat2B = {"Qh", "Kh", "8d", "9d", "10d", "Jc", "Kc", "8s", "Js"};
constexpr std::string_view kFaceUp = "Ac";

class Expert : public EngineFixture {
  protected:
    // The session once seat 1 is to move in the first trick, leading or answering the jack of
    // clubs; the talon lies in pack order or reversed.
    GameSession dealt(const Names& seat2, bool reversedTalon, bool answering) {
        m_talon.clear();
        for (CardCode c : pack()) {
            const std::string name = describe(c);
            const auto in = [&](const Names& v) {
                return std::find(v.begin(), v.end(), name) != v.end();
            };
            if (!in(kSeat1) && !in(seat2) && name != kFaceUp)
                m_talon.push_back(name);
        }
        if (reversedTalon)
            std::reverse(m_talon.begin(), m_talon.end());
        layDeck(kSeat1, seat2, kFaceUp, Names(m_talon.begin(), m_talon.end()));
        startLocalGame(answering ? kSeatUser : kSeatOpponent);
        OnFirstButton(engine); // To Begin
        if (answering)
            OnHandClick(engine, MouseButton::Left, pos(kSeatUser, "Jc"));
        return session;
    }

  private:
    std::vector<std::string> m_talon;
};

// Seat 1's move taken on an engine of its own over a copy of the session, so that the entry point
// that sees the whole session (not only a view built from it) is what is asked; its declarations
// change only the copy. Returns the card it would play.
using Chooser = std::function<int(Engine&)>;
CardCode cardChosen(GameSession s, const Chooser& choose) {
    SilentTable table;
    RecordingRecords records;
    const EngineSettings settings;
    SeededRandom unused(0);
    Engine copy{s, table, records, settings, unused};
    return s.Hands[kSeatOpponent].card(choose(copy));
}

// The session with everything seat 1 cannot know dealt again: the cards of seat 2's hand it has
// not been shown, and the talon under the face-up card, in a new order.
GameSession hiddenCardsReshuffled(GameSession s, std::mt19937_64& random) {
    std::vector<CardCode> known;
    for (int i = 1; i <= GameSession::kKnownCards; ++i)
        known.push_back(s.known(i));
    std::vector<int> handPositions;
    std::vector<CardCode> hidden;
    for (int p = 1; p <= s.HandCount[kSeatUser]; ++p) {
        const CardCode c = s.Hands[kSeatUser].card(p);
        if (std::find(known.begin(), known.end(), c) == known.end()) {
            handPositions.push_back(p);
            hidden.push_back(c);
        }
    }
    const int talonHidden = s.talonEmpty() ? 0 : s.talonRemaining() - 1;
    for (int i = 0; i < talonHidden; ++i)
        hidden.push_back(s.deck(s.TalonPos + i).code);
    std::shuffle(hidden.begin(), hidden.end(), random);
    std::size_t next = 0;
    for (int p : handPositions)
        s.Hands[kSeatUser].at(p) = HeldCard::of(hidden[next++], s.Trump);
    SortHand(s.Hands[kSeatUser], s.Trump);
    for (int i = 0; i < talonHidden; ++i)
        s.deck(s.TalonPos + i) = HeldCard::of(hidden[next++], s.Trump);
    return s;
}

struct HonestyRun {
    int moments = 0;
    int reshuffledMoments = 0; // moments at which some hidden card did move
    int changed = 0;           // re-taken decisions that chose another card
};

// Plays whole games with `choose` at seat 1 against the seeded random player, and at every move
// of seat 1 re-takes the decision twice with the hidden cards reshuffled.
HonestyRun reshuffleEveryMoment(const Chooser& choose, int games) {
    HonestyRun run;
    std::mt19937_64 random(77);
    for (int game = 1; game <= games; ++game) {
        GameSession session;
        SilentTable table;
        RecordingRecords records;
        EngineSettings settings;
        settings.cardFlight = false;
        settings.soundOn = false;
        SeededRandom shuffle(static_cast<std::uint64_t>(game) * 31);
        Engine engine{session, table, records, settings, shuffle};
        session.Slot = profileSlot(1);
        records.record.gameCounter = game % 2;
        StartDeal(engine, DealKind::NewGame);
        ScriptedDriver driver(engine, static_cast<std::uint64_t>(game));
        driver.seat1Player = [&] {
            const CardCode card = cardChosen(session, choose);
            ++run.moments;
            bool moved = false;
            for (int k = 0; k < 2; ++k) {
                const GameSession other = hiddenCardsReshuffled(session, random);
                moved = moved || other.Hands[kSeatUser] != session.Hands[kSeatUser] ||
                        other.Deck != session.Deck;
                EXPECT_EQ(InformationSetOf(other), InformationSetOf(session));
                run.changed += cardChosen(other, choose) != card;
            }
            run.reshuffledMoments += moved;
            const int position = choose(engine);
            PlayCard(engine, kSeatOpponent, position);
        };
        driver.playGame();
        EXPECT_FALSE(session.TableActive);
    }
    return run;
}

} // namespace

// At every move of whole games (the open play, the first closed lead, the closed play), the card
// chosen does not change when the cards seat 1 cannot see are dealt again; a player that peeks at
// the opponent's hand is caught by the same check.
TEST(Honesty, DecisionsIgnoreTheHiddenCardsAtEveryMoment) {
    ExpertOptions expert;
    expert.sampleCap = 4;
    MasterOptions master;
    master.iterationCap = 60;
    MasterOptions twoThreads = master;
    twoThreads.threads = 2;
    const struct {
        const char* name;
        Chooser choose;
        bool honest;
    } players[] = {
        {"expert", [&](Engine& e) { return ChooseExpertCard(e, expert); }, true},
        {"master", [&](Engine& e) { return ChooseMasterCard(e, master); }, true},
        {"master on two threads", [&](Engine& e) { return ChooseMasterCard(e, twoThreads); }, true},
        {"peeking control",
         [&](Engine& e) {
             // The master's card, but a different one whenever the opponent holds the ace of
             // hearts: a leak that only the hidden cards reveal.
             const int position = ChooseMasterCard(e, master);
             const GameSession& s = e.session;
             if (!HandHasCard(s.Hands[kSeatUser], C("Ah")) || s.HandCount[kSeatOpponent] < 2)
                 return position;
             return position % s.HandCount[kSeatOpponent] + 1;
         },
         false},
    };
    for (const auto& p : players) {
        SCOPED_TRACE(p.name);
        const HonestyRun run = reshuffleEveryMoment(p.choose, 2);
        ::testing::Test::RecordProperty(std::string(p.name) + " moments", run.moments);
        ::testing::Test::RecordProperty(std::string(p.name) + " changed", run.changed);
        EXPECT_GT(run.moments, 50);
        EXPECT_GT(run.reshuffledMoments, run.moments / 3);
        if (p.honest)
            EXPECT_EQ(run.changed, 0);
        else
            EXPECT_GT(run.changed, 0);
    }
}

// The decision is a function of what seat 1 may know: another opponent's hand and another talon
// order give the same view, and the players asked with the whole session choose the same card.
TEST_F(Expert, HiddenCardsDoNotChangeTheDecision) {
    ExpertOptions options;
    options.sampleCap = 6;
    for (bool answering : {false, true}) {
        SCOPED_TRACE(answering ? "answering" : "leading");
        const GameSession a = dealt(kSeat2A, false, answering);
        const GameSession b = dealt(kSeat2B, true, answering);
        ASSERT_NE(a.Hands[kSeatUser], b.Hands[kSeatUser]);
        ASSERT_NE(a.Deck, b.Deck);
        ASSERT_EQ(a.NextSlot, answering ? 2 : 1);
        const InformationSet va = InformationSetOf(a);
        EXPECT_EQ(va, InformationSetOf(b));
        const ExpertDecision da = ChooseExpertPosition(va, options);
        EXPECT_GE(da.position, 1);
        EXPECT_LE(da.position, 9);
        EXPECT_EQ(da.samples, 6);
        const Chooser expert = [&](Engine& e) { return ChooseExpertCard(e, options); };
        EXPECT_EQ(cardChosen(a, expert), cardChosen(b, expert));
        MasterOptions master;
        master.iterationCap = 40;
        const Chooser masterPlayer = [&](Engine& e) { return ChooseMasterCard(e, master); };
        EXPECT_EQ(cardChosen(a, masterPlayer), cardChosen(b, masterPlayer));
    }
}

// What the view holds of the opponent: the cards it has shown, and nothing it has not.
TEST_F(Expert, ViewKeepsShownCardsOnly) {
    GameSession s = dealt(kSeat2A, false, false);
    s.KnownCards.fill(EmptyCard);
    s.known(1) = C("Ad");  // shown in a declaration, still held
    s.known(2) = C("10c"); // seat 1's own card: a memory no deal produces
    const InformationSet v = InformationSetOf(s);
    ASSERT_EQ(v.opponentShownCount, 1);
    EXPECT_EQ(v.opponentShown[0], C("Ad"));
    EXPECT_EQ(v.faceUp, C(kFaceUp));
    EXPECT_EQ(v.talonCount, 14);
    EXPECT_EQ(v.opponentCount, 9);
    EXPECT_TRUE(v.leading());
}

// Seat 2's view is seat 1's view of the session with the seats exchanged, and holds of seat 1's
// cards only those it was shown and seat 1 still holds.
TEST_F(Expert, Seat2ViewMirrorsSeat1View) {
    GameSession s = dealt(kSeat2A, false, false);
    s.DealPoints[kSeatOpponent] = 20;
    s.Declared[kSeatOpponent].set(1);
    s.DeclaredAtLead[kSeatOpponent][1] = 1;
    s.ExchangedAt[kSeatOpponent] = 1;
    GameSession exchanged = s;
    std::swap(exchanged.Hands[1], exchanged.Hands[2]);
    std::swap(exchanged.HandCount[1], exchanged.HandCount[2]);
    std::swap(exchanged.DealPoints[1], exchanged.DealPoints[2]);
    std::swap(exchanged.Declared[1], exchanged.Declared[2]);
    std::swap(exchanged.DeclaredAtLead[1], exchanged.DeclaredAtLead[2]);
    std::swap(exchanged.ExchangedAt[1], exchanged.ExchangedAt[2]);
    exchanged.KnownCards.fill(EmptyCard);
    exchanged.known(1) = C("Kd");
    // A memory naming seat 2's own card, or no card, is not trusted.
    const InformationSet v = InformationSetOf(s, kSeatUser, {C("Kd"), C("Ad"), EmptyCard});
    EXPECT_EQ(v, InformationSetOf(exchanged));
    ASSERT_EQ(v.opponentShownCount, 1);
    EXPECT_EQ(v.dealPoints[kSeatUser], 20);
    EXPECT_EQ(v.opponentDeclaredAt[1], 1);
    EXPECT_EQ(v.exchangedAt[kSeatUser], 1);
    EXPECT_EQ(v.own, s.Hands[kSeatUser]);
}

// The time budget stops the sampling on the clock it is given; without a clock the cap does.
TEST_F(Expert, StopsAtTheBudgetOrTheCap) {
    const InformationSet v = InformationSetOf(dealt(kSeat2A, false, true));
    ExpertOptions options;
    options.sampleCap = 50;
    std::int64_t now = 0;
    options.budgetMicroseconds = 150000;
    options.clockMicroseconds = [&] { return now += 40000; };
    EXPECT_EQ(ChooseExpertPosition(v, options).samples, 4);
    options.clockMicroseconds = {};
    options.sampleCap = 7;
    EXPECT_EQ(ChooseExpertPosition(v, options).samples, 7);

    // The master walks each of its nine cards once per deal drawn, and looks at the clock after
    // each deal; once cards drop out of the race, the same deals take fewer walks.
    MasterOptions master;
    master.iterationCap = 5000;
    master.budgetMicroseconds = 150000;
    master.clockMicroseconds = [&] { return now += 1000; };
    master.dropSigmas = 0;
    EXPECT_EQ(ChooseMasterPosition(v, master).iterations, 150 * 9);
    master.dropSigmas = MasterOptions{}.dropSigmas;
    EXPECT_LT(ChooseMasterPosition(v, master).iterations, 150 * 9 / 2);
    master.clockMicroseconds = {};
    master.iterationCap = 37;
    const MasterDecision d = ChooseMasterPosition(v, master);
    EXPECT_EQ(d.iterations, 45);
    EXPECT_EQ(d.position, ChooseMasterPosition(v, master).position); // replays

    // On two threads the deals join the race in the threads' order: the cap still ends the
    // decision after a whole deal, and the decision still replays.
    master.threads = 2;
    master.iterationCap = 300;
    master.dropSigmas = 0;
    const MasterDecision two = ChooseMasterPosition(v, master);
    EXPECT_GE(two.iterations, 300);
    EXPECT_LT(two.iterations, 300 + 2 * 9);
    for (int again = 0; again < 3; ++again)
        EXPECT_EQ(ChooseMasterPosition(v, master).position, two.position);
}

// The race drops a move only when the deals show it behind the leader by more than chance: one
// that loses by the same points on every deal, not one that wins and loses by turns, and none
// when dropping is off. Values are per deal, for the moves 0 (the seven of the first suit) and 1.
TEST(RootRace, DropsOnlyMovesClearlyBehind) {
    struct Row {
        const char* name;
        double sigmas;
        int deals;
        std::function<std::pair<int, int>(int deal)> values;
        bool secondRuns;
        int best;
    };
    const Row rows[] = {
        {"behind on every deal", 2, RootRace::kFewestDeals,
         [](int) {
             return std::pair{10, 0};
         },
         false, 0},
        {"too few deals to tell", 2, RootRace::kFewestDeals - 1,
         [](int) {
             return std::pair{10, 0};
         },
         true, 0},
        {"wins and losses by turns", 2, 40,
         [](int d) {
             return d % 2 ? std::pair{70, -40} : std::pair{-40, 60};
         },
         true, 0},
        {"behind, with noise", 2, 40,
         [](int d) {
             const int base = (d * 37) % 50;
             return std::pair{base, base - 30 + (d * 13) % 41};
         },
         false, 0},
        {"dropping off", 0, 40,
         [](int) {
             return std::pair{10, 0};
         },
         true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        RootRace race(SearchSolver::bit(0) | SearchSolver::bit(1));
        for (int d = 0; d < row.deals; ++d) {
            const auto [first, second] = row.values(d);
            for (RootRace::Cards c = race.running(); c; c &= c - 1) {
                const int card = std::countr_zero(c);
                race.add(card, card == 0 ? first : second);
            }
            race.endDeal(row.sigmas);
        }
        EXPECT_EQ((race.running() & SearchSolver::bit(1)) != 0, row.secondRuns);
        EXPECT_EQ(race.best(), row.best);
    }
}

// The combination a sampled hand declares in a playout: the most points not declared yet.
TEST(ExpertPlayout, DeclaresTheBestNewCombination) {
    struct Row {
        const char* name;
        Names hand;
        std::vector<int> declared;
        int points;
    };
    const int marriage = kMarriageId;
    const int heartsSevenToNine = SequenceId({1, Rank::Seven, 3});
    const Row rows[] = {
        {"nothing", {"7h", "9h", "Jd", "Kd", "8c", "10c", "Qs", "As", "9s"}, {}, 0},
        {"marriage of trumps", {"Qs", "Ks", "7h", "9h", "Jd", "8c", "10c", "Ad", "9d"}, {}, 20},
        {"queen and king of a plain suit",
         {"Qh", "Kh", "7d", "9d", "Jc", "8c", "10s", "As", "9s"},
         {},
         0},
        {"four jacks over a sequence",
         {"Jh", "Jd", "Jc", "Js", "7h", "8h", "9h", "Ad", "Ac"},
         {},
         200},
        {"five in a row, ten in its natural place",
         {"8d", "9d", "10d", "Jd", "Qd", "7h", "Ac", "Kc", "9s"},
         {},
         100},
        {"declared already",
         {"7h", "8h", "9h", "Qs", "Ks", "Jd", "Ac", "Kc", "9d"},
         {marriage, heartsSevenToNine},
         0},
        {"four in a row", {"Jc", "Qc", "Kc", "Ac", "7h", "9h", "8d", "10s", "9s"}, {}, 50},
    };
    ExpertPlayout playout(C("7s").suit, true);
    for (const Row& r : rows) {
        SampledDeal deal;
        for (std::string_view n : r.hand)
            deal.hand[0] |= SearchSolver::bit(playout.indexOf(C(n)));
        for (int id : r.declared)
            deal.declared[0].set(id);
        playout.declare(deal, 0);
        EXPECT_EQ(deal.points[0], r.points) << r.name;
    }
}

// The rest of a deal played out: every card point and the last trick's ten are shared out.
TEST(ExpertPlayout, PlaysTheWholeDealOut) {
    ExpertPlayout playout(C("7s").suit, true);
    SampledDeal deal;
    const Names own = {"7h", "9h", "Jd", "Kd", "8c", "10c", "Qs", "As", "9s"};
    const Names other = {"8h", "10h", "Ah", "7d", "Ad", "Jc", "Qc", "7s", "Ks"};
    for (std::string_view n : own)
        deal.hand[0] |= SearchSolver::bit(playout.indexOf(C(n)));
    for (std::string_view n : other)
        deal.hand[1] |= SearchSolver::bit(playout.indexOf(C(n)));
    SearchSolver::Cards rest = ~(deal.hand[0] | deal.hand[1]);
    for (; rest; rest &= rest - 1)
        deal.talon[static_cast<std::size_t>(deal.talonCount++)] = std::countr_zero(rest);
    ASSERT_EQ(deal.talonCount, 14);
    // Without combinations a deal's points add up to 150, so the difference is even and within it.
    deal.declared[0].set();
    deal.declared[1].set();
    const int diff =
        playout.afterTrick(deal, 0, playout.indexOf(C("7h")), playout.indexOf(C("8h")));
    EXPECT_EQ((diff + 150) % 2, 0);
    EXPECT_LE(std::abs(diff), 150);
}
