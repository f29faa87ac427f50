#pragma once
// Cards of the Varko pack and the two numbers the rules attach to each card.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace varko {

// The eight ranks of the pack in natural (sequence) order.
enum class Rank : std::uint8_t { Seven, Eight, Nine, Ten, Jack, Queen, King, Ace };
inline constexpr int kRankCount = 8;

// Suits by suit index order: hearts 1, diamonds 2, clubs 3, spades 4.
enum class Suit : std::uint8_t { Hearts, Diamonds, Clubs, Spades };
inline constexpr int kSuitCount = 4;

// Code-page-1251 bytes of the rank and suit characters.
namespace cp1251 {
inline constexpr char kTen = '1';
inline constexpr char kJack = '\xC2';     // В
inline constexpr char kQueen = '\xC4';    // Д
inline constexpr char kKing = '\xCA';     // К
inline constexpr char kAce = '\xD2';      // Т
inline constexpr char kHearts = '\xF7';   // ч
inline constexpr char kDiamonds = '\xE1'; // б
inline constexpr char kClubs = '\xEA';    // к
inline constexpr char kSpades = '\xEF';   // п
inline constexpr char kNoCard = '#';
inline constexpr char kFlagOn = '\xC8';  // И
inline constexpr char kFlagOff = '\xCB'; // Л
} // namespace cp1251

char rankChar(Rank r);
char suitChar(Suit s);

// A card as its two code-page-1251 characters, rank then suit; "##" is the empty slot.
struct CardCode {
    char rank = cp1251::kNoCard;
    char suit = cp1251::kNoCard;

    constexpr CardCode() = default;
    constexpr CardCode(char rankCh, char suitCh) : rank(rankCh), suit(suitCh) {}
    CardCode(Rank r, Suit s) : rank(rankChar(r)), suit(suitChar(s)) {}

    bool isEmpty() const { return rank == cp1251::kNoCard && suit == cp1251::kNoCard; }
    // True for one of the 32 cards of the pack.
    bool isPackCard() const;
    // Only meaningful for pack cards.
    Rank rankOf() const;
    Suit suitOf() const;

    // The two bytes as written in files and messages.
    std::string bytes() const { return std::string{rank, suit}; }
    static CardCode fromBytes(std::string_view twoBytes);

    friend bool operator==(const CardCode&, const CardCode&) = default;
};

inline constexpr CardCode EmptyCard{};
// Value stored for rank and points of an empty hand slot.
inline constexpr std::uint8_t kEmptyValue = 99;

// The 32 cards in the order the shuffle numbers them: sevens first, hearts..spades within a rank.
const std::array<CardCode, 32>& pack();

// Suit index 1..4 of a suit character; 0 for anything else.
int SuitIndex(char suitCh);
// Suit character of suit index 1..4.
char SuitCharOfIndex(int suitIndex);

// RankValue and CardPoints: a card is trump when its suit character equals the trump character.
std::uint8_t RankValueOf(CardCode card, char trump);
std::uint8_t CardPointsOf(CardCode card, char trump);

// Readable English short form ("7h", "10d", "Qs", "--"), for logs, tests and the demo.
std::string describe(CardCode card);
// Inverse of describe for pack cards; EmptyCard for anything else.
CardCode cardFromShortName(std::string_view name);

} // namespace varko
