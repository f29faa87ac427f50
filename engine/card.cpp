/*
 * Translates between the two code-page characters of a card and its rank and suit indexes, and
 * from those to the rank value and points the rules give it with or without trumps. Lookups go
 * through byte tables built at compile time, so each query is a single array read. The pack order
 * and the readable short names are derived from the same rank and suit character lists.
 */
#include "card.h"

namespace varko {

namespace {
constexpr std::array<char, kRankCount> kRankChars{
    '7', '8', '9', cp1251::kTen, cp1251::kJack, cp1251::kQueen, cp1251::kKing, cp1251::kAce};
constexpr std::array<char, kSuitCount> kSuitChars{cp1251::kHearts, cp1251::kDiamonds,
                                                  cp1251::kClubs, cp1251::kSpades};
// Indexed by Rank: plain and trump RankValue, plain and trump CardPoints.
constexpr std::array<std::uint8_t, kRankCount> kPlainRank{1, 2, 3, 7, 4, 5, 6, 8};
// Under trumps only the nine and the jack change, rising above the ace: a trump jack has rank
// value 10 and 20 points, against 4 and 1 when plain.
constexpr std::array<std::uint8_t, kRankCount> kTrumpRank{1, 2, 9, 7, 10, 5, 6, 8};
constexpr std::array<std::uint8_t, kRankCount> kPlainPoints{0, 0, 0, 10, 1, 2, 3, 11};
constexpr std::array<std::uint8_t, kRankCount> kTrumpPoints{0, 0, 13, 10, 20, 2, 3, 11};

// Rank index (0..7) and suit index (1..4) by character byte; -1 and 0 for other bytes.
struct ByteTables {
    std::array<signed char, 256> rank{};
    std::array<signed char, 256> suit{};
    // Every byte that is not a rank character maps to -1, while suit entries start
    // value-initialized at 0, so only the four suit characters give 1..4.
    constexpr ByteTables() {
        for (auto& r : rank)
            r = -1;
        for (int i = 0; i < kRankCount; ++i)
            rank[static_cast<unsigned char>(kRankChars[i])] = static_cast<signed char>(i);
        for (int i = 0; i < kSuitCount; ++i)
            suit[static_cast<unsigned char>(kSuitChars[i])] = static_cast<signed char>(i + 1);
    }
};
constexpr ByteTables kByteTables{};

int rankIndexOf(char ch) {
    // The unsigned cast keeps bytes above 0x7F, which may be negative when char is signed, inside
    // 0..255.
    return kByteTables.rank[static_cast<unsigned char>(ch)];
}
} // namespace

char rankChar(Rank r) {
    return kRankChars[static_cast<int>(r)];
}
char suitChar(Suit s) {
    return kSuitChars[static_cast<int>(s)];
}

bool CardCode::isPackCard() const {
    return rankIndexOf(rank) >= 0 && SuitIndex(suit) > 0;
}
Rank CardCode::rankOf() const {
    return static_cast<Rank>(rankIndexOf(rank));
}
Suit CardCode::suitOf() const {
    return static_cast<Suit>(SuitIndex(suit) - 1);
}

CardCode CardCode::fromBytes(std::string_view twoBytes) {
    if (twoBytes.size() != 2)
        return EmptyCard;
    return CardCode{twoBytes[0], twoBytes[1]};
}

const std::array<CardCode, 32>& pack() {
    // The static local is built once, on the first call, and shared afterwards.
    static const std::array<CardCode, 32> cards = [] {
        std::array<CardCode, 32> a{};
        for (int n = 0; n < 32; ++n)
            a[n] = CardCode{kRankChars[n / 4], kSuitChars[n % 4]};
        return a;
    }();
    return cards;
}

int SuitIndex(char suitCh) {
    return kByteTables.suit[static_cast<unsigned char>(suitCh)];
}

char SuitCharOfIndex(int suitIndex) {
    return kSuitChars[suitIndex - 1];
}

std::uint8_t RankValueOf(CardCode card, char trump) {
    const int r = rankIndexOf(card.rank);
    // Empty slots and other non-rank bytes get 0; the suit byte is only compared with the trump
    // byte.
    if (r < 0)
        return 0;
    return card.suit == trump ? kTrumpRank[r] : kPlainRank[r];
}

std::uint8_t CardPointsOf(CardCode card, char trump) {
    const int r = rankIndexOf(card.rank);
    if (r < 0)
        return 0;
    return card.suit == trump ? kTrumpPoints[r] : kPlainPoints[r];
}

std::string describe(CardCode card) {
    if (card.isEmpty())
        return "--";
    if (!card.isPackCard())
        return "??";
    // The ten is written with two characters, so names are two or three characters long: the ten
    // of diamonds gives "10d".
    static constexpr std::array<const char*, kRankCount> ranks{"7", "8", "9", "10",
                                                               "J", "Q", "K", "A"};
    static constexpr std::array<char, kSuitCount> suits{'h', 'd', 'c', 's'};
    return std::string(ranks[static_cast<int>(card.rankOf())]) +
           suits[static_cast<int>(card.suitOf())];
}

CardCode cardFromShortName(std::string_view name) {
    for (CardCode c : pack())
        if (describe(c) == name)
            return c;
    return EmptyCard;
}

} // namespace varko
