/*
 * Packs a dealt deck and the deal's settings into a text message, reads such a message back with
 * checks, and loads a decoded deal into the session. The encoded layout is "b", 32 two-byte cards,
 * 32 two-digit rank values, 32 two-digit points, two flag bytes and a four-digit target, 199
 * characters in all. Decoding accepts two message sizes and reads the settings only from the LAN
 * one.
 */
#include "dealmessage.h"

namespace varko {

namespace {
void putTwoDigits(std::string& out, int n) {
    // Only the last two decimal digits are written: 13 gives "13", 99 gives "99".
    out += static_cast<char>('0' + n / 10 % 10);
    out += static_cast<char>('0' + n % 10);
}

std::optional<int> twoDigits(std::string_view s) {
    // The caller must pass at least two characters; any non-digit rejects the field.
    if (s[0] < '0' || s[0] > '9' || s[1] < '0' || s[1] > '9')
        return std::nullopt;
    return (s[0] - '0') * 10 + (s[1] - '0');
}
} // namespace

std::string EncodeDealMessage(const GameSession& s) {
    std::string out = "b";
    for (const HeldCard& c : s.Deck)
        out += c.code.bytes();
    for (const HeldCard& c : s.Deck)
        putTwoDigits(out, c.rank);
    for (const HeldCard& c : s.Deck)
        putTwoDigits(out, c.points);
    out += s.ChangeTrumpSeven ? cp1251::kFlagOn : cp1251::kFlagOff;
    out += s.OvertrumpRequired ? cp1251::kFlagOn : cp1251::kFlagOff;
    out += s.TargetPoints == 501 ? "0501" : "1001";
    return out;
}

std::optional<DealMessage> DecodeDealMessage(std::string_view m) {
    if ((m.size() != kLanDealMessageSize && m.size() != kTournamentDealMessageSize) || m[0] != 'b')
        return std::nullopt;
    DealMessage deal;
    bool seen[32]{};
    for (int i = 0; i < GameSession::kDeckSize; ++i) {
        const CardCode card = CardCode::fromBytes(m.substr(1 + 2 * i, 2));
        if (!card.isPackCard())
            return std::nullopt;
        // Same numbering as pack(), rank times four plus suit, so a repeated card is rejected.
        const int n = static_cast<int>(card.rankOf()) * 4 + static_cast<int>(card.suitOf());
        if (seen[n])
            return std::nullopt;
        seen[n] = true;
        // Rank values start at offset 65 and points at 129, after the "b" and the 64 card bytes.
        const auto rank = twoDigits(m.substr(65 + 2 * i, 2));
        const auto points = twoDigits(m.substr(129 + 2 * i, 2));
        if (!rank || !points)
            return std::nullopt;
        deal.deck[i] =
            HeldCard{card, static_cast<std::uint8_t>(*rank), static_cast<std::uint8_t>(*points)};
    }
    // The trump is taken from the suit of deck entry 32.
    const char trump = deal.deck[31].code.suit;
    for (int i = 0; i < GameSession::kDeckSize; ++i) {
        // The seven of trumps may lie at entry 32 only after an exchange, never in a fresh deal;
        // every card's numbers must be its own under that trump.
        if (deal.deck[i] != HeldCard::of(deal.deck[i].code, trump))
            return std::nullopt;
    }
    // For the tournament size the settings are not read and keep the DealMessage defaults.
    if (m.size() == kLanDealMessageSize) {
        auto flag = [](char c) -> std::optional<bool> {
            if (c == cp1251::kFlagOn)
                return true;
            if (c == cp1251::kFlagOff)
                return false;
            return std::nullopt;
        };
        const auto exchange = flag(m[193]), overtrump = flag(m[194]);
        const std::string_view target = m.substr(195, 4);
        if (!exchange || !overtrump || (target != "0501" && target != "1001"))
            return std::nullopt;
        deal.changeTrumpSeven = *exchange;
        deal.overtrumpRequired = *overtrump;
        deal.targetPoints = target == "0501" ? 501 : 1001;
    }
    return deal;
}

void ApplyDealMessage(GameSession& s, const DealMessage& deal, bool ownCardsFirst) {
    s.Deck = deal.deck;
    s.ChangeTrumpSeven = deal.changeTrumpSeven;
    s.OvertrumpRequired = deal.overtrumpRequired;
    s.TargetPoints = deal.targetPoints;
    // The user takes deck entries 1..9 or 10..18 depending on ownCardsFirst, and the opponent
    // takes the other block.
    const int ownFirst = ownCardsFirst ? 1 : 10;
    const int otherFirst = ownCardsFirst ? 10 : 1;
    // Hands are reset first so no card from an earlier deal stays in them.
    s.Hands[kSeatUser] = Hand{};
    s.Hands[kSeatOpponent] = Hand{};
    for (int i = 0; i < 9; ++i) {
        s.Hands[kSeatUser].at(i + 1) = s.deck(ownFirst + i);
        s.Hands[kSeatOpponent].at(i + 1) = s.deck(otherFirst + i);
    }
    s.HandCount[kSeatUser] = 9;
    s.HandCount[kSeatOpponent] = 9;
}

} // namespace varko
