/*
 * Works out a finished game's new rating, cycle total, cycle end and sound, then rebuilds the club
 * file by removing the player's old profile and inserting the new line with InsertProfile.
 * Renaming goes through the same remove-and-insert step, so the profile lands at its place by
 * rating.
 */
#include "clubgame.h"

#include <algorithm>

namespace varko {

GameBookkeeping UpdateProfileAfterGame(const QByteArray& club, const FinishedGame& game) {
    GameBookkeeping out;
    // k is the number of games before this one, never below 0: kon 1 gives 0.
    const std::int64_t k = std::max<std::int64_t>(0, std::int64_t{game.kon} - 1);
    out.ratingMicro = NewRatingMicro(k, game.ratingMicro, game.margin);
    out.newStoredScore = game.storedScore + game.margin;
    // kon 20 and 40 end a cycle; kon 0 never does.
    out.cycleEnd = game.kon > 0 && game.kon % kCycleLength == 0;
    if (!out.cycleEnd)
        out.sound = game.margin > 0 ? "WKoGood" : game.margin < 0 ? "WKoBads" : "";
    const QByteArray line = MakeProfileLine(game.name, out.ratingMicro, game.kon,
                                            out.newStoredScore, game.storedPassword);
    const ClubInsertion inserted =
        InsertProfile(RemoveProfile(club, game.slot), line, out.cycleEnd);
    out.club = inserted.club;
    out.place = inserted.place;
    return out;
}

QByteArray LeaveGameEarly(const QByteArray& club, int slot) {
    return RemoveProfile(club, slot);
}

NameChange ChangeProfileName(const QByteArray& club, int slot, const QString& name,
                             const QString& password) {
    const auto profile = ParseProfileLine(ProfileLineAt(club, slot));
    if (!profile)
        return {club, slot};
    const QByteArray line = MakeProfileLine(name, profile->ratingMicro, profile->games,
                                            profile->cycleTotal, EncodePassword(password));
    // cycleEnd is false: a rename leaves the top ten alone and keeps the cycle total.
    const ClubInsertion inserted = InsertProfile(RemoveProfile(club, slot), line, false);
    return {inserted.club, inserted.slot};
}

std::array<QString, kProfileSlots>
ProfileButtonTexts(const QByteArray& club, int displayMode,
                   const std::function<int(const QString&)>& textWidth) {
    std::array<QString, kProfileSlots> texts;
    for (int slot = 1; slot <= kProfileSlots; ++slot)
        texts[slot - 1] = ProfileButtonText(ProfileLineAt(club, slot), displayMode, textWidth);
    return texts;
}

} // namespace varko
