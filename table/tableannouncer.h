#pragma once
// Tells a screen reader what happens on the card table: whose turn it is and which card each seat
// plays, as the table's accessible description with a change event.

#include "card.h"
#include "gamesession.h"

#include <QString>

#include <array>
#include <functional>

class QWidget;

namespace varko {

class WordTable;

class TableAnnouncer {
  public:
    TableAnnouncer(QWidget& table, const WordTable& words);

    // Told every announcement as it is made.
    std::function<void(const QString&)> onAnnounce;

    // The name a seat plays under, as its plate shows it.
    void setSeatName(Seat seat, const QString& name);
    // The seat's turn mark shown (true) or taken away; a turn is told once until it moves.
    void turnMark(Seat seat, bool shown);
    // The cards lying in the trick places of seat 1 and seat 2; a card that has just arrived is
    // told.
    void trick(const std::array<CardCode, 2>& cards);

    // A card of the user's hand chosen by keys.
    void chosen(CardCode card);

    // The spoken name of a card, "Queen of spades"; empty for what is no card of the pack.
    static QString CardName(const WordTable& words, CardCode card);
    const QString& lastAnnouncement() const { return m_last; }
    // Any other text the table has to tell.
    void announce(const QString& text);

  private:
    QString seatName(Seat seat) const;

    QWidget& m_table;
    const WordTable& m_words;
    std::array<QString, 3> m_names;
    std::array<CardCode, 2> m_trick{};
    Seat m_turn = 0;
    QString m_last;
};

} // namespace varko
