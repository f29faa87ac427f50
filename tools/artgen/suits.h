#pragma once
// The four suits as drawable shapes, their colours and the resource names of the cards.

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <array>

class QPainter;

namespace varko {

enum class Suit { Hearts, Diamonds, Clubs, Spades };
enum class Rank { Six, Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };

inline constexpr std::array<Suit, 4> kSuits{Suit::Hearts, Suit::Diamonds, Suit::Clubs,
                                            Suit::Spades};
inline constexpr std::array<Rank, 9> kRanks{Rank::Six,   Rank::Seven, Rank::Eight,
                                            Rank::Nine,  Rank::Ten,   Rank::Jack,
                                            Rank::Queen, Rank::King,  Rank::Ace};

// "Ch06", "Bu2J", "Pi5A": suit prefix and rank part.
QString faceName(Suit suit, Rank rank);
// "Cher", "Bubi", "Kres", "Piki".
QString suitSymbolName(Suit suit);
// What the corner index shows: "6" .. "10", "J", "Q", "K", "A".
QString rankLabel(Rank rank);

bool isRed(Suit suit);
QColor suitColor(Suit suit);
QColor suitColorLight(Suit suit);

// The suit outline filling the unit square (0,0)-(1,1), pointing up.
const QPainterPath& suitShape(Suit suit);

// The shape scaled into rect; the shape keeps its proportions and is centred.
QPainterPath suitPath(Suit suit, const QRectF& rect);

// A pip as printed on a card: flat suit colour with a faint highlight, so that small pips stay
// crisp while large ones do not look flat.
void drawPip(QPainter& p, Suit suit, const QRectF& rect, bool upsideDown = false);

} // namespace varko
