#pragma once
// The support window: a word of thanks to those who help the game along.

#include "infowindow.h"

namespace varko {

class TFormThank : public InfoWindow {
    Q_OBJECT
  public:
    TFormThank(const WordTable& words, const FontRoles& fonts, QWidget* parent = nullptr);
};

} // namespace varko
