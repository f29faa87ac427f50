/*
 * Paints the talon place into the place's image after clearing it to the background. While cards
 * remain, it draws the count badge, the turned-up card's face, the cross-wise backs on the rows
 * that BackRows gives, and the count in the badge. Once none remain, it draws the large badge with
 * the trump suit's symbol. The small window size places fixed-size pictures at unscaled pixel
 * positions; the other sizes scale each position and picture through the store's TableScale.
 */
#include "talonpicture.h"

#include "cardpicturestore.h"
#include "fontroles.h"
#include "tabletext.h"

#include <QPainter>

namespace varko {

std::vector<int> TalonPicture::BackRows(int remaining) {
    int backs = 0;
    // Worked counts: 15 or more give six backs; 7 gives 7 / 3 + 1 = 3; 3 gives 2; 2 gives one; 1
    // or 0 give none, so the face-up card shows alone.
    if (remaining >= 15) {
        // The stack stops growing at six backs, whatever the count.
        backs = 6;
    } else if (remaining >= 3) {
        backs = remaining / 3 + 1;
    } else if (remaining == 2) {
        backs = 1;
    }
    std::vector<int> rows;
    for (int i = 0; i < backs; ++i) {
        // Each back sits three units above the one before it: three backs lie at 45, 42 and 39.
        rows.push_back(45 - 3 * i);
    }
    return rows;
}

void TalonPicture::draw(const CardPictureStore& store, CardCode turnedUp, int remaining,
                        char trumpSuit) {
    repaintBackground(store);
    const TableScale& t = store.scale();
    const bool small = t.windowSize == kWindowSmall;
    const PictureCache& pictures = store.Decorations();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    if (remaining > 0) {
        const QRect badge(QPoint(t.len(20), t.len(1)), QPoint(t.len(78) - 1, t.len(26) - 1));
        if (small) {
            // The small window uses the picture at its own size; the other sizes scale it to the
            // badge.
            p.drawImage(QPoint(20, 1), pictures.picture(QStringLiteral("GKolodaSmall")));
        } else {
            p.drawImage(badge.topLeft(),
                        pictures.scaled(QStringLiteral("GKolodaSmallB"), badge.size()));
        }
        // The face is drawn before the backs so that the backs lie over it.
        store.DrawFace(t.len(12 + store.cell().narrowShift), t.len(70), turnedUp, p);
        for (int y : BackRows(remaining)) {
            store.DrawRotatedBack(0, t.len(y), p);
        }
        const QFont font =
            MakeFont(QStringLiteral("Comic Sans MS"), store.Fonts().language, t.len(20), true);
        const QString count = QString::number(remaining);
        if (small) {
            // The count in red, centred on the badge.
            DrawTextCentred(p, count, font, ColourFromBgr(0xFF0000), 20, 79, 4);
        } else {
            DrawTextCentredIn(
                p, count, font, ColourFromBgr(0xFF0000),
                QRect(QPoint(t.len(20), t.len(1)), QPoint(t.len(79) - 1, t.len(26) - 1)));
        }
        // Returns so that the empty-talon badge below is never drawn over a talon that still has
        // cards.
        return;
    }

    const int suit = SuitIndex(trumpSuit);
    if (small) {
        p.drawImage(QPoint(20, 54), pictures.picture(QStringLiteral("GKolodaLarge")));
        // A suit index of 0 draws the badge without a symbol.
        if (suit != 0) {
            p.drawImage(QPoint(40, 74), store.SuitSymbol(suit, false));
        }
        return;
    }
    const QRect badge(QPoint(t.len(20), t.len(54)), QPoint(t.len(80) - 1, t.len(114) - 1));
    p.drawImage(badge.topLeft(), pictures.scaled(QStringLiteral("GKolodaLargeB"), badge.size()));
    if (suit != 0) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(t.len(40), t.len(74), t.len(20), t.len(20)),
                    store.SuitSymbol(suit, true));
    }
}

} // namespace varko
