/*
 * Maps a running game session to its count kind and its count numbers, passing tournament games to
 * TournamentCount and all others to FillGeneralCount.
 */
#include "sessioncount.h"

#include <algorithm>

namespace varko {

CountGame CountGameOf(const GameSession& session, int accountState) {
    if (session.Tournament)
        return CountGame::Tournament;
    if (session.LanGame)
        return CountGame::Lan;
    // Account states 1 and 2 both count as a game against the computer.
    return accountState == 3 ? CountGame::RatedOnline : CountGame::Computer;
}

TCount GeneralCountOf(const GameSession& session, std::int64_t ratingMicro, int accountState) {
    // A guest that waits for its first deal has not set this game's margin yet.
    const int margin = session.ClientAwaitingFirstDeal ? 0 : session.Margin;
    if (session.Tournament)
        return TournamentCount(session.Kon, margin, session.StoredScore, session.StoredRating);
    CountInputs in;
    in.kon = session.Kon;
    in.accountState = accountState;
    in.margin = margin;
    in.storedScore = session.StoredScore;
    if (!session.LanGame) {
        in.ratingMicro = ratingMicro;
        // Kon - 1 earlier games, never below 0: Kon 1 counts from none.
        in.storedGames = std::max(0, session.Kon - 1);
    }
    return FillGeneralCount(in);
}

} // namespace varko
