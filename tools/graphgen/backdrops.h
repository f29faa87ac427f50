#pragma once
// The backdrops of the secondary windows and the purple table background.

#include <QImage>
#include <QSize>
#include <cstdint>

namespace varko {
class ArtSheet;
}

namespace varko::graph {

// A window backdrop: a dark ornamented heading band over a calm velvet body, framed in gold.
QImage drawBackdrop(QSize size, std::uint32_t seed);

// The table and menu background: a seamless violet damask.
QImage drawTableBackground();

void addBackdrops(ArtSheet& sheet);

} // namespace varko::graph
