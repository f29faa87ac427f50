#pragma once
// Our other games, and the way to them.

#include "infowindow.h"

namespace varko {

class TFormAdv : public InfoWindow {
    Q_OBJECT
  public:
    // gamesPage: where "More games!" leads; `banners`, when given, shows the games themselves
    // above it (the window takes it over).
    TFormAdv(const WordTable& words, const FontRoles& fonts, const QString& gamesPage,
             QWidget* parent = nullptr, QWidget* banners = nullptr);
};

} // namespace varko
