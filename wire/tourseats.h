#pragma once
// What the twenty seat buttons of the tournament lobby show and whether they can be pressed.

#include "tourrequests.h"

namespace varko {

enum class SeatCaption {
    ServerOff,    // the server is off or did not answer
    LogOff,       // the local player's own seat
    Occupied,     // another player: nick + " : " + score
    TakeThePlace, // free, and a player may sit down
    Free,         // seat 2 while seat 1 is free
};

struct SeatButton {
    SeatCaption caption = SeatCaption::ServerOff;
    bool enabled = false;
    QByteArray occupant; // nick + " : " + score when Occupied
};

struct LobbyState {
    bool serverOn = false;
    int ownTable = 0, ownSeat = 0; // 0 when the local player holds no seat
    QByteArray localNick;
    bool holdsSeat() const { return ownTable != 0; }
};

// `tableNumber` 1..10, `seat` 1 or 2. A seat is the local player's when the lobby recorded it as
// taken, or when it carries the local nick (a seat left from an earlier run can still be given
// up).
SeatButton SeatButtonOf(const TQelTable& table, int tableNumber, int seat, const LobbyState& lobby);

} // namespace varko
