/*
 * Turns table events into short texts for assistive technology. Each announcement is stored, set
 * as the table widget's accessible description, reported with a DescriptionChanged event and
 * passed to onAnnounce if that is set. The seat whose turn was last announced and the two trick
 * cards last seen are kept, so repeating the same state announces nothing.
 */
#include "tableannouncer.h"

#include "wordtable.h"

#include <QAccessible>
#include <QWidget>

namespace varko {

TableAnnouncer::TableAnnouncer(QWidget& table, const WordTable& words)
    : m_table(table), m_words(words) {}

void TableAnnouncer::setSeatName(Seat seat, const QString& name) {
    // Only the opponent's and the user's names are stored; other seats are ignored.
    if (seat == kSeatOpponent || seat == kSeatUser)
        m_names[std::size_t(seat)] = name.trimmed();
}

QString TableAnnouncer::seatName(Seat seat) const {
    const QString& name = m_names[std::size_t(seat)];
    if (!name.isEmpty())
        return name;
    return m_words.Word(seat == kSeatUser ? "AccYou" : "AccOpponent");
}

void TableAnnouncer::turnMark(Seat seat, bool shown) {
    if (!shown) {
        // Hiding another seat's mark leaves the remembered turn unchanged.
        if (seat == m_turn)
            m_turn = 0;
        return;
    }
    // The same seat is not announced twice in a row, and seats other than the two players are
    // never announced.
    if (seat == m_turn || (seat != kSeatOpponent && seat != kSeatUser))
        return;
    m_turn = seat;
    announce(seat == kSeatUser ? m_words.Word("AccYourTurn")
                               : m_words.Word("AccTurnOf").arg(seatName(seat)));
}

void TableAnnouncer::trick(const std::array<CardCode, 2>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Slot 0 holds the opponent's card and slot 1 the user's. A slot is always updated, but
        // announced only when it changes to a pack card, so clearing the trick is silent.
        const CardCode was = m_trick[i];
        m_trick[i] = cards[i];
        if (cards[i] == was || !cards[i].isPackCard())
            continue;
        const Seat seat = i == 0 ? kSeatOpponent : kSeatUser;
        announce(m_words.Word("AccPlays").arg(seatName(seat), CardName(m_words, cards[i])));
    }
}

void TableAnnouncer::chosen(CardCode card) {
    if (card.isPackCard())
        announce(CardName(m_words, card));
}

QString TableAnnouncer::CardName(const WordTable& words, CardCode card) {
    if (!card.isPackCard())
        return {};
    static constexpr const char* kRanks[] = {"AccSeven", "AccEight", "AccNine", "AccTen",
                                             "AccJack",  "AccQueen", "AccKing", "AccAce"};
    static constexpr const char* kSuits[] = {"AccOfHearts", "AccOfDiamonds", "AccOfClubs",
                                             "AccOfSpades"};
    // The suit word is a pattern that receives the rank word.
    return words.Word(kSuits[int(card.suitOf())]).arg(words.Word(kRanks[int(card.rankOf())]));
}

void TableAnnouncer::announce(const QString& text) {
    m_last = text;
    // The description is set before the event is sent, so readers that query it get the new text.
    m_table.setAccessibleDescription(text);
    QAccessibleEvent event(&m_table, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
    if (onAnnounce)
        onAnnounce(text);
}

} // namespace varko
