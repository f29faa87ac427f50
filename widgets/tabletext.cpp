/*
 * Draws the table's text; DrawTextCentred and DrawTextCentredIn leave font and pen set on the
 * painter, and DrawShadowedText uses the font already set.
 */
#include "tabletext.h"

#include "rounding.h"

#include <QPainter>

namespace varko {

void DrawTextCentred(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                     int left, int right, int top) {
    p.setFont(font);
    p.setPen(colour);
    // The box is one line of the font high; TextDontClip lets a wider caption spill past left and
    // right instead of being cut.
    const int lineHeight = p.fontMetrics().height();
    p.drawText(QRect(left, top, right - left, lineHeight),
               Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, text);
}

void DrawTextCentredIn(QPainter& p, const QString& text, const QFont& font, const QColor& colour,
                       const QRect& box) {
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter | Qt::TextDontClip, text);
}

QColor ColourFromBgr(unsigned bgr) {
    // The low byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

void DrawShadowedText(QPainter& p, const QRect& box, int flags, const QString& text,
                      const QColor& colour) {
    // Each channel is halved through Round, e.g. 128 gives 64, so the shadow is a darker shade of
    // the same colour.
    const auto half = [](int v) { return Round(v / 2.0); };
    p.setPen(QColor(half(colour.red()), half(colour.green()), half(colour.blue())));
    p.drawText(box.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(box, flags, text);
}

} // namespace varko
