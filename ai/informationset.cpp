#include "informationset.h"

namespace varko {

InformationSet InformationSetOf(const GameSession& s) {
    return InformationSetOf(s, kSeatOpponent);
}

InformationSet InformationSetOf(const GameSession& s, Seat seat,
                                const std::vector<CardCode>& shownToSeat2) {
    InformationSet v;
    const Seat self = seat;
    const Seat opponent = otherSeat(seat);
    for (int p = 1; p <= 9; ++p)
        v.own.at(p) = s.Hands[self].at(p);
    v.ownCount = s.HandCount[self];
    v.trump = s.Trump;
    v.talonCount = s.talonEmpty() ? 0 : s.talonRemaining();
    if (!s.talonEmpty())
        v.faceUp = s.faceUpCard();
    v.opponentCount = s.HandCount[opponent];
    if (s.NextSlot == 2)
        v.table = s.trickSlot(1);
    for (int i = 1; i <= 2 * (s.TrickNo - 1) && i <= GameSession::kDeckSize; ++i)
        v.played[v.playedCount++] = s.trickLog(i);
    // The engine keeps seat 1's memory of seat 2's shown cards and forgets each one as it is
    // played; a card a memory names but that is out of play or in the seat's own hand (an
    // inconsistent memory) is left out rather than trusted.
    std::vector<CardCode> shown = shownToSeat2;
    if (seat == kSeatOpponent) {
        shown.clear();
        for (int i = 1; i <= GameSession::kKnownCards; ++i)
            shown.push_back(s.known(i));
    }
    for (const CardCode c : shown) {
        if (!c.isPackCard() || HandHasCard(v.own, c) || c == v.table.code || c == v.faceUp)
            continue;
        bool out = false;
        for (int k = 0; k < v.playedCount && !out; ++k)
            out = v.played[k] == c;
        for (int k = 0; k < v.opponentShownCount && !out; ++k)
            out = v.opponentShown[k] == c;
        if (!out && v.opponentShownCount < v.opponentCount)
            v.opponentShown[v.opponentShownCount++] = c;
    }
    // The view always counts its own seat at kSeatOpponent's index.
    v.dealPoints[kSeatOpponent] = s.DealPoints[self];
    v.dealPoints[kSeatUser] = s.DealPoints[opponent];
    v.declared[kSeatOpponent] = s.Declared[self];
    v.declared[kSeatUser] = s.Declared[opponent];
    v.opponentDeclaredAt = s.DeclaredAtLead[opponent];
    v.exchangedAt[kSeatOpponent] = s.ExchangedAt[self];
    v.exchangedAt[kSeatUser] = s.ExchangedAt[opponent];
    v.overtrumpRequired = s.OvertrumpRequired;
    v.changeTrumpSeven = s.ChangeTrumpSeven;
    return v;
}

} // namespace varko
