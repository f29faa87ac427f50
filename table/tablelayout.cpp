/*
 * Converts the base design coordinates of every table place into client pixels for one scale and
 * card cell. Boxes go through PlaceRect, which keeps their proportions and centres them on the
 * stretched design; points inside the centre and talon are only scaled by s. The cell's
 * narrowShift is added in base units before scaling.
 */
#include "tablelayout.h"

#include "rounding.h"

namespace varko {

namespace {

constexpr int kHandBaseWidth = 420;
// The hand's height is the card cell's; the centring term of the place rule uses the base cell.
constexpr int kHandBaseHeight = 96;

// Width and centring come from the base box; only the height is replaced by the cell's, so a
// taller cell extends the hand downwards from its placed top.
QRect handRect(const TableScale& t, const CardCell& cell, int left, int top) {
    QRect r = PlaceRect(t, left, top, kHandBaseWidth, kHandBaseHeight);
    r.setHeight(cell.height);
    return r;
}

QPoint scaled(const TableScale& t, int x, int y) {
    return QPoint(t.len(x), t.len(y));
}

// Bottom and right as the edge after the last pixel row or column.
int bottomEdge(const QRect& r) {
    return r.y() + r.height();
}
int rightEdge(const QRect& r) {
    return r.x() + r.width();
}

} // namespace

TableLayout ComputeTableLayout(const TableScale& t, const CardCell& cell) {
    TableLayout l;
    l.scale = t;
    l.cell = cell;

    l.hand[1] = handRect(t, cell, 170, 15);
    l.hand[2] = handRect(t, cell, 170, 385);
    l.scoreBoard[1] = PlaceRect(t, 23, 115, 155, 95);
    l.scoreBoard[2] = PlaceRect(t, 23, 286, 155, 95);
    l.say[1] = PlaceRect(t, 300, 120, 160, 20);
    l.say[2] = PlaceRect(t, 300, 355, 160, 20);
    for (int seat = 1; seat <= 2; ++seat) {
        const QRect& plate = l.say[seat];
        // Each timer is a square as high as its name plate, placed a scaled 10 base pixels to the
        // right of the plate.
        l.moveTimer[seat] =
            QRect(rightEdge(plate) + t.len(10), plate.y(), plate.height(), plate.height());
    }

    l.talon = PlaceRect(t, 610, 128, 100, 170);
    l.centre = PlaceRect(t, 200, 140, 360, 190);
    l.dealCounter = PlaceRect(t, 35, 213, 130, 70);
    l.memo = PlaceRect(t, 595, 365, 130, 90);

    const int buttonSide = t.len(35);
    const int editHeight = t.len(20);
    // The edit is centred on the send button's height: at s = 2 the button is 70 high and the edit
    // 40, so the edit sits 15 below the button's top; its width leaves room for the button and a
    // gap.
    l.chatEdit =
        QRect(l.memo.x(), bottomEdge(l.memo) + t.len(1) + Round((buttonSide - editHeight) / 2.0),
              l.memo.width() - t.len(36), editHeight);
    l.chatFontHeight = t.len(14);
    l.sendButton = QRect(rightEdge(l.memo) - buttonSide, bottomEdge(l.memo) + t.len(1), buttonSide,
                         buttonSide);

    const int buttonLeft = Round(570 * t.sx);
    const int buttonWidth = Round(180 * t.sx);
    const int buttonHeight = t.len(30);
    // These buttons follow the stretched design (sx, sy) instead of PlaceRect; at the fixed sizes
    // the second starts about where the first ends, and in full screen with sy above s a gap opens
    // between them.
    l.button7 = QRect(buttonLeft, Round(300 * t.sy), buttonWidth, buttonHeight);
    l.button8 = QRect(buttonLeft, Round(300 * t.sy + 30 * t.sy), buttonWidth, buttonHeight);

    l.trickPlace[1] = scaled(t, 187 + cell.narrowShift, 10);
    l.trickPlace[2] = scaled(t, 102 + cell.narrowShift, 84);
    for (int k = 1; k <= 8; ++k) {
        l.exhibitPlace[k] = scaled(t, 36 * (k - 1), 47);
    }

    l.turnedUpCard = scaled(t, 12 + cell.narrowShift, 70);
    l.turnedUpFlight = scaled(t, 12, 70);
    l.talonTop = scaled(t, 12, 40);
    return l;
}

} // namespace varko
