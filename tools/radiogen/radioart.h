#pragma once
// The pictures of the radio library, drawn in the house style.

#include "catalogue.h"

#include <vector>

namespace varko {
class ArtSheet;
}

namespace varko::radioart {

// "RRADIO_MAING" (on) and "RRADIO_MAINR" (off), 145 x 90.
void addSwitch(ArtSheet& sheet);
// "RRADIO_VOLUME00" .. "RRADIO_VOLUME10", 78 x 30: as many lit bars as the step.
void addVolumeSteps(ArtSheet& sheet);
// "RRADIO_RAMKA", 180 x 180, open in the middle where the logo shows at (15, 15).
void addFrame(ArtSheet& sheet);
// "RRADIO_LOGO_" + key for every station, and "RRADIO_LOGO_RADIOUN" for one not in the list;
// 150 x 150.
void addLogos(ArtSheet& sheet, const std::vector<contentgen::Station>& stations);

} // namespace varko::radioart
