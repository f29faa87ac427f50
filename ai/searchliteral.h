#pragma once
// The card-play search written step by step, copying both hands at every level as the rules
// describe it. It is slow and serves as the reference that SearchCardPlay must agree with.

#include "searchposition.h"

namespace varko {

SearchResult SearchCardPlayLiteral(const SearchPosition& position,
                                   const SearchProgress& progress = {});

} // namespace varko
