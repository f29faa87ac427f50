/*
 * Plays the rest of a deal out in full for every card the side to move may choose. After a lead it
 * recurses with the sides swapped; after an answer the trick's winner leads next, until the
 * mover's last card has been answered. Both totals are passed by reference through the recursion
 * and reset from their entry values before each card. With pruning on, pruneAnswers first narrows
 * the answers, and IsEndgamePlayable applies the follow rules.
 */
#include "searchliteral.h"

#include "searchrules.h"

#include <array>
#include <utility>

namespace varko {

namespace {

// Added to the trick in which the answering side plays its last card, that is, when it holds fewer
// than two cards on entry.
constexpr int kLastTrickBonus = 10;

using RankPairs = std::array<std::pair<Rank, Rank>, 7>;
// Neighbours in RankValue order, lower card first.
constexpr RankPairs kPlainPairs{{{Rank::Seven, Rank::Eight},
                                 {Rank::Eight, Rank::Nine},
                                 {Rank::Nine, Rank::Jack},
                                 {Rank::Jack, Rank::Queen},
                                 {Rank::Queen, Rank::King},
                                 {Rank::King, Rank::Ten},
                                 {Rank::Ten, Rank::Ace}}};
// In trumps the queen follows the eight, and the nine and jack rank above the ace, so these pairs
// follow that order.
constexpr RankPairs kTrumpPairs{{{Rank::Seven, Rank::Eight},
                                 {Rank::Eight, Rank::Queen},
                                 {Rank::Queen, Rank::King},
                                 {Rank::King, Rank::Ten},
                                 {Rank::Ten, Rank::Ace},
                                 {Rank::Ace, Rank::Nine},
                                 {Rank::Nine, Rank::Jack}}};

using Flags = std::array<bool, kSearchSlots>;

class LiteralSearch {
  public:
    // The progress callback is held by reference, so the object it refers to must outlive this
    // search.
    LiteralSearch(const SearchPosition& position, const SearchProgress& progress)
        : m_trump(position.trump), m_pruning(position.pruning),
          m_overtrumpRequired(position.overtrumpRequired), m_progress(progress) {}

    // Takes the hands by value: every level works on its own copies.
    int search(SearchHand mover, SearchHand other, HeldCard table, std::int32_t& moverTotal,
               std::int32_t& otherTotal, int depth) const;

  private:
    void pruneAnswers(const SearchHand& hand, const HeldCard& table, Flags& allowed) const;
    void keepOnlyLowest(const SearchHand& hand, char suitCh, Flags& allowed) const;
    // Disallows the lower card of each neighbouring pair held; with beatValue >= 0 only pairs
    // whose lower card beats that value.
    void dropLowerOfPairs(const SearchHand& hand, char suitCh, const RankPairs& pairs,
                          int beatValue, Flags& allowed) const;

