#pragma once
// The menu screen's digital clock, drawn from digit pictures at fixed pixel positions.

#include "placepicture.h"

#include <QTime>

namespace varko {

class LocalClockPicture : public PlacePicture {
  public:
    // The colon shows in the second half of every second, so it blinks once a second.
    void draw(const CardPictureStore& store, QTime now);
};

} // namespace varko
