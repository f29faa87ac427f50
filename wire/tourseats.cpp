/*
 * Chooses a seat button's caption, whether it can be pressed, and the occupant text, from the
 * table record and the lobby's view of the local player.
 */
#include "tourseats.h"

namespace varko {

SeatButton SeatButtonOf(const TQelTable& table, int tableNumber, int seat,
                        const LobbyState& lobby) {
    if (!lobby.serverOn)
        return {SeatCaption::ServerOff, false, {}};
    const TQelClient& who = table.Seat[std::size_t(seat - 1)];
    if (!table.seatFree(seat)) {
        const bool own = (lobby.ownTable == tableNumber && lobby.ownSeat == seat) ||
                         (!lobby.localNick.isEmpty() && who.Nick == lobby.localNick);
        if (own)
            return {SeatCaption::LogOff, true, {}};
        // A player "abc" with score 120 shows as "abc : 120".
        return {SeatCaption::Occupied, false, who.Nick + " : " + QByteArray::number(who.Score)};
    }
    // The second player always joins a table where somebody waits.
    if (seat == 2 && table.seatFree(1))
        return {SeatCaption::Free, false, {}};
    // A free seat can be pressed only while the local player holds no seat at any table.
    return {SeatCaption::TakeThePlace, !lobby.holdsSeat(), {}};
}

} // namespace varko
