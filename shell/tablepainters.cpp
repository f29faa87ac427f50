/*
 * Draws the table's small decorated places, each in the layout's rectangle for that place, with
 * decoration pictures chosen by window size and scaled to fit. Most lengths are given in base
 * units and converted with the layout's scale. An empty talon shows a trump plate; otherwise it
 * shows a count badge, the face-up card and a stack of backs. Name plates shrink the font until
 * the text fits, score boards draw up to three numbers and a turn mark, and the deal counter draws
 * its number in a frame.
 */
#include "tablepainters.h"

#include "cardpicturestore.h"
#include "rounding.h"

#include <QPainter>
#include <QRegularExpression>

namespace varko {

namespace {

// Only kWindowSmall uses the small pictures and some fixed pixel rectangles; every other window
// size counts as large.
bool smallWindow(const TableLayout& layout) { return layout.scale.windowSize == kWindowSmall; }

QString sized(const TableLayout& layout, const char* smallName, const char* largeName) {
    return QLatin1String(smallWindow(layout) ? smallName : largeName);
}

// A rectangle given in base lengths inside a place.
QRect inside(const QRect& place, const TableScale& s, int x, int y, int w, int h) {
    // Offsets and sizes are all scaled: if s.len doubles lengths, (20, 54, 60, 60) covers 40 and
    // 108 pixels in from the place's corner, 120 by 120.
    return {place.left() + s.len(x), place.top() + s.len(y), s.len(w), s.len(h)};
}

// Maps the remaining count to 0 to 6 backs, the length of kBackY: 1 gives 0, 2 gives 1, 5 gives 2,
// 9 gives 4, 20 gives 6.
int backsForRemaining(int remaining) {
    if (remaining < 2)
        return 0;
    if (remaining == 2)
        return 1;
    if (remaining <= 5)
        return 2;
    if (remaining <= 8)
        return 3;
    if (remaining <= 11)
        return 4;
    if (remaining <= 14)
        return 5;
    return 6;
}

} // namespace

void PaintTalon(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                const TalonView& talon) {
    const QRect place = layout.talon;
    const TableScale& s = layout.scale;
    const PictureCache& pieces = pictures.Decorations();
    // An empty talon with no trump draws nothing; with a trump it shows the plate and the trump's
    // suit symbol.
    if (talon.remaining <= 0) {
        if (talon.trump == cp1251::kNoCard)
            return;
        const QRect plate = inside(place, s, 20, 54, 60, 60);
        p.drawImage(plate, pieces.scaled(sized(layout, "GKolodaLarge", "GKolodaLargeB"),
                                         plate.size()));
        const int suit = SuitIndex(talon.trump);
        const QImage& symbol = pictures.SuitSymbol(suit, !smallWindow(layout));
        const QRect at = smallWindow(layout) ? QRect(place.left() + 40, place.top() + 74, 20, 20)
                                             : inside(place, s, 35, 69, 30, 30);
        p.drawImage(at, symbol);
        return;
    }
    const QRect badge = inside(place, s, 20, 1, 58, 25);
    p.drawImage(badge, pieces.scaled(sized(layout, "GKolodaSmall", "GKolodaSmallB"), badge.size()));
    if (!talon.faceUp.isEmpty())
        pictures.DrawFace(place.left() + s.len(12 + layout.cell.narrowShift),
                          place.top() + s.len(70), talon.faceUp, p);
    static constexpr int kBackY[] = {45, 42, 39, 36, 33, 30};
    // Each further back is drawn 3 base units higher, so the stack grows upward as the count
    // rises.
    for (int i = 0; i < backsForRemaining(talon.remaining); ++i)
        pictures.DrawRotatedBack(place.left(), place.top() + s.len(kBackY[i]), p);
    QFont font = pictures.Fonts().font(FontRole::Decor, s.len(20), true);
    p.setFont(font);
    p.setPen(QColor(0, 0, 255));
    p.drawText(badge, Qt::AlignCenter, QString::number(talon.remaining));
}

void PaintNamePlate(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                    Seat seat, const QString& text, char colour) {
    const QRect plate = layout.say[seat];
    // Trailing whitespace is removed, and text made only of spaces draws no plate at all.
    const QString trimmed = QString(text).remove(QRegularExpression(QStringLiteral("\\s+$")));
    if (trimmed.isEmpty())
        return;
    // The colour letter picks the plate picture; any letter other than b, g, r or o gives yellow,
    // and large windows add the B suffix.
    const char* name = colour == 'b'   ? "SPBlue"
                       : colour == 'g' ? "SPGreen"
                       : colour == 'r' ? "SPRed"
                       : colour == 'o' ? "SPFiolet"
                                       : "SPYellow";
    QString picture = QLatin1String(name);
    if (!smallWindow(layout))
        picture += u'B';
    p.drawImage(plate, pictures.Decorations().scaled(picture, plate.size()));
    const TableScale& s = layout.scale;
    QFont font;
    // Tries base sizes 18, 16 and 14 and keeps the first whose text fits in 150 base units; when
    // none fits, the size 14 font is still used.
    for (int base : {18, 16, 14}) {
        font = pictures.Fonts().font(FontRole::Serif, pictures.FontSize(s.len(base), FontRole::Serif),
                                     true);
        if (QFontMetrics(font).horizontalAdvance(trimmed) <= s.len(150))
            break;
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(plate, Qt::AlignCenter, trimmed);
}

void PaintScoreBoard(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                     Seat seat, const BoardState& board) {
    const QRect place = layout.scoreBoard[seat];
    const TableScale& s = layout.scale;
    p.drawImage(place, pictures.Decorations().scaled(sized(layout, "TabloSm", "TabloBg"),
                                                     place.size()));
    if (board.turnMark) {
        const QRect mark = smallWindow(layout)
                               ? (seat == kSeatOpponent ? QRect(place.left() + 22, place.top() + 49, 20, 30)
                                                        : QRect(place.left() + 18, place.top() + 54, 30, 20))
                               : inside(place, s, 18, 54, 30, 20);
        const char* name = !smallWindow(layout) ? "Hand_Right"
                           : seat == kSeatOpponent ? "ImageList3_1"
                                                   : "ImageList3Add_1";
        p.drawImage(mark, pictures.Decorations().scaled(QLatin1String(name), mark.size()));
    }
    auto number = [&](int value, bool plus, QRect field, int base, QColor colour) {
        // kClearField and kKeepField are sentinels that draw nothing; plus signs only positive
        // values, so 12 prints as +12 and 0 as 0.
        if (value == kClearField || value == kKeepField)
            return;
        p.setFont(pictures.Fonts().font(FontRole::Decor,
                                        pictures.FontSize(s.len(base), FontRole::Decor)));
        p.setPen(colour);
        p.drawText(field, Qt::AlignHCenter | Qt::AlignTop,
                   (plus && value > 0 ? QStringLiteral("+") : QString()) + QString::number(value));
    };
    // The total turns from magenta to red once the game is finished.
    number(board.total, true, inside(place, s, 0, 16, 155, 31), 30,
           board.finished ? QColor(255, 0, 0) : QColor(255, 0, 255));
    number(board.combination, false, inside(place, s, 55, 54, 46, 31), 20, QColor(0, 0, 128));
    number(board.dealPoints, false, inside(place, s, 105, 54, 37, 31), 20, QColor(0, 0, 255));
}

void PaintDealCounter(QPainter& p, const CardPictureStore& pictures, const TableLayout& layout,
                      int dealNo) {
    const QRect place = layout.dealCounter;
    // A deal number of zero or less leaves the place unpainted, frame included.
    if (dealNo <= 0)
        return;
    p.drawImage(place, pictures.Decorations().scaled(sized(layout, "RamkaDBSm", "RamkaDBBg"),
                                                     place.size()));
    p.setFont(pictures.Fonts().font(
        FontRole::Serif, pictures.FontSize(layout.scale.len(26), FontRole::Serif), true));
    p.setPen(QColor(255, 0, 0));
    p.drawText(place.adjusted(0, layout.scale.len(23), 0, 0), Qt::AlignHCenter | Qt::AlignTop,
               QString::number(dealNo));
}

} // namespace varko
