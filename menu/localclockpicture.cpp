/*
 * Draws the hour and minute as four digit pictures over the clock background, plus the colon
 * picture during the second half of each second.
 */
#include "localclockpicture.h"

#include "cardpicturestore.h"

#include <QPainter>

namespace varko {

namespace {

QString digitName(int digit) {
    return QStringLiteral("GBClock%1").arg(digit);
}

} // namespace

void LocalClockPicture::draw(const CardPictureStore& store, QTime now) {
    repaintBackground(store);
    const PictureCache& pictures = store.Decorations();
    QPainter p(&m_image);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(0, 0, pictures.picture(QStringLiteral("GClockBG")));
    const int h = now.hour();
    const int m = now.minute();
    // A leading zero of the hour is left blank: 9:05 shows " 9" and "05", while the minutes always
    // keep both digits.
    if (h / 10 != 0) {
        p.drawImage(14, 15, pictures.picture(digitName(h / 10)));
    }
    p.drawImage(34, 15, pictures.picture(digitName(h % 10)));
    p.drawImage(61, 15, pictures.picture(digitName(m / 10)));
    p.drawImage(81, 15, pictures.picture(digitName(m % 10)));
    if (now.msec() > 500) {
        p.drawImage(55, 24, pictures.picture(QStringLiteral("GBClockP")));
    }
}

} // namespace varko
