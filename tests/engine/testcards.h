#pragma once
// Short-hand for building cards and hands in tests: "7h", "10d", "Js", "Ac".

#include "card.h"
#include "hand.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace varko::test {

inline CardCode C(std::string_view name) {
    return cardFromShortName(name);
}

inline char trumpOf(char s) {
    switch (s) {
    case 'h':
        return cp1251::kHearts;
    case 'd':
        return cp1251::kDiamonds;
    case 'c':
        return cp1251::kClubs;
    default:
        return cp1251::kSpades;
    }
}

// Cards at positions 1.. in the given order, with their values under the trump; not sorted.
inline Hand makeHand(std::initializer_list<std::string_view> names, char trump) {
    Hand h;
    int p = 1;
    for (auto n : names)
        h.at(p++) = HeldCard::of(C(n), trump);
    return h;
}

inline std::vector<std::string> names(const Hand& h) {
    std::vector<std::string> out;
    for (const HeldCard& c : h.cards)
        if (!c.code.isEmpty())
            out.push_back(describe(c.code));
    return out;
}

} // namespace varko::test
