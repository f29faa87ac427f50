#pragma once
// The banner pictures of the list of other games: a lit plate in the game's colour with its
// emblem on the right, leaving the left for the caption the program writes over it.

#include "catalogue.h"

#include <QImage>

namespace varko::contentgen {

constexpr int kBannerWidth = 400;
constexpr int kBannerHeight = 80;

QImage DrawBanner(const SisterGame& game);

} // namespace varko::contentgen
