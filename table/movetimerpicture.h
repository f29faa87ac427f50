#pragma once
// A seat's move timer in tournament games: the seconds left on a plate that turns red for the
// last seven.

#include "placepicture.h"

#include <QColor>
#include <QString>

namespace varko {

class MoveTimerPicture : public PlacePicture {
  public:
    struct Look {
        QString plate;
        QColor digits;
    };
    static Look LookFor(int seconds);

    // seconds = -1 shows only the cloth.
    void draw(const CardPictureStore& store, int seconds);
};

} // namespace varko