    char m_trump;
    bool m_pruning;
    bool m_overtrumpRequired;
    const SearchProgress& m_progress;
};

// Clears every card of the suit except the one lowestPositionInSuit finds; other suits are
// untouched, and a suit the hand lacks changes nothing.
void LiteralSearch::keepOnlyLowest(const SearchHand& hand, char suitCh, Flags& allowed) const {
    const int lowest = lowestPositionInSuit(hand, suitCh);
    for (int p = 1; p <= kSearchSlots; ++p)
        if (!hand[p - 1].code.isEmpty() && hand[p - 1].code.suit == suitCh && p != lowest)
            allowed[p - 1] = false;
}

void LiteralSearch::dropLowerOfPairs(const SearchHand& hand, char suitCh, const RankPairs& pairs,
                                     int beatValue, Flags& allowed) const {
    // A run such as jack, queen and king of a plain suit loses the jack through the first pair and
    // the queen through the second, so only the king stays.
    for (const auto& [lower, higher] : pairs) {
        const int pl = searchHandPositionOf(hand, CardCode{rankChar(lower), suitCh});
        const int ph = searchHandPositionOf(hand, CardCode{rankChar(higher), suitCh});
        if (pl == 0 || ph == 0)
            continue;
        if (beatValue >= 0 && !(beatValue < hand[pl - 1].rank))
            continue;
        allowed[pl - 1] = false;
    }
}

// Only one case applies. If the hand cannot beat the led suit, only its lowest card stays. If it
// holds neither the led suit nor trump, the lowest card of each suit stays. If it holds trump
// only, each trump is dropped when the next trump up is also held. If it can beat the led suit,
// that pair rule applies only to cards above the table card. Flags are only ever cleared.
void LiteralSearch::pruneAnswers(const SearchHand& hand, const HeldCard& table,
                                 Flags& allowed) const {
    const char led = table.code.suit;
    const int o = table.rank;
    const bool holdsLed = searchHandHasSuit(hand, led);
    const bool holdsTrump = searchHandHasSuit(hand, m_trump);
    if (holdsLed && highestValueInSuit(hand, led) < o) {
        keepOnlyLowest(hand, led, allowed);
    } else if (!holdsLed && !holdsTrump) {
        for (int s = 1; s <= kSuitCount; ++s)
            keepOnlyLowest(hand, SuitCharOfIndex(s), allowed);
    } else if (!holdsLed && holdsTrump) {
        dropLowerOfPairs(hand, m_trump, kTrumpPairs, -1, allowed);
    } else if (led != m_trump && highestValueInSuit(hand, led) > o) {
        dropLowerOfPairs(hand, led, kPlainPairs, o, allowed);
    } else if (led == m_trump && highestValueInSuit(hand, led) > o) {
        dropLowerOfPairs(hand, led, kTrumpPairs, o, allowed);
    }
}

int LiteralSearch::search(SearchHand mover, SearchHand other, HeldCard table,
                          std::int32_t& moverTotal, std::int32_t& otherTotal, int depth) const {
    // The card count at entry decides the last-trick bonus, whether play goes on, and whether
    // progress is reported.
    const int n = searchHandCount(mover);
    const bool answering = !table.code.isEmpty();

    Flags allowed;
    allowed.fill(true);
    if (m_pruning && answering)
        pruneAnswers(mover, table, allowed);

    // Each candidate changes mover and the shared totals, so all four values are restored at the
    // top of the loop.
    const SearchHand moverEntry = mover;
    const SearchHand otherEntry = other;
    const std::int32_t em = moverTotal;
    const std::int32_t eo = otherTotal;

    Flags tried{};
    std::array<std::int32_t, kSearchSlots> rm{};
    std::array<std::int32_t, kSearchSlots> ro{};
    int ordinal = 0;
    for (int i = 1; i <= kSearchSlots; ++i) {
        if (moverEntry[i - 1].code.isEmpty())
            continue;
        ++ordinal;
        // The ordinal counts every held card, including answers later skipped by pruning or the
        // follow rules.
        if (depth == 1 && n >= 7 && m_progress)
            m_progress(ordinal, n);

        mover = moverEntry;
        other = otherEntry;
        moverTotal = em;
        otherTotal = eo;
        const HeldCard card = mover[i - 1];

        if (!answering) {
            mover[i - 1] = HeldCard::cleared();
            // The totals are passed in swapped order so that, in the callee, the answering side's
            // total is moverTotal.
            search(other, mover, card, otherTotal, moverTotal, depth + 1);
        } else {
            if (!allowed[i - 1] || !IsEndgamePlayable(mover, card.code, card.rank, table.code,
                                                      table.rank, m_trump, m_overtrumpRequired))
                continue;
            const bool moverWins = (card.code.suit == table.code.suit && card.rank > table.rank) ||
                                   (card.code.suit != table.code.suit && card.code.suit == m_trump);
            // For example, an ace worth 11 played on a ten worth 10 as the last card scores 11 +
            // 10 + 10 = 31.
            const std::int32_t trick = card.points + table.points + (n < 2 ? kLastTrickBonus : 0);
            (moverWins ? moverTotal : otherTotal) += trick;
            mover[i - 1] = HeldCard::cleared();
            if (n >= 2) {
                if (moverWins)
                    search(mover, other, HeldCard::cleared(), moverTotal, otherTotal, depth + 1);
                else
                    search(other, mover, HeldCard::cleared(), otherTotal, moverTotal, depth + 1);
            }
        }

        tried[i - 1] = true;
        rm[i - 1] = moverTotal;
        ro[i - 1] = otherTotal;
        // Nothing can beat a line on which the other side scores nothing more.
        if (otherTotal == eo)
            break;
    }

    // The greatest difference is sought among the cards tried themselves, first one winning
    // ties; a fixed floor to start from would leave nothing chosen when the totals lie far apart.
    int best = 0;
    std::int32_t bestDifference = 0;
    for (int i = 1; i <= kSearchSlots; ++i) {
        if (!tried[i - 1])
            continue;
        const std::int32_t difference = rm[i - 1] - ro[i - 1];
        if (best == 0 || difference > bestDifference) {
            best = i;
            bestDifference = difference;
        }
    }

    // Reached when no card was tried, for example with an empty hand; the caller gets its totals
    // back unchanged.
    if (best == 0) {
        moverTotal = em;
        otherTotal = eo;
        return 0;
    }
    moverTotal = rm[best - 1];
    otherTotal = ro[best - 1];
    return best;
}

} // namespace

// The result starts from the position's running totals and ends with the totals of the chosen
// line.
SearchResult SearchCardPlayLiteral(const SearchPosition& position, const SearchProgress& progress) {
    const LiteralSearch search(position, progress);
    SearchResult result;
    result.moverTotal = position.moverTotal;
    result.otherTotal = position.otherTotal;
    result.position = search.search(position.mover, position.other, position.table,
                                    result.moverTotal, result.otherTotal, position.depth);
    return result;
}

} // namespace varko
