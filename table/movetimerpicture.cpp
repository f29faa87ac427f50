/*
 * Paints a move timer place. LookFor picks the plate and digit colour from the seconds, and draw
 * repaints the cloth, then lays the scaled plate and the centred number over it.
 */
#include "movetimerpicture.h"

#include "cardpicturestore.h"
#include "tabletext.h"

#include <QPainter>

namespace varko {

MoveTimerPicture::Look MoveTimerPicture::LookFor(int seconds) {
    // Below 8 gives the red plate, for 7 down to 0.
    if (seconds < 8) {
        return {QStringLiteral("GTimerR"), ColourFromBgr(0x00FFFF)};
    }
    return {QStringLiteral("GTimerY"), ColourFromBgr(0x0000FF)};
}

void MoveTimerPicture::draw(const CardPictureStore& store, int seconds) {
    repaintBackground(store);
    // Negative seconds stop after the cloth.
    if (seconds < 0) {
        return;
    }
    const Look look = LookFor(seconds);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, store.Decorations().scaled(look.plate, area().size()));
    const FontRoles& fonts = store.Fonts();
    const QFont font =
        fonts.font(FontRole::Serif, fonts.FontSize(store.scale().len(18), FontRole::Serif), true);
    DrawTextCentredIn(p, QString::number(seconds), font, look.digits, area());
}

} // namespace varko
