#pragma once
// The small animated window icons: 48 x 48 frames side by side, each strip a seamless loop.

#include <QImage>

namespace varko::graph {

class GraphSheet;

constexpr int kIconSize = 48;

void addWindowIcons(GraphSheet& sheet);

} // namespace varko::graph
