/*
 * Keeps the opponent seat's seen cards from game events: a card it took in an exchange is
 * remembered at once, and exhibited cards wait in m_laidOut until a declaration remembers them or
 * a cancellation drops them.
 */
#include "seat2memory.h"

#include "presentation.h"

namespace varko {

std::vector<CardCode> Seat2Memory::shownCards() const {
    std::vector<CardCode> shown;
    for (int i = 1; i <= GameSession::kKnownCards; ++i)
        if (m_memory.known(i).isPackCard())
            shown.push_back(m_memory.known(i));
    return shown;
}

void Seat2Memory::dealStarted(const GameSession&) {
    m_memory.KnownCards.fill(EmptyCard);
    m_memory.KnownNext = 1;
    m_laidOut.clear();
}

void Seat2Memory::exchanged(Seat seat, CardCode took, CardCode) {
    if (seat == kSeatOpponent)
        appendKnownCard(m_memory, took);
}

void Seat2Memory::exhibited(Seat seat, int, CardCode card) {
    if (seat == kSeatOpponent)
        m_laidOut.push_back(card);
}

void Seat2Memory::declared(Seat seat, int, int) {
    if (seat != kSeatOpponent)
        return;
    for (CardCode card : m_laidOut)
        appendKnownCard(m_memory, card);
    m_laidOut.clear();
}

void Seat2Memory::cancelled(Seat seat) {
    if (seat == kSeatOpponent)
        m_laidOut.clear();
}

void Seat2Memory::trickResolved(int, CardCode led, CardCode answer, Seat leader, Seat, int) {
    // The opponent's card in the trick is the led card when it led and the answer otherwise, and
    // it leaves the memory once played.
    forgetKnownCard(m_memory, leader == kSeatOpponent ? led : answer);
}

} // namespace varko
