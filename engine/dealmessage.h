#pragma once
// The deal message: the host's (or tournament server's) deck, values and rules, as bytes.

#include "gamesession.h"

#include <optional>
#include <string>
#include <string_view>

namespace varko {

inline constexpr std::size_t kLanDealMessageSize = 199;
inline constexpr std::size_t kTournamentDealMessageSize = 193;

struct DealMessage {
    std::array<HeldCard, GameSession::kDeckSize> deck{};
    // Rules travel only on a LAN; a tournament always plays with both on and to 501.
    bool changeTrumpSeven = true;
    bool overtrumpRequired = true;
    std::int32_t targetPoints = 501;
};

std::string EncodeDealMessage(const GameSession& s);
// Accepts the 199-byte LAN form and the 193-byte tournament form. Refuses a message whose cards
// are not the 32 of the pack once each, or whose values are not those of the cards under the
// trump of entry 32.
std::optional<DealMessage> DecodeDealMessage(std::string_view bytes);

// Puts a received deal on this side's session: seat 2 gets deck entries `ownFirst`..+8 and seat 1
// the other nine of entries 1..18.
void ApplyDealMessage(GameSession& s, const DealMessage& deal, bool ownCardsFirst);

} // namespace varko
