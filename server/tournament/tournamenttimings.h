#pragma once
// The tournament tables' durations; tests shorten them.

#include <chrono>

namespace varko {

struct TournamentTimings {
    // A player's move clock, and the grace the server adds for the network before it ends the
    // game as if the silent seat had sent "TOut".
    std::chrono::milliseconds moveClock{26000};
    std::chrono::milliseconds grace{10000};
    // An incomplete frame with no new byte for this long is dropped.
    std::chrono::milliseconds incompleteFrame{250};
    // A connection that has not sent its "connect" frame by then is closed. The player's
    // program sends it as soon as it is connected.
    std::chrono::milliseconds connectWait{5000};
    // A seat taken in the lobby whose connection has not bound it by then is free again.
    std::chrono::milliseconds bindWait{60000};
    // After a game ends, the connections stay open this long for the last frames ("o").
    std::chrono::milliseconds afterGame{3000};
};

} // namespace varko
