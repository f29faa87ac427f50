#pragma once
// The about window: the program, its version, and where it keeps its data.

#include "infowindow.h"

namespace varko {

class TFormAbout : public InfoWindow {
    Q_OBJECT
  public:
    TFormAbout(const WordTable& words, const FontRoles& fonts, const QString& dataFolder,
               QWidget* parent = nullptr);
};

} // namespace varko
