#pragma once
// What a game does to the club file: the bookkeeping when it ends, leaving it early, and
// changing the player's name while it runs.

#include "clubfile.h"
#include "profileline.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace varko {

inline constexpr int kCycleLength = 20;

struct FinishedGame {
    int slot = 6;                 // 1..5 a profile of the club, 6 a new player
    QString name;                 // 20 characters as held by the game
    QByteArray storedPassword;    // 15 digits
    int kon = 1;                  // this game's number: the stored games + 1
    std::int64_t ratingMicro = 0; // before the game
    int storedScore = 0;          // the cycle total before the game
    int margin = 0;               // the user's final result
};

struct GameBookkeeping {
    QByteArray club;
    std::int64_t ratingMicro = 0; // after the game
    int newStoredScore = 0;       // the cycle total including this game
    bool cycleEnd = false;        // the 20th, 40th, ... game: show the end-of-cycle window
    int place = 0;                // 1..10 in the top ten at a cycle end
    std::string_view sound;       // "WKoGood", "WKoBads" or nothing
};

// The profile's new line replaces its old one (slots 1..5) or enters among the five by rating
// (a new player); the history entry is written by the caller with the returned rating.
GameBookkeeping UpdateProfileAfterGame(const QByteArray& club, const FinishedGame& game);

// Leaving a running game removes the profile of its slot; other slots change nothing.
QByteArray LeaveGameEarly(const QByteArray& club, int slot);

struct NameChange {
    QByteArray club;
    int slot = 0; // where the profile stands now: the game must go on with this slot
};
// The profile of the slot gets the new name and password and is put back by its rating. A new
// player's game (slot 6) has no line yet: the club stays as it is and only the game's identity
// changes.
NameChange ChangeProfileName(const QByteArray& club, int slot, const QString& name,
                             const QString& password);

// The texts of the menu's five profile buttons for the club in display mode 1 or 2 (see
// ProfileButtonText; ProfileHeaderKey names the header above them).
std::array<QString, kProfileSlots>
ProfileButtonTexts(const QByteArray& club, int displayMode,
                   const std::function<int(const QString&)>& textWidth);

} // namespace varko
