/*
 * Maps a named place to the top-left of a card cell in table pixels. Hand slots are offsets within
 * the seat's hand rectangle, and the talon and centre places add stored offsets to their areas. A
 * bad seat gives (0,0); a trick or exhibit index out of range gives the centre's top-left.
 */
#include "flightpoints.h"

#include "rounding.h"

namespace varko {

namespace {

bool validSeat(Seat seat) {
    return seat == 1 || seat == 2;
}

} // namespace

QPoint FlightPoint(const TableLayout& l, const CardPlace& place) {
    switch (place.kind) {
    case CardPlace::Kind::HandSlot: {
        if (!validSeat(place.seat)) {
            return {};
        }
        // l.hand is indexed by seat number, 1 or 2.
        const QRect& hand = l.hand[place.seat];
        HandOffsets offsets{};
        // Offsets are from the hand's left edge (start 0) for the number of cards this place
        // names.
        ComputeHandPositions(0, hand.width(), place.handCount, l.cell.width, offsets);
        const int i = place.index;
        // Slots are 1-based; a slot out of range falls back to the hand's left edge.
        const int x = (i >= 1 && i <= kHandSlots) ? offsets[i - 1] : 0;
        return QPoint(hand.x() + x, hand.y());
    }
    case CardPlace::Kind::TurnedUpCard:
        return l.talon.topLeft() + l.turnedUpFlight;
    case CardPlace::Kind::TalonTop:
        return l.talon.topLeft() + l.talonTop;
    case CardPlace::Kind::TrickPlace:
        if (place.index < 1 || place.index > 2) {
            return l.centre.topLeft();
        }
        return l.centre.topLeft() + l.trickPlace[place.index];
    case CardPlace::Kind::ExhibitPlace:
        if (place.index < 1 || place.index > 8) {
            return l.centre.topLeft();
        }
        return l.centre.topLeft() + l.exhibitPlace[place.index];
    case CardPlace::Kind::SeatSide: {
        if (!validSeat(place.seat)) {
            return {};
        }
        const QRect& hand = l.hand[place.seat];
        // The cell is centred on the hand: a hand 300 wide with a cell 70 wide gives hand.x + 115.
        const int x = hand.x() + Round(hand.width() / 2.0 - l.cell.width / 2.0);
        // Seat 1's cell ends at y = 0 when it starts at −cell height; seat 2's starts at the table
        // height, the first row below the table.
        return QPoint(x, place.seat == 1 ? -l.cell.height : l.scale.table.height());
    }
    }
    return {};
}

} // namespace varko
