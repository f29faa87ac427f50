/*
 * Checks SeatButtonOf, which combines one seat of a tournament table with the local player's lobby
 * state into the seat button's caption, enabled flag and occupant text. The lobby state holds
 * whether the server is on, the table number and seat the player holds (0 for none) and the
 * player's nick. "X" as a seat's nick marks the seat as free, and the button always shows table 4.
 */
#include "tourseats.h"

#include <gtest/gtest.h>

namespace varko {
namespace {

// Puts the two nicks in the seats with fixed scores of 12 and -3, so an occupant reads as "nick :
// score".
TQelTable Table(const QByteArray& first, const QByteArray& second) {
    TQelTable t;
    t.Seat[0].Nick = first;
    t.Seat[0].Score = 12;
    t.Seat[1].Nick = second;
    t.Seat[1].Score = -3;
    return t;
}

TEST(TourSeats, ButtonsFollowTheTableAndTheLocalSeat) {
    // Field order: server on, held table, held seat, own nick; ownFirst and ownSecond hold a seat
    // at table 4, elsewhere holds one at table 7.
    const LobbyState none{true, 0, 0, "Ann"};
    const LobbyState ownFirst{true, 4, 1, "Ann"};
    const LobbyState ownSecond{true, 4, 2, "Ann"};
    const LobbyState elsewhere{true, 7, 1, "Ann"};
    const struct {
        const char* what;
        TQelTable table;
        int seat;
        LobbyState lobby;
        SeatCaption caption;
        bool enabled;
        QByteArray occupant;
    } cases[] = {
        {"free first seat", Table("X", "X"), 1, none, SeatCaption::TakeThePlace, true, {}},
        {"second seat waits for the first", Table("X", "X"), 2, none, SeatCaption::Free, false, {}},
        {"second seat beside a waiting player",
         Table("Bob", "X"),
         2,
         none,
         SeatCaption::TakeThePlace,
         true,
         {}},
        {"occupied first seat", Table("Bob", "X"), 1, none, SeatCaption::Occupied, false,
         "Bob : 12"},
        {"occupied second seat", Table("Bob", "Eve"), 2, none, SeatCaption::Occupied, false,
         "Eve : -3"},
        {"own first seat", Table("Ann", "X"), 1, ownFirst, SeatCaption::LogOff, true, {}},
        {"own second seat", Table("Bob", "Ann"), 2, ownSecond, SeatCaption::LogOff, true, {}},
        {"free seat while holding one",
         Table("X", "X"),
         1,
         elsewhere,
         SeatCaption::TakeThePlace,
         false,
         {}},
        {"free second seat while holding one",
         Table("Bob", "X"),
         2,
         elsewhere,
         SeatCaption::TakeThePlace,
         false,
         {}},
        {"own nick left from an earlier run",
         Table("Ann", "X"),
         1,
         none,
         SeatCaption::LogOff,
         true,
         {}},
        {"server off",
         Table("Bob", "X"),
         1,
         {false, 0, 0, "Ann"},
         SeatCaption::ServerOff,
         false,
         {}},
        {"server off, own seat",
         Table("Ann", "X"),
         1,
         {false, 4, 1, "Ann"},
         SeatCaption::ServerOff,
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A server that is off overrides everything. The player's own nick in a seat gives Log off
        // even when the lobby state holds no seat. Someone else's seat shows them, disabled. The
        // second seat opens only once the first is taken, and holding a seat at another table
        // leaves free seats shown but disabled.
        const SeatButton b = SeatButtonOf(c.table, 4, c.seat, c.lobby);
        EXPECT_EQ(b.caption, c.caption);
        EXPECT_EQ(b.enabled, c.enabled);
        EXPECT_EQ(b.occupant, c.occupant);
    }
}

} // namespace
} // namespace varko
