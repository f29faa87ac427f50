/*
 * Declares the painters for the talon, name plates, score boards and deal counter, and the
 * per-seat state that a score board keeps between calls. Each painter draws inside its layout
 * place with the store's pictures and fonts.
 */
#pragma once
// Painting the table's small places: talon, name plates, score boards and the deal counter.

#include "tablelayout.h"
#include "tableport.h"

#include <QString>

class QPainter;

namespace varko {

class CardPictureStore;

// All number fields start at kClearField, so a new board paints only its picture until numbers
// arrive.
struct BoardState {
    int dealPoints = kClearField;
    int total = kClearField;
    int combination = kClearField;
    bool turnMark = false;
    bool finished = false;
};

void PaintTalon(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                const TalonView& talon);
void PaintNamePlate(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                    Seat seat, const QString& text, char colour);
void PaintScoreBoard(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                     Seat seat, const BoardState& board);
void PaintDealCounter(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                      int dealNo);

} // namespace varko
