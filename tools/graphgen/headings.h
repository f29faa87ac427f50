#pragma once
// The lettered heading pictures that stand on the backdrops' heading bands.

#include <QImage>
#include <QString>

namespace varko {
class ArtSheet;
}

namespace varko::graph {

// Gold lettering over a transparent ground, with a swash rule under it.
QImage drawHeading(const QString& text, int width, int height, const QString& family,
                   bool withEmblem);

void addHeadings(ArtSheet& sheet);

} // namespace varko::graph
