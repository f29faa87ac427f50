/*
 * Picks seat 1's card each turn in one of three ways: while the talon lasts, an open-play
 * heuristic scores every held position from combination values; when it leads with nine cards
 * after the talon is empty, it leads a short side suit; otherwise the card-play search chooses. At
 * a lead with nine cards it first exchanges the seven of trumps and declares through the engine's
 * actions, which changes the hand before any card is chosen. PlayComputerTurn calls
 * ChooseComputerCard and clamps the result into the held range before playing it.
 */
#include "computerplayer.h"

#include "actions.h"
#include "combinations.h"
#include "search.h"
#include "wordkeys.h"

#include <string>
#include <vector>

namespace varko {

namespace {

// The seat whose hand, declarations and points every function here reads and acts for.
constexpr Seat kSelf = kSeatOpponent;

// A lower class number wins; within a class a higher key wins.
struct DeclarationRank {
    int cls = 0;
    int key = 0;
};

// Four of a kind take class 1, keyed 4 down to 1 for jacks, aces, kings and queens. The marriage
// takes class 8, and any other id is read as a sequence.
DeclarationRank rankOf(int id) {
    switch (id) {
    case kFourJacksId:
        return {1, 4};
    case kFourAcesId:
        return {1, 3};
    case kFourKingsId:
        return {1, 2};
    case kFourQueensId:
        return {1, 1};
    case kMarriageId:
        return {8, 0};
    default:
        break;
    }
    const SequenceSpec seq = SequenceOf(id);
    // Class by sequence length: five cards give 2, six to eight give 3 to 5, four give 6 and three
    // give 7. The key orders by low rank, then suit, so a low rank of value 2 in suit index 3 keys
    // 23.
    static constexpr std::array<int, 9> classOfLength{0, 0, 0, 7, 6, 2, 3, 4, 5};
    return {classOfLength[seq.length], static_cast<int>(seq.low) * 10 + seq.suitIndex};
}

bool isHeartsSequenceFromSeven(int id) {
    return id == 11 || id == 17 || id == 22 || id == 26 || id == 29 || id == 31;
}

// Finds the best candidate by strict comparison, so the first (lowest position) wins ties.
template <typename Score> int bestOf(const std::vector<int>& candidates, Score score) {
    // 0 marks that nothing is chosen yet, which works because hand positions start at 1; an empty
    // candidate list returns 0.
    int best = 0;
    for (int p : candidates)
        if (best == 0 || score(p) > score(best))
            best = p;
    return best;
}

// A higher rank of the led suit wins, a trump of another suit wins, and any other card loses.
bool beatsTableCard(const HeldCard& card, const HeldCard& table, char trump) {
    if (card.code.suit == table.code.suit)
        return card.rank > table.rank;
    return card.code.suit == trump;
}

DeclaredSet possibleKindsOf(const Hand& hand, const GameSession& s) {
    return EvaluateCombinations(hand, {}, s.Declared[kSelf], s.Trump).possibleKinds;
}

// Every pack card not accounted for: not on the table, not among the 20 trick-log entries or
// remembered cards, and not in the own hand.
std::vector<CardCode> unseenCards(const GameSession& s) {
    std::vector<CardCode> unseen;
    const HeldCard& table = s.trickSlot(1);
    for (CardCode c : pack()) {
        bool seen = c == table.code;
        for (int i = 1; i <= 20 && !seen; ++i)
            seen = s.trickLog(i) == c || s.known(i) == c;
        for (int p = 1; p <= 9 && !seen; ++p)
            seen = s.Hands[kSelf].card(p) == c;
        if (!seen)
            unseen.push_back(c);
    }
    return unseen;
}

} // namespace

void DeclareAtLead(Engine& e) {
    GameSession& s = e.session;
    // Loops because an exchange changes the hand: the declaration is then chosen again from the
    // new hand before anything is exhibited.
    for (;;) {
        const int chosen = ChooseDeclaration(
            EvaluateCombinations(s.Hands[kSelf], s.Exhibit, s.Declared[kSelf], s.Trump)
                .possibleKinds);
        const CardCode seven('7', s.Trump);
        // The exchange needs the trump seven in hand, a talon position below 32, the rule enabled,
        // the seven not face up, and a choice that isHeartsSequenceFromSeven rejects.
        if (HandHasCard(s.Hands[kSelf], seven) && s.TalonPos < 32 && s.ChangeTrumpSeven &&
            s.faceUpCard() != seven && !isHeartsSequenceFromSeven(chosen)) {
            ExchangeTrumpSeven(e, kSelf);
            continue;
        }
        // With nothing to declare it returns at once, without the pauses below.
        if (chosen == 0)
            return;
        // Each card is looked up at its current hand position just before it is exhibited.
        for (CardCode card : CombinationCards(chosen, s.Trump))
            ExhibitCard(e, kSelf, HandPositionOf(s.Hands[kSelf], card));
        ScoreCombination(e, kSelf);
        e.table.pause(1000);
        ReturnExhibit(e, kSelf, true);
        e.table.pause(1000);
        return;
    }
}

namespace {

// count[0] stays unused because suit indices run from 1 to 4.
int firstClosedLead(const GameSession& s) {
    const Hand& hand = s.Hands[kSelf];
    std::array<int, 5> count{};
    for (int p = 1; p <= 9; ++p)
        if (!hand.card(p).isEmpty())
            ++count[SuitIndex(hand.card(p).suit)];
    const int trump = SuitIndex(s.Trump);
    auto cardsOfSuit = [&](int suit) {
        std::vector<int> positions;
        for (int p = 1; p <= 9; ++p)
            if (!hand.card(p).isEmpty() && SuitIndex(hand.card(p).suit) == suit)
                positions.push_back(p);
        return positions;
    };
    // A lone card of a non-trump suit is led first, with suits taken in index order.
    for (int suit = 1; suit <= 4; ++suit)
        if (suit != trump && count[suit] == 1)
            return cardsOfSuit(suit).front();
    // Otherwise it leads the highest-ranked card of the first non-trump suit it holds.
    for (int suit = 1; suit <= 4; ++suit)
        if (suit != trump && count[suit] > 0)
            return bestOf(cardsOfSuit(suit), [&](int p) { return hand.at(p).rank; });
    // Reached only when every held card is a trump or the hand is empty.
    return 9;
}

int searchedCard(Engine& e, const ComputerPlayerOptions& options) {
    const GameSession& s = e.session;
    SearchPosition position;
    position.mover = searchHandOf(s.Hands[kSelf]);
    position.other = searchHandOf(s.Hands[kSeatUser]);
    // The search sees the led card only when seat 1 answers; when it leads, the table is cleared.
    position.table = s.NextSlot == 2 ? s.trickSlot(1) : HeldCard::cleared();
    position.trump = s.Trump;
    position.moverTotal = s.DealPoints[kSelf];
    position.otherTotal = s.DealPoints[kSeatUser];
    position.depth = 1;
    // Pruning is on only with eight or more cards in hand.
    position.pruning = s.HandCount[kSelf] >= 8;
    position.overtrumpRequired = s.OvertrumpRequired;
    const auto progress = [&e](int card, int count) {
        e.table.showSay(kSelf, SayText{words::IThink,
                                       ": " + std::to_string(card) + "/" + std::to_string(count),
                                       SayText::Colour::Blue});
    };
    const SearchResult result =
        options.searchStats ? SearchCardPlayCounted(position, progress, *options.searchStats)
                            : SearchCardPlay(position, progress);
    if (options.forecast)
        e.table.showForecast(result.moverTotal, result.otherTotal);
    // Only the position is used; the expected totals serve just the forecast.
    return result.position;
}

int openPlayCard(const GameSession& s) {
    std::vector<int> held;
    for (int p = 1; p <= 9; ++p)
        if (!s.Hands[kSelf].card(p).isEmpty())
            held.push_back(p);
    return ChooseOpenPlayCard(ComputeOpenPlayFigures(s), held, s.NextSlot == 2);
}

} // namespace

// Scans ids 1 to 255 and keeps the lowest class, and within it the highest key. Four kings (class
// 1) beat a five-card sequence (class 2), and equal ranks keep the smaller id.
int ChooseDeclaration(const DeclaredSet& possible) {
    int chosen = 0;
    DeclarationRank best;
    for (int id = 1; id < 256; ++id) {
        if (!possible.test(id))
            continue;
        const DeclarationRank r = rankOf(id);
        if (chosen == 0 || r.cls < best.cls || (r.cls == best.cls && r.key > best.key)) {
            chosen = id;
            best = r;
        }
    }
    return chosen;
}

// For each held position p, keep is the combination value left without p. Potential sums that
// value over every unseen card put at p, and when answering, gain or loss holds the trick's
// points.
OpenPlayFigures ComputeOpenPlayFigures(const GameSession& s) {
    OpenPlayFigures f;
    const Hand& hand = s.Hands[kSelf];
    const std::vector<CardCode> unseen = unseenCards(s);
    const bool answering = s.NextSlot == 2;
    const HeldCard& table = s.trickSlot(1);
    for (int p = 1; p <= 9; ++p) {
        if (hand.card(p).isEmpty())
            continue;
        Hand without = hand;
        without.at(p) = HeldCard::empty();
        f.keep[p] = CombinationValue(possibleKindsOf(without, s));
        Hand replaced = hand;
        // replaced is reused: each pass overwrites only position p, so the rest stays as held.
        for (CardCode u : unseen) {
            replaced.at(p) = HeldCard::of(u, s.Trump);
            f.potential[p] += CombinationValue(possibleKindsOf(replaced, s));
        }
        if (answering) {
            // The value is at least 1, so a trick of no points still marks the card, because
            // ChooseOpenPlayCard tests gain and loss for 1 or more.
            const int trick = std::max(hand.at(p).points + table.points, 1);
            if (beatsTableCard(hand.at(p), table, s.Trump))
                f.gain[p] = trick;
            else
                f.loss[p] = trick;
        }
    }
    return f;
}

int ChooseOpenPlayCard(const OpenPlayFigures& f, const std::vector<int>& all, bool answering) {
    // When leading, keep weighs ten times potential, so the card whose departure leaves the most
    // combinations open is played.
    if (!answering)
        return bestOf(all, [&](int p) { return 10 * f.keep[p] + f.potential[p]; });

    std::vector<int> keepingWinners, winners, losers;
    for (int p : all) {
        if (f.gain[p] >= 1) {
            winners.push_back(p);
            if (f.keep[p] >= 1)
                keepingWinners.push_back(p);
        } else {
            losers.push_back(p);
        }
    }
    // A winner that leaves a combination open is taken first, with keep weighing a thousand times
    // potential.
    if (!keepingWinners.empty())
        return bestOf(keepingWinners, [&](int p) { return 1000 * f.keep[p] + f.potential[p]; });
    // Compares the loser of greatest potential (0 if every card wins) with the winner of least
    // potential (10000 if none wins).
    const int potentialLoser =
        losers.empty() ? 0 : f.potential[bestOf(losers, [&](int p) { return f.potential[p]; })];
    const int potentialWinner =
        winners.empty() ? 10000
                        : f.potential[bestOf(winners, [&](int p) { return -f.potential[p]; })];
    // It takes the trick unless the loser's potential leads by 21 or more. Potentials 50 and 30
    // give 29 < 30, so it takes; 60 and 30 give 39, which is not below 30.
    if (potentialLoser - 21 < potentialWinner) {
        if (!winners.empty())
            return bestOf(winners, [&](int p) { return f.potential[p]; });
        std::vector<int> cheap;
        for (int p : all)
            if (f.loss[p] >= 1 && f.loss[p] < 40)
                cheap.push_back(p);
        // Without a winner it throws the loser of smallest trick value below 40, or position 1 if
        // there is none.
        return cheap.empty() ? 1 : bestOf(cheap, [&](int p) { return -f.loss[p]; });
    }
    return bestOf(all, [&](int p) { return f.potential[p]; });
}

int ChooseComputerCard(Engine& e, const ComputerPlayerOptions& options) {
    GameSession& s = e.session;
    const bool leading = s.NextSlot == 1;
    // Declaring comes first, so every path below sees the hand after any exchange.
    if (leading && s.HandCount[kSelf] == 9)
        DeclareAtLead(e);
    const bool talonEmpty = s.TalonPos >= GameSession::kTalonEmpty;
    if (!talonEmpty)
        return openPlayCard(s);
    // The first closed-play lead with a full hand skips the search.
    if (leading && s.HandCount[kSelf] == 9)
        return firstClosedLead(s);
    return searchedCard(e, options);
}

void PlayComputerTurn(Engine& e, const ComputerPlayerOptions& options) {
    int position = ChooseComputerCard(e, options);
    // A position out of range, such as 0 from an empty choice, becomes 1.
    if (position < 1 || position > e.session.HandCount[kSelf])
        position = 1;
    PlayCard(e, kSelf, position);
}

} // namespace varko
