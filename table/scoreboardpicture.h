#pragma once
// A seat's score board: the game total, the turn mark, a declared combination's points and the
// deal points, each field redrawn on its own.

#include "placepicture.h"
#include "tableport.h"

#include <QString>

namespace varko {

class ScoreBoardPicture : public PlacePicture {
  public:
    // Numbers of kClearField clear their field, kKeepField leave it as it is.
    void draw(const CardPictureStore& store, Seat seat, const ScoreBoardView& view);

    // A total as the board writes it: "+" before positive values.
    static QString FormatTotal(int total);
    // Colour of the total (the final colour once the game is finished).
    static QColor TotalColour(bool gameFinished);

  private:
    void clearField(const CardPictureStore& store, QPainter& p, const QRect& field) const;
    void writeNumber(const CardPictureStore& store, QPainter& p, const QRect& field,
                     const QString& text, const QColor& colour, int baseHeight, int left, int right,
                     int top);
};

} // namespace varko
