#pragma once
// What one seat may know of a deal, copied out of the session so that nothing hidden travels with
// it: its own hand, the face-up trump card, every card played, the cards of the opponent's hand it
// has seen (declared combinations, the seven's exchange), the declarations and points so far.

#include "gamesession.h"

#include <array>
#include <cstdint>
#include <vector>

namespace varko {

struct InformationSet {
    // Positions 1..9 of the seat's own sorted hand.
    Hand own{};
    int ownCount = 0;
    char trump = cp1251::kSpades;
    // The card lying face up under the talon; EmptyCard once it has been drawn.
    CardCode faceUp = EmptyCard;
    // Cards still in the talon, the face-up card included.
    int talonCount = 0;
    int opponentCount = 0;
    // The card the opponent has led in this trick; cleared when the seat leads.
    HeldCard table = HeldCard::cleared();
    // Cards out of play: both cards of every finished trick.
    std::array<CardCode, GameSession::kDeckSize> played{};
    int playedCount = 0;
    // Cards the opponent still holds and has shown.
    std::array<CardCode, GameSession::kDeckSize> opponentShown{};
    int opponentShownCount = 0;
    // Indexed as seat 1 would see them: [kSeatOpponent] is the viewing seat's, whichever it is.
    PerSeat<std::int32_t> dealPoints{};
    PerSeat<DeclaredSet> declared{};
    // What the opponent declared at its lead of each trick (0 for nothing), and the trick at whose
    // lead each seat exchanged the seven (0 for none), indexed as `dealPoints`.
    std::array<std::uint8_t, GameSession::kTricks + 1> opponentDeclaredAt{};
    PerSeat<std::uint8_t> exchangedAt{};
    bool changeTrumpSeven = true;
    bool overtrumpRequired = true;

    bool leading() const { return table.code.isEmpty(); }
    bool talonEmpty() const { return talonCount == 0; }

    friend bool operator==(const InformationSet&, const InformationSet&) = default;
};

// Seat 1's view of the session (the seat the computer player sits at; the self-play tool hands
// seat 2 a copy with the seats exchanged). The opponent's hand and the talon order are never read.
InformationSet InformationSetOf(const GameSession& s);
// The view of either seat. The session remembers only seat 1's sight of seat 2's cards, so seat
// 2's view counts none of seat 1's cards as shown unless `shownToSeat2` names them.
InformationSet InformationSetOf(const GameSession& s, Seat seat,
                                const std::vector<CardCode>& shownToSeat2 = {});

} // namespace varko
