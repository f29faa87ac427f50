/*
 * Checks that a session is consistent between actions and returns the first rule it finds broken
 * as text, or an empty string. The rules are these: each of the 32 pack cards lies in exactly one
 * place (a hand, the trick, the exhibit, the talon or the trick log); hands are sorted and carry
 * this deal's values; and the trick log, talon position and turn agree with TrickNo and the
 * leader.
 */
#include "invariants.h"

#include <algorithm>
#include <array>

namespace varko {

std::string invariantViolation(const GameSession& s) {
    std::array<int, 32> seen{};
    int cards = 0;
    // cards counts every nonempty code, but seen tallies only pack cards, so a foreign code shows
    // up as cards going above 32.
    auto count = [&](CardCode c) {
        if (c.isEmpty())
            return;
        ++cards;
        if (c.isPackCard())
            ++seen[static_cast<int>(c.rankOf()) * 4 + static_cast<int>(c.suitOf())];
    };
    for (Seat seat : {1, 2}) {
        Hand sorted = s.Hands[seat];
        const int n = SortHand(sorted, s.Trump);
        // Sorting a copy and comparing it with the hand catches both an unsorted hand and a
        // HandCount that differs from the cards actually held.
        if (!(sorted == s.Hands[seat]) || n != s.HandCount[seat])
            return "hand " + std::to_string(seat) + " not sorted or miscounted";
        for (int p = 1; p <= n; ++p) {
            const HeldCard& c = s.Hands[seat].at(p);
            if (c.rank != RankValueOf(c.code, s.Trump) || c.points != CardPointsOf(c.code, s.Trump))
                return "wrong values in hand of seat " + std::to_string(seat);
            count(c.code);
        }
    }
    // A resolved trick stays on the table, already logged, until it is collected.
    if (s.Turn != TurnState::TrickComplete) {
        count(s.trickSlot(1).code);
        count(s.trickSlot(2).code);
    }
    for (CardCode c : s.Exhibit)
        count(c);
    // The talon is deck entries TalonPos..32; the earlier entries have been dealt or drawn.
    for (int i = s.TalonPos; i <= GameSession::kDeckSize; ++i)
        count(s.deck(i).code);
    for (CardCode c : s.TrickLog)
        count(c);
    for (int n = 0; n < 32; ++n)
        if (seen[n] != 1)
            return describe(pack()[n]) + " held " + std::to_string(seen[n]) + " times";
    if (cards != 32)
        return "a card that is not of the pack";

    const int tricksDone = s.TrickNo - 1;
    int logged = 0;
    // TrickLog fills from the front, so its count of leading nonempty entries is the number of
    // cards played in finished tricks.
    while (logged < 32 && !s.TrickLog[logged].isEmpty())
        ++logged;
    if (logged != 2 * tricksDone)
        return "trick log does not match TrickNo";
    // Every collected trick while the talon lasted drew two cards.
    const int collected = s.Turn == TurnState::TrickComplete ? tricksDone - 1 : tricksDone;
    // Each collected trick draws two cards until seven tricks have emptied the talon. For example,
    // 3 collected tricks give 25, and 7 or more give 33.
    const int expectedTalon = std::min(GameSession::kTalonEmpty, 19 + 2 * std::min(collected, 7));
    if (s.TalonPos != expectedTalon)
        return "TalonPos " + std::to_string(s.TalonPos) + " after " + std::to_string(collected) +
               " collected tricks";
    // While tricks remain, at least one card must still be in a hand, in the trick or in the
    // exhibit.
    if (s.HandCount[1] + s.HandCount[2] + (s.NextSlot - 1) + (s.Exhibit[0].isEmpty() ? 0 : 1) < 1 &&
        s.TrickNo <= 16)
        return "empty hands in play";
    // With one card already in the trick, the other seat must be the one to play, unless that seat
    // is laying out a combination.
    if (s.NextSlot == 2 &&
        s.Turn != (s.Leader == 1 ? TurnState::Seat2ToPlay : TurnState::Seat1ToPlay) &&
        s.Turn != TurnState::LayingOut)
        return "the seat after the leader is not to play";
    if (s.NextSlot == 1 && s.DealStarted == 2 &&
        (s.Turn == TurnState::Seat1ToPlay || s.Turn == TurnState::Seat2ToPlay) &&
        s.Turn != (s.Leader == 1 ? TurnState::Seat1ToPlay : TurnState::Seat2ToPlay))
        return "the leader is not to lead";
    return {};
}

} // namespace varko
