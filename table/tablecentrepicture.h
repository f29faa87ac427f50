#pragma once
// The table centre: the two cards of the trick and the exhibit places.

#include "card.h"
#include "placepicture.h"

#include <array>

namespace varko {

struct TableLayout;

class TableCentrePicture : public PlacePicture {
  public:
    static constexpr int kExhibitPlaces = 8;

    // Empty places show the cloth.
    void draw(const CardPictureStore& store, const TableLayout& layout,
              const std::array<CardCode, 2>& trick,
              const std::array<CardCode, kExhibitPlaces>& exhibit);
    // k = 1 or 2 repaints that trick place with the cloth, k = 0 the whole centre.
    void ClearTrickPlace(const CardPictureStore& store, const TableLayout& layout, int k);
};

} // namespace varko
