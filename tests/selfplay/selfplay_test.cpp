// The self-play tool's arguments, and whole games played through its code whose JSON Lines log is
// replayed by a separate model of the rules: every line must be one of the log's forms and every
// event must follow from the ones before it.

#include "selfplay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

using namespace varko::selfplay;

namespace {

// ---- arguments ----------------------------------------------------------------------------------

TEST(SelfPlayArgs, ReadsEveryFlag) {
    // Flags may come in any order, and the seed takes the full range of an unsigned 64-bit number.
    const ParsedArgs p =
        ParseSelfPlayArgs({"--seed", "18446744073709551615", "--games", "7", "--target", "1001",
                           "--no-change7", "--no-overtrump", "--seat2", "ai", "--log", "x.jsonl",
                           "--seat1", "expert", "--expert-samples", "5"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.seed, 18446744073709551615ull);
    EXPECT_EQ(p.options.games, 7);
    EXPECT_EQ(p.options.target, 1001);
    EXPECT_FALSE(p.options.change7);
    EXPECT_FALSE(p.options.overtrump);
    EXPECT_EQ(p.options.seat2, Seat2Policy::Computer);
    EXPECT_EQ(p.options.logPath, "x.jsonl");
    EXPECT_EQ(p.options.seat1, Seat1Policy::Expert);
    EXPECT_EQ(p.options.expertSamples, 5);
    // "ai" chooses the Computer policy for seat 2, while "expert" selects the Expert one.
    EXPECT_EQ(ParseSelfPlayArgs({"--seat2", "expert"}).options.seat2, Seat2Policy::Expert);
    const ParsedArgs master =
        ParseSelfPlayArgs({"--seat1", "master", "--seat2", "master", "--master-iterations", "9"});
    ASSERT_EQ(master.error, "");
    EXPECT_EQ(master.options.seat1, Seat1Policy::Master);
    EXPECT_EQ(master.options.seat2, Seat2Policy::Master);
    EXPECT_EQ(master.options.masterIterations, 9);
    // With no arguments, seat 1 plays the Classic policy.
    EXPECT_EQ(ParseSelfPlayArgs({}).options.seat1, Seat1Policy::Classic);
}

TEST(SelfPlayArgs, RefusesWhatItDoesNotUnderstand) {
    // Each set must fail: a count of zero or below, trailing letters, a missing or empty value, an
    // unknown seat name, flag or target, a flag lacking dashes or written with =, and a count
    // beyond int.
    const std::vector<std::vector<std::string>> bad = {
        {"--games", "0"},
        {"--games", "12x"},
        {"--games", "-3"},
        {"--games"},
        {"--seed", "-1"},
        {"--seed", ""},
        {"--target", "500"},
        {"--seat2", "human"},
        {"--seat1", "random"},
        {"--seat1", "ai"},
        {"--master-iterations", "0"},
        {"--expert-samples", "0"},
        {"--log", ""},
        {"--colour", "red"},
        {"games", "3"},
        {"--no-change7=1"},
        {"--games", "99999999999"},
    };
    // The first argument names the case that was wrongly accepted.
    for (const auto& args : bad)
        EXPECT_NE(ParseSelfPlayArgs(args).error, "") << args.front();
}

// ---- the log's forms ----------------------------------------------------------------------------

const std::map<QString, QStringList> kForms = {
    {"game", {"ev", "game", "seed", "target", "change7", "overtrump"}},
    {"deal", {"ev", "game", "deal", "deck", "rank", "points", "first"}},
    {"exchange", {"ev", "seat", "took", "gave"}},
    {"exhibit", {"ev", "seat", "pos", "card"}},
    {"declare", {"ev", "seat", "id", "points"}},
    {"cancel", {"ev", "seat"}},
    {"play", {"ev", "seat", "pos", "card"}},
    {"trick", {"ev", "no", "cards", "leader", "winner", "points"}},
    {"draw", {"ev", "seat", "card"}},
    {"dealend", {"ev", "deal_points", "totals"}},
    {"gameend", {"ev", "result"}},
};

// ---- an independent model of a deal -------------------------------------------------------------

const QString kRanks = QString::fromUtf8("789"
                                         "1ВДКТ"); // natural order
const QString kSuits = QString::fromUtf8("чбкп");  // hearts, diamonds, clubs, spades

// A card is two characters: a rank from kRanks, then a suit from kSuits.
bool isCard(const QString& c) {
    return c.size() == 2 && kRanks.contains(c[0]) && kSuits.contains(c[1]);
}

// Hand order: the suits alternate colour and the trump comes last; ranks in natural order.
int sortKey(const QString& card, QChar trump) {
    // Each trump has its own suit order; the suit's place in that order times 8 plus the rank's
    // place keeps suits apart, since there are 8 ranks; a trump missing from the map makes at()
    // throw.
    static const std::map<QChar, QString> suitOrder = {{QChar(0x43F), QString::fromUtf8("чкбп")},
                                                       {QChar(0x43A), QString::fromUtf8("чпбк")},
                                                       {QChar(0x431), QString::fromUtf8("кчпб")},
                                                       {QChar(0x447), QString::fromUtf8("кбпч")}};
    return suitOrder.at(trump).indexOf(card[1]) * 8 + kRanks.indexOf(card[0]);
}

int rankValue(const QString& card, QChar trump) {
    // Indexed by the rank's place in kRanks: in trumps the 9 and the В rise to 9 and 10, above
    // every other card, while in plain suits the 1 ranks between К and Т.
    static const int plain[] = {1, 2, 3, 7, 4, 5, 6, 8}, trumps[] = {1, 2, 9, 7, 10, 5, 6, 8};
    const int r = kRanks.indexOf(card[0]);
    return card[1] == trump ? trumps[r] : plain[r];
}

int cardPoints(const QString& card, QChar trump) {
    // A plain suit is worth 27 and the trump suit 59, so a deck holds 3 × 27 + 59 = 140 and the
    // last trick's 10 brings a deal to 150.
    static const int plain[] = {0, 0, 0, 10, 1, 2, 3, 11}, trumps[] = {0, 0, 13, 10, 20, 2, 3, 11};
    const int r = kRanks.indexOf(card[0]);
    return card[1] == trump ? trumps[r] : plain[r];
}

// Points of a combination and the number of cards it lays out.
std::pair<int, int> combination(int id) {
    if (id == 1)
        return {20, 2};
    if (id >= 2 && id <= 5)
        return {id == 5 ? 200 : 100, 4};
    const int seq = (id - 10) % 30;
    const int length = seq <= 6    ? 3
                       : seq <= 11 ? 4
                       : seq <= 15 ? 5
                       : seq <= 18 ? 6
                       : seq <= 20 ? 7
                                   : 8;
    return {length == 3 ? 20 : length == 4 ? 50 : 100, length};
}

// Replays one log event after another against its own state: hands for seats 1 and 2 (index 0
// unused), the deck, whose cards from 18 on are the talon and whose card 31 lies face up, the
// current trick and the cards being laid out.
class Replay {
  public:
    Replay(const SelfPlayOptions& o) : m_options(o) {}

    // Empty when the event follows from the ones before it; else what is wrong.
    std::string apply(const QJsonObject& e) {
        // Any event not named above is taken as the game's end; the test checks the name against
        // kForms before calling apply.
        const QString ev = e["ev"].toString();
        if (ev == "game")
            return game(e);
        if (ev == "deal")
            return deal(e);
        if (ev == "exchange")
            return exchange(e);
        if (ev == "exhibit")
            return exhibit(e);
        if (ev == "declare" || ev == "cancel")
            return endLayout(e, ev == "declare");
        if (ev == "play")
            return play(e);
        if (ev == "trick")
            return trick(e);
        if (ev == "draw")
            return draw(e);
        if (ev == "dealend")
            return dealEnd(e);
        return gameEnd(e);
    }
    int games() const { return m_game; }

  private:
    static QStringList cards(const QJsonValue& v) {
        QStringList out;
        for (const QJsonValue& c : v.toArray())
            out << c.toString();
        return out;
    }
    // Reads the first two numbers of a two-element array such as deal points, totals or a result.
    static std::pair<int, int> pairOf(const QJsonValue& v) {
        return {v.toArray()[0].toInt(), v.toArray()[1].toInt()};
    }
    void sortHand(int seat) {
        std::sort(m_hand[seat].begin(), m_hand[seat].end(),
                  [&](const QString& a, const QString& b) {
                      return sortKey(a, m_trump) < sortKey(b, m_trump);
                  });
    }
    // The seat that must move now, or 0 between tricks of nobody.
    int toMove() const { return m_trick.empty() ? m_leader : 3 - m_leader; }
    // The talon is cards 18 to 31, so it is empty once the next card to draw reaches 32.
    bool talonEmpty() const { return m_talonNext >= 32; }

    // Games must come numbered 1, 2, 3 and so on, each only after the previous one has ended.
    std::string game(const QJsonObject& e) {
        if (e["game"].toInt() != m_game + 1 || m_inGame)
            return "games out of order";
        m_game = e["game"].toInt();
        // The seed's parity decides who leads the game's first deal.
        m_seedEven = static_cast<std::uint64_t>(e["seed"].toDouble()) % 2 == 0;
        m_inGame = true;
        m_totals = {0, 0, 0};
        m_deal = 0;
        if (e["target"].toInt() != m_options.target || e["change7"].toBool() != m_options.change7 ||
            e["overtrump"].toBool() != m_options.overtrump || !e["seed"].isDouble())
            return "game line does not match the options";
        return {};
    }

    std::string deal(const QJsonObject& e) {
        m_deck = cards(e["deck"]);
        const QJsonArray rank = e["rank"].toArray(), points = e["points"].toArray();
        // Deals are numbered from 1 within each game and must carry that game's number.
        if (e["game"].toInt() != m_game || e["deal"].toInt() != ++m_deal)
            return "deal out of order";
        if (m_deck.size() != 32 || QSet<QString>(m_deck.begin(), m_deck.end()).size() != 32 ||
            !std::all_of(m_deck.begin(), m_deck.end(), isCard) || rank.size() != 32 ||
            points.size() != 32)
            return "the deck is not 32 distinct cards with their values";
        // The trump is the suit of the deck's last card, the one lying face up.
        m_trump = m_deck[31][1];
        for (int i = 0; i < 32; ++i)
            if (rank[i].toInt() != rankValue(m_deck[i], m_trump) ||
                points[i].toInt() != cardPoints(m_deck[i], m_trump))
                return "wrong values for " + m_deck[i].toStdString();
        // A game from an even seed is led by seat 2, from an odd one by seat 1; later deals by
        // the last trick's winner.
        const int first = m_deal == 1 ? (m_seedEven ? 2 : 1) : m_lastTrickWinner;
        if (e["first"].toInt() != first)
            return "wrong first leader";
        // Cards 0 to 8 go to seat 1 and 9 to 17 to seat 2; each hand is sorted so that positions
        // in later events refer to the sorted order.
        m_hand[1] = m_deck.mid(0, 9);
        m_hand[2] = m_deck.mid(9, 9);
        sortHand(1);
        sortHand(2);
        m_talonNext = 18;
        m_leader = first;
        m_trick.clear();
        m_trickNo = 0;
        m_points = {0, 0, 0};
        m_declared = 0;
        m_exhibit.clear();
        return {};
    }

    std::string exchange(const QJsonObject& e) {
        const int seat = e["seat"].toInt();
        const QString seven = QString("7") + m_trump;
        // The seven of trumps may be exchanged only when change7 is on, by the seat to move
        // between tricks, while at least two talon cards are left; it then becomes the face-up
        // card and is drawn last.
        if (!m_options.change7 || seat != toMove() || !m_trick.empty() || m_talonNext > 30 ||
            !m_hand[seat].contains(seven) || e["took"].toString() != m_deck[31] ||
            e["gave"].toString() != seven)
            return "an exchange that is not allowed";
        m_hand[seat].removeOne(seven);
        m_hand[seat] << m_deck[31];
        m_deck[31] = seven;
        sortHand(seat);
        return {};
    }

    std::string exhibit(const QJsonObject& e) {
        const int seat = e["seat"].toInt(), pos = e["pos"].toInt();
        // Positions are counted from 1 in the sorted hand; the card moves from the hand into the
        // open layout.
        if (seat != toMove() || !m_trick.empty() || pos < 1 || pos > m_hand[seat].size() ||
            m_hand[seat][pos - 1] != e["card"].toString())
            return "a card laid out from where the seat does not hold it";
        m_exhibit << m_hand[seat].takeAt(pos - 1);
        return {};
    }

    // A declaration must score its combination's points and lay out exactly its number of cards;
    // either way the laid-out cards go back to the hand, which is sorted again.
    std::string endLayout(const QJsonObject& e, bool declared) {
        const int seat = e["seat"].toInt();
        if (seat != toMove())
            return "a layout ended by the wrong seat";
        if (declared) {
            const auto [points, length] = combination(e["id"].toInt());
            if (e["points"].toInt() != points || m_exhibit.size() != length)
                return "a declaration that does not match its layout";
            m_points[seat] += points;
            m_declared += points;
        }
        m_hand[seat] << m_exhibit;
        m_exhibit.clear();
        sortHand(seat);
        return {};
    }

    std::string play(const QJsonObject& e) {
        const int seat = e["seat"].toInt(), pos = e["pos"].toInt();
        const QString card = e["card"].toString();
        // No card may be played while a layout is still open.
        if (seat != toMove() || !m_exhibit.empty())
            return "a card played out of turn";
        if (pos < 1 || pos > m_hand[seat].size() || m_hand[seat][pos - 1] != card)
            return "a card played from where the seat does not hold it";
        // The follow rules apply only to the answer, and only after the talon is empty; before
        // that, any card may be played.
        if (!m_trick.empty() && talonEmpty() && !followsRules(m_hand[seat], card))
            return "a card the follow rules forbid";
        m_hand[seat].removeAt(pos - 1);
        m_trick << card;
        return {};
    }

    // The answer must follow the led suit if it can, otherwise trump if it can; when trumps are
    // led and overtrump is on, a lower trump is refused while the hand holds a higher one.
    bool followsRules(const QStringList& hand, const QString& card) const {
        const QString& led = m_trick[0];
        const auto holds = [&](QChar suit) {
            return std::any_of(hand.begin(), hand.end(),
                               [&](const QString& c) { return c[1] == suit; });
        };
        if (card[1] != led[1] && holds(led[1]))
            return false;
        if (card[1] != led[1] && card[1] != m_trump && holds(m_trump))
            return false;
        if (led[1] == m_trump && m_options.overtrump &&
            rankValue(card, m_trump) < rankValue(led, m_trump))
            for (const QString& c : hand)
                if (c[1] == m_trump && rankValue(c, m_trump) > rankValue(led, m_trump))
                    return false;
        return true;
    }

    std::string trick(const QJsonObject& e) {
        // The logged trick must be exactly the two cards played, in order, with the next number
        // and the right leader.
        if (m_trick.size() != 2 || cards(e["cards"]) != m_trick || e["no"].toInt() != ++m_trickNo ||
            e["leader"].toInt() != m_leader)
            return "a trick that is not the two cards played";
        const QString &led = m_trick[0], &answer = m_trick[1];
        // The answer wins by a higher card of the led suit or by any trump on a plain suit: a
        // trump 7 takes a plain Т.
        const bool answerWins = answer[1] == led[1]
                                    ? rankValue(answer, m_trump) > rankValue(led, m_trump)
                                    : answer[1] == m_trump;
        const int winner = answerWins ? 3 - m_leader : m_leader;
        // 32 cards make 16 tricks, and the last of them adds 10 points.
        const int points =
            cardPoints(led, m_trump) + cardPoints(answer, m_trump) + (m_trickNo == 16 ? 10 : 0);
        if (e["winner"].toInt() != winner || e["points"].toInt() != points)
            return "wrong winner or points of trick " + std::to_string(m_trickNo);
        m_points[winner] += points;
        m_leader = winner;
        m_lastTrickWinner = winner;
        m_trick.clear();
        // Two draws are owed after each trick until the talon runs out.
        m_draws = talonEmpty() ? 0 : 2;
        return {};
    }

    std::string draw(const QJsonObject& e) {
        // The winner draws first, then the other seat; the face-up card is the talon's last.
        const int seat = m_draws == 2 ? m_leader : 3 - m_leader;
        if (m_draws == 0 || e["seat"].toInt() != seat ||
            e["card"].toString() != m_deck[m_talonNext])
            return "a draw out of order";
        m_hand[seat] << m_deck[m_talonNext++];
        sortHand(seat);
        --m_draws;
        return {};
    }

    std::string dealEnd(const QJsonObject& e) {
        // A deal ends only after all 16 tricks, with both hands empty.
        if (m_trickNo != 16 || !m_hand[1].empty() || !m_hand[2].empty())
            return "the deal ended before its sixteenth trick";
        const auto [p1, p2] = pairOf(e["deal_points"]);
        // Card points always sum to 150, so together the seats must hold 150 plus whatever was
        // declared.
        if (p1 != m_points[1] || p2 != m_points[2] || p1 + p2 != 150 + m_declared)
            return "deal points do not add up";
        m_totals[1] += p1;
        m_totals[2] += p2;
        if (pairOf(e["totals"]) != std::pair{m_totals[1], m_totals[2]})
            return "totals do not add up";
        // The game may end once either total reaches the target, and not before.
        m_gameOver = std::max(m_totals[1], m_totals[2]) >= m_options.target;
        return {};
    }

    std::string gameEnd(const QJsonObject& e) {
        if (!m_gameOver)
            return "the game ended before a total reached the target";
        m_inGame = m_gameOver = false;
        const int margin = m_totals[1] - m_totals[2];
        // The result is seat 1's margin and its negative.
        return pairOf(e["result"]) == std::pair{margin, -margin} ? "" : "wrong result";
    }

    SelfPlayOptions m_options;
    // Seat-indexed arrays below use indices 1 and 2; the deal and trick counters restart with
    // every game and deal.
    int m_game = 0, m_deal = 0, m_trickNo = 0, m_leader = 0, m_lastTrickWinner = 0;
    int m_talonNext = 18, m_draws = 0, m_declared = 0;
    bool m_inGame = false, m_gameOver = false, m_seedEven = false;
    QChar m_trump;
    QStringList m_deck, m_trick, m_exhibit;
    std::array<QStringList, 3> m_hand;
    std::array<int, 3> m_points{}, m_totals{};

  public:
    // Whether a game is still waiting for its end.
    bool open() const { return m_inGame; }
};

// ---- whole games
// ---------------------------------------------------------------------------------

struct GamesCase {
    // One run's setting: the policies of both seats, the two rule switches and the target.
    Seat2Policy seat2;
    bool change7;
    bool overtrump;
    int target;
    Seat1Policy seat1 = Seat1Policy::Classic;
};

class SelfPlayGames : public ::testing::TestWithParam<GamesCase> {};

// Six games from seed 7, after which every line of the log must parse, have exactly its form's
// keys and replay without complaint.
TEST_P(SelfPlayGames, LogReplaysConsistently) {
    SelfPlayOptions o;
    o.seed = 7;
    o.games = 6;
    o.seat1 = GetParam().seat1;
    o.seat2 = GetParam().seat2;
    o.expertSamples = 4;
    o.masterIterations = 30;
    o.change7 = GetParam().change7;
    o.overtrump = GetParam().overtrump;
    o.target = GetParam().target;
    std::ostringstream log;
    SelfPlaySummary summary;
    ASSERT_NO_THROW(RunSelfPlay(o, &log, summary));
    EXPECT_EQ(summary.games, 6);
    EXPECT_EQ(summary.wins[1] + summary.wins[2] + summary.ties, 6);

    Replay replay(o);
    std::istringstream lines(log.str());
    std::string line;
    std::map<QString, int> seen;
    int deals = 0;
    for (int n = 1; std::getline(lines, line); ++n) {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
        ASSERT_TRUE(doc.isObject()) << "line " << n << ": " << error.errorString().toStdString();
        const QJsonObject e = doc.object();
        const QString ev = e["ev"].toString();
        ASSERT_TRUE(kForms.count(ev)) << "line " << n << ": " << line;
        // The keys are sorted because QJsonObject returns its keys in sorted order, so extra or
        // missing keys both fail.
        QStringList keys = kForms.at(ev);
        std::sort(keys.begin(), keys.end());
        ASSERT_EQ(e.keys(), keys) << "line " << n << ": " << line;
        ++seen[ev];
        deals += ev == "deal";
        ASSERT_EQ(replay.apply(e), "") << "line " << n << ": " << line;
    }
    // All six games have been seen and the last one has ended.
    EXPECT_EQ(replay.games(), 6);
    EXPECT_FALSE(replay.open());
    EXPECT_EQ(deals, summary.deals);
    // Games this long always see declarations and, when it is allowed, exchanges.
    EXPECT_GT(seen["declare"], 0);
    // Exchanges appear exactly when change7 allows them.
    EXPECT_EQ(seen["exchange"] > 0, o.change7);
    if (o.seat2 == Seat2Policy::Random) {
        // The Random policy ends a layout without declaring at least once in these runs.
        EXPECT_GT(seen["cancel"], 0);
    }
}

// Each case is named from its settings, for example "expert_ai_noOvertrump_501"; the Classic seat
// 1 adds nothing.
INSTANTIATE_TEST_SUITE_P(
    PoliciesAndRules, SelfPlayGames,
    ::testing::Values(GamesCase{Seat2Policy::Random, true, true, 501},
                      GamesCase{Seat2Policy::Random, false, false, 1001},
                      GamesCase{Seat2Policy::Computer, true, false, 501},
                      GamesCase{Seat2Policy::Computer, false, true, 501},
                      GamesCase{Seat2Policy::Computer, true, true, 501, Seat1Policy::Expert},
                      GamesCase{Seat2Policy::Expert, false, false, 501},
                      GamesCase{Seat2Policy::Expert, true, true, 501, Seat1Policy::Expert},
                      GamesCase{Seat2Policy::Computer, true, true, 501, Seat1Policy::Master},
                      GamesCase{Seat2Policy::Master, false, true, 501, Seat1Policy::Expert}),
    [](const ::testing::TestParamInfo<GamesCase>& info) {
        const GamesCase& c = info.param;
        return std::string(c.seat1 == Seat1Policy::Expert   ? "expert_"
                           : c.seat1 == Seat1Policy::Master ? "master_"
                                                            : "") +
               (c.seat2 == Seat2Policy::Random     ? "random"
                : c.seat2 == Seat2Policy::Computer ? "ai"
                : c.seat2 == Seat2Policy::Expert   ? "expert"
                                                   : "master") +
               (c.change7 ? "" : "_noChange7") + (c.overtrump ? "" : "_noOvertrump") + "_" +
               std::to_string(c.target);
    });

// The same seed plays the same games, and game g of a run is game 1 of a run from its seed, with
// either player deciding.
TEST(SelfPlayGames, GameSeedReplaysAGame) {
    // Each pairing runs in turn, so determinism is checked with each kind of player deciding.
    const std::pair<Seat1Policy, Seat2Policy> seats[] = {
        {Seat1Policy::Classic, Seat2Policy::Computer},
        {Seat1Policy::Expert, Seat2Policy::Expert},
        {Seat1Policy::Master, Seat2Policy::Master},
    };
    for (const auto& [seat1, seat2] : seats) {
        SCOPED_TRACE(static_cast<int>(seat1));
        SelfPlayOptions o;
        o.seed = 40;
        o.games = 3;
        o.seat1 = seat1;
        o.seat2 = seat2;
        o.expertSamples = 4;
        o.masterIterations = 30;
        std::ostringstream whole, again;
        SelfPlaySummary a, b;
        RunSelfPlay(o, &whole, a);
        RunSelfPlay(o, &again, b);
        // Two runs from the same options must write the same log, byte for byte.
        EXPECT_EQ(whole.str(), again.str());

        SelfPlayOptions third = o;
        // A one-game run from game 3's own seed must replay game 3; for the texts to match, the
        // whole run must also write that seed in game 3's line.
        third.seed = GameSeed(o, 3);
        third.games = 1;
        std::ostringstream single;
        SelfPlaySummary c;
        RunSelfPlay(third, &single, c);
        // Game 3's lines, numbered as game 1.
        std::string game3 = whole.str().substr(whole.str().find("{\"ev\":\"game\",\"game\":3"));
        // Each of game 3's lines carries its number as "game":3, so rewriting those nine
        // characters to game 1 makes it the single run's log.
        for (std::size_t at; (at = game3.find("\"game\":3,")) != std::string::npos;)
            game3.replace(at, 9, "\"game\":1,");
        EXPECT_EQ(game3, single.str());
    }
}

} // namespace
