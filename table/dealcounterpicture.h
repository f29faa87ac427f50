#pragma once
// The deal counter: the number of the current deal in a frame.

#include "placepicture.h"

namespace varko {

class DealCounterPicture : public PlacePicture {
  public:
    void draw(const CardPictureStore& store, int dealNo);
};

} // namespace varko
