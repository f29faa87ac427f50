/*
 * Draws a seat's score board into its place picture: an optional plate, the turn mark and three
 * number fields. A field is cleared by painting cloth and then the same part of the plate, so one
 * field can change without touching the rest. place() must have run before draw, so that m_image
 * exists.
 */
#include "scoreboardpicture.h"

#include "pictureops.h"

#include "cardpicturestore.h"
#include "tabletext.h"

#include <QPainter>

namespace varko {

namespace {

QString boardName(const TableScale& t) {
    return t.windowSize == kWindowSmall ? QStringLiteral("TabloSm") : QStringLiteral("TabloBg");
}

// Every field is 31 base units high; field(t,15,15,125) covers 125×31 units from (15,15), each
// scaled by t.len.
QRect field(const TableScale& t, int left, int top, int width) {
    return QRect(t.len(left), t.len(top), t.len(width), t.len(31));
}

// Where the pointing hand lies on the board.
QRect turnMarkRect(const TableScale& t, Seat seat, QString& name) {
    // The small window uses fixed, unscaled rectangles, and seats 1 and 3 get an upright picture
    // while the others get a lying one. Larger windows use one picture in a scaled rectangle whose
    // inclusive corners make it 30×20 base units.
    if (t.windowSize == kWindowSmall) {
        if (seat == 1 || seat == 3) {
            name = QStringLiteral("ImageList3_1");
            return QRect(22, 49, 20, 30);
        }
        name = QStringLiteral("ImageList3Add_1");
        return QRect(18, 54, 30, 20);
    }
    name = QStringLiteral("Hand_Right");
    return QRect(QPoint(t.len(18), t.len(54)), QPoint(t.len(48) - 1, t.len(74) - 1));
}

} // namespace

QString ScoreBoardPicture::FormatTotal(int total) {
    // 7 gives "+7", while 0 and -3 give "0" and "-3".
    return total > 0 ? QStringLiteral("+%1").arg(total) : QString::number(total);
}

QColor ScoreBoardPicture::TotalColour(bool gameFinished) {
    // The values are in BGR order; finished games use the first.
    return ColourFromBgr(gameFinished ? 0x0000FF : 0xFF00FF);
}

void ScoreBoardPicture::clearField(const CardPictureStore& store, QPainter& p,
                                   const QRect& area) const {
    // The plate is scaled to the whole picture, so field rectangles address the same spot on both.
    const QImage& board =
        store.Decorations().scaled(boardName(store.scale()), PlacePicture::area().size());
    paintBackground(p, store, area);
    // Cloth goes first so that transparent parts of the plate show cloth rather than an old
    // number.
    DrawPicturePart(p, area, board, area);
}

void ScoreBoardPicture::writeNumber(const CardPictureStore& store, QPainter& p, const QRect& area,
                                    const QString& text, const QColor& colour, int baseHeight,
                                    int left, int right, int top) {
    const TableScale& t = store.scale();
    const FontRoles& fonts = store.Fonts();
    const QFont font =
        fonts.font(FontRole::Decor, fonts.FontSize(t.len(baseHeight), FontRole::Decor));
    // Clearing first means a shorter number leaves no digits of the longer one behind.
    clearField(store, p, area);
    DrawTextCentred(p, text, font, colour, t.len(left), t.len(right), t.len(top));
}

void ScoreBoardPicture::draw(const CardPictureStore& store, Seat seat, const ScoreBoardView& view) {
    const TableScale& t = store.scale();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (view.drawPlate) {
        const QString name = boardName(t);
        // The small plate is drawn at its own size; larger windows scale it to the place.
        if (t.windowSize == kWindowSmall) {
            p.drawImage(0, 0, store.Decorations().picture(name));
        } else {
            p.drawImage(0, 0, store.Decorations().scaled(name, area().size()));
        }
    }

    if (view.turnMark != ScoreBoardView::TurnMark::Keep) {
        QString markName;
        const QRect markRect = turnMarkRect(t, seat, markName);
        // The small marks reach outside their field; clearing both leaves no trace of them.
        clearField(store, p, field(t, 15, 50, 35).united(markRect));
        if (view.turnMark == ScoreBoardView::TurnMark::Show) {
            const QImage& mark = t.windowSize == kWindowSmall
                                     ? store.Decorations().picture(markName)
                                     : store.Decorations().scaled(markName, markRect.size());
            p.drawImage(markRect.topLeft(), mark);
        }
    }

    struct Field {
        int value;
        QRect area;
        QString text;
        QColor colour;
        int base, left, right, top;
    };
    // base is the font height, and left, right and top place the text; all are in base units and
    // scaled by t.len.
    const Field fields[] = {
        {view.total, field(t, 15, 15, 125), FormatTotal(view.total), TotalColour(view.gameFinished),
         30, 0, 155, 16},
        {view.combination, field(t, 55, 50, 45), QString::number(view.combination),
         ColourFromBgr(0x800000), 20, 55, 101, 54},
        {view.dealPoints, field(t, 105, 50, 35), QString::number(view.dealPoints),
         ColourFromBgr(0xFF0000), 20, 105, 142, 54},
    };
    for (const Field& f : fields) {
        // kKeepField and kClearField arrive in place of a number and are checked before anything
        // is written.
        if (f.value == kKeepField) {
            continue;
        }
        if (f.value == kClearField) {
            clearField(store, p, f.area);
            continue;
        }
        writeNumber(store, p, f.area, f.text, f.colour, f.base, f.left, f.right, f.top);
    }
}

} // namespace varko
