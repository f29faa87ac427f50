#pragma once
// Pieces shared by the court figure's body and its attire. Every piece is drawn in the
// coordinates of one half of the figure: x 0..100 across, y 0..100 down to the card's middle.

#include "suits.h"

#include <QColor>
#include <QPen>

class QPainter;

namespace varko {

struct CourtLook {
    Suit suit;
    Rank rank;
    QColor robe;  // main garment
    QColor panel; // central band of the garment
    QColor trim;  // borders, sleeves' cuffs, the queen's veil
    QColor hair;
    qreal line; // outline width in figure units
};

namespace court {
inline const QColor kRed(0xcc, 0x2a, 0x2e);
inline const QColor kBlue(0x27, 0x4c, 0xa6);
inline const QColor kGold(0xf2, 0xc1, 0x2e);
inline const QColor kBlack(0x2a, 0x2a, 0x30);
inline const QColor kGreen(0x2e, 0x80, 0x3c);
inline const QColor kFlesh(0xf8, 0xdc, 0xc2);
inline const QColor kWhite(0xff, 0xfd, 0xf6);
inline const QColor kInk(0x1b, 0x1b, 0x1b);
inline const QColor kSteel(0xd8, 0xdc, 0xe4);
inline const QColor kWood(0x8a, 0x5a, 0x2b);
} // namespace court

inline QPen inkPen(const CourtLook& look, qreal factor = 1.0) {
    return QPen(court::kInk, look.line * factor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void drawHeadgear(QPainter& p, const CourtLook& look);
// The long part of what the figure holds, drawn before the hand that grips it.
void drawPropShaft(QPainter& p, const CourtLook& look);
// What the hand holds or what sits on top of the shaft, drawn after the hand.
void drawPropHead(QPainter& p, const CourtLook& look);

} // namespace varko
