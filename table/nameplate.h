#pragma once
// A seat's name plate: the seat's name, or what it declared, in white on a coloured plate.

#include "placepicture.h"

#include <QString>

namespace varko {

struct FontRoles;
struct TableScale;

class NamePlate : public PlacePicture {
  public:
    // colour: 'b' blue, 'g' green, 'r' red, 'y' yellow, 'o' violet; an empty text leaves the
    // plate blank.
    void ShowSay(const CardPictureStore& store, const QString& text, char colour);

    static QString PlatePicture(char colour, int windowSize);
    // The base text height (18, 16 or 14) at which the text fits the plate.
    static int FittingBase(const QString& text, const FontRoles& fonts, const TableScale& scale);
};

} // namespace varko
