/*
 * Draws the deal counter. It repaints the place's background, lays the frame at its own size in
 * the small window or scaled to the area otherwise, and writes the deal number centred over it.
 */
#include "dealcounterpicture.h"

#include "cardpicturestore.h"
#include "tabletext.h"

#include <QPainter>

namespace varko {

void DealCounterPicture::draw(const CardPictureStore& store, int dealNo) {
    const TableScale& t = store.scale();
    // The background must be repainted before the painter is opened on m_image, so the old frame
    // and number do not show through.
    repaintBackground(store);
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QString frame =
        t.windowSize == kWindowSmall ? QStringLiteral("RamkaDBSm") : QStringLiteral("RamkaDBBg");
    if (t.windowSize == kWindowSmall) {
        p.drawImage(0, 0, store.Decorations().picture(frame));
    } else {
        p.drawImage(0, 0, store.Decorations().scaled(frame, area().size()));
    }
    const FontRoles& fonts = store.Fonts();
    const QFont font =
        fonts.font(FontRole::Serif, fonts.FontSize(t.len(26), FontRole::Serif), true);
    DrawTextCentred(p, QString::number(dealNo), font, ColourFromBgr(0x0000FF), 0, area().width(),
                    t.len(23));
}

} // namespace varko
