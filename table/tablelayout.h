#pragma once
// Where every place of the table lies for one scale and card cell, in client pixels.

#include "cardcell.h"
#include "tablescale.h"

#include <QPoint>
#include <QRect>
#include <array>

namespace varko {

struct TableLayout {
    TableScale scale;
    CardCell cell;

    // Indexed by seat 1..4; seats 3 and 4 exist for tables of more players and stay empty.
    std::array<QRect, 5> hand{};       // ImageCards1..4
    std::array<QRect, 5> scoreBoard{}; // ImageTab1..4
    std::array<QRect, 5> say{};        // ImageSay1..4
    std::array<QRect, 3> moveTimer{};  // ImTimer1..2, beside the name plates

    QRect talon;       // ImageKoloda
    QRect centre;      // ImageStol
    QRect dealCounter; // ImageKon
    QRect memo;        // ImageMemo
    QRect chatEdit;    // Edit1
    int chatFontHeight = 14;
    QRect sendButton; // BitBtn1
    QRect button7;
    QRect button8;

    // Offsets from the top-left corner of the table centre.
    std::array<QPoint, 3> trickPlace{};   // 1 = seat 1's card, 2 = seat 2's card
    std::array<QPoint, 9> exhibitPlace{}; // 1..8

    // Inside the talon place.
    QPoint turnedUpCard;   // where the turned-up card is drawn
    QPoint turnedUpFlight; // where a flight from or to the turned-up card starts or ends
    QPoint talonTop;       // where drawn cards leave the talon
};

TableLayout ComputeTableLayout(const TableScale& scale, const CardCell& cell);

inline constexpr int kLocalClockWidth = 115;
inline constexpr int kLocalClockHeight = 64;
// The menu screen's clock and information counter need room for their unscaled pictures.
inline bool ShowsMenuClocks(const TableScale& scale) {
    return scale.s >= 1.6;
}

} // namespace varko
