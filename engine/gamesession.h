#pragma once
// The state of the game on the table: who plays and how, deck, hands, trick, combinations, points.

#include "hand.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

namespace varko {

// Seat 1 is the opponent (top of the table), seat 2 the local user (bottom).
using Seat = int;
inline constexpr Seat kSeatOpponent = 1;
inline constexpr Seat kSeatUser = 2;
inline Seat otherSeat(Seat s) {
    return 3 - s;
}

enum class GameMode { LocalVsComputer, LanHost, LanClient, Tournament };

// How the current game was started.
enum class GameSlot : std::uint8_t {
    None = 0,
    // 1..5: a profile of the club file.
    NewPlayer = 6,
    OnlineAccount = 7,
    TournamentGame = 8,
};
inline GameSlot profileSlot(int n) {
    return static_cast<GameSlot>(n);
}

enum class TurnState : std::uint8_t {
    None = 0,
    Seat1ToPlay = 1,
    Seat2ToPlay = 2,
    TrickComplete = 3,
    LayingOut = 4,
    DealOver = 5,
    GameOver = 6,
};

// One of the table's two buttons: its caption (a word key), whether it can be pressed and shown.
struct ButtonState {
    std::string_view caption;
    bool enabled = false;
    bool visible = true;
    friend bool operator==(const ButtonState&, const ButtonState&) = default;
};

// A set of CombinationIds (1..121 are used).
using DeclaredSet = std::bitset<256>;

// Per-seat arrays are indexed by seat number; index 0 is unused so that seat numbers read as in
// the game messages.
template <typename T> using PerSeat = std::array<T, 3>;

struct GameSession {
    static constexpr int kDeckSize = 32;
    static constexpr int kExhibitSlots = 8;
    static constexpr int kKnownCards = 64;
    static constexpr int kTalonEmpty = 33;
    static constexpr int kTricks = 16;

    // Players and records
    GameSlot Slot = GameSlot::None;
    bool LanGame = false;
    int LanRole = 1; // 1 host, 2 client
    bool Tournament = false;
    int TournamentSeat = 0; // 1 or 2 in a tournament; 0 when forgotten
    PerSeat<std::string> Name{};
    std::int32_t Kon = 0;
    PerSeat<std::int32_t> Total{};
    std::int32_t StoredScore = 0;
    std::int32_t StoredRating = 0;

    // Deck and talon (1-based through deck())
    int TrickNo = 1;
    std::array<HeldCard, kDeckSize> Deck{};
    int TalonPos = 19;

    // Hands
    PerSeat<Hand> Hands{};
    PerSeat<int> HandCount{};
    char Trump = cp1251::kNoCard;

    // Trick
    Seat TrickLeader = kSeatUser;
    TurnState Turn = TurnState::None;
    std::int32_t DealNo = 0;
    Seat FirstLeader = kSeatUser;
    int DealStarted = 0; // 1 dealt, waiting for "To Begin"; 2 play has started
    bool GameFinished = false;
    PerSeat<std::int32_t> DealPoints{};
    std::array<HeldCard, 2> TrickSlot{HeldCard::cleared(), HeldCard::cleared()};
    char LedSuit = cp1251::kNoCard;
    Seat Leader = kSeatUser;
    int NextSlot = 1;
    std::int32_t Margin = 0;
    std::int32_t NewStoredScore = 0;
    bool TalonEmptyAnnounced = false;

    // Combinations and memory
    std::array<CardCode, kDeckSize> TrickLog{};
    PerSeat<DeclaredSet> Declared{};
    std::array<CardCode, kExhibitSlots> Exhibit{};
    std::array<CardCode, kKnownCards> KnownCards{};
    int KnownNext = 1;
    // A seat that has declared at its current lead may not lay out again before it plays.
    PerSeat<bool> DeclaredThisLead{};
    // What each seat declared at its lead of each trick (by trick number; 0 for nothing) and the
    // trick at whose lead it exchanged the seven (0 while it has not): both happen in the open,
    // and the computer players read the opponent's hand from them.
    PerSeat<std::array<std::uint8_t, kTricks + 1>> DeclaredAtLead{};
    PerSeat<std::uint8_t> ExchangedAt{};

    // Rule settings
    bool ChangeTrumpSeven = true;
    bool OvertrumpRequired = true;
    std::int32_t TargetPoints = 501;

    // Table state the actions test
    bool TableActive = false;
    bool AwaitExit = false;
    // The winner of the last trick of the previous deal; it leads the next deal.
    Seat NextFirstLeader = kSeatUser;
    // The first button (carries the deal forward) and the second ("Replace the seven", "Exit").
    std::array<ButtonState, 2> Buttons{};
    // A LAN client that has started its game and not yet received the host's first deal.
    bool ClientAwaitingFirstDeal = false;

    HeldCard& deck(int entry) { return Deck[entry - 1]; }
    const HeldCard& deck(int entry) const { return Deck[entry - 1]; }
    CardCode& trickLog(int entry) { return TrickLog[entry - 1]; }
    CardCode trickLog(int entry) const { return TrickLog[entry - 1]; }
    CardCode& exhibit(int slot) { return Exhibit[slot - 1]; }
    CardCode exhibit(int slot) const { return Exhibit[slot - 1]; }
    CardCode& known(int entry) { return KnownCards[entry - 1]; }
    CardCode known(int entry) const { return KnownCards[entry - 1]; }
    HeldCard& trickSlot(int slot) { return TrickSlot[slot - 1]; }
    const HeldCard& trickSlot(int slot) const { return TrickSlot[slot - 1]; }

    int talonRemaining() const { return kTalonEmpty - TalonPos; }
    bool talonEmpty() const { return TalonPos >= kTalonEmpty; }
    CardCode faceUpCard() const { return deck(kDeckSize).code; }

    friend bool operator==(const GameSession&, const GameSession&) = default;
};

GameMode CurrentMode(const GameSession& s);

// The side that presses "To Begin", "Ok" after a trick and "Next Round".
bool ControlsTable(const GameSession& s);

// The empty-state parts of a new deal.
void ResetForNewGame(GameSession& s);
void ResetForDeal(GameSession& s);

} // namespace varko
