#pragma once
// The small animated window icons: 48 x 48 frames side by side, each strip a seamless loop.

#include <QImage>

namespace varko {
class ArtSheet;
}

namespace varko::graph {

constexpr int kIconSize = 48;

void addWindowIcons(ArtSheet& sheet);

} // namespace varko::graph
