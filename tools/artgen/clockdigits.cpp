/*
 * Paints the menu clock's pictures into the sheet: a metal plate with dark glass, plus
 * seven-segment digits, a colon and caption labels, each set in its own light colour.
 * addClockPictures drives everything. Each picture gets its own painter on a fresh canvas from
 * newCanvas and beginPainting, so the pictures share only the constants here. Every digit is built
 * from the same seven segment paths, sheared by lean and shown lit or faint according to one
 * bitmask per value.
 */
#include "clockdigits.h"

#include "artsheet.h"
#include "painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRadialGradient>

#include <array>

namespace varko {

namespace {

// Pixel size of each digit picture; the segment coordinates below are chosen to fit inside it even
// after the lean.
constexpr int kDigitWidth = 18, kDigitHeight = 34;

// Segments a..g in the usual order: top, upper right, lower right, bottom, lower left,
// upper left, middle.
constexpr std::array<unsigned char, 10> kSegments{0x3f, 0x06, 0x5b, 0x4f, 0x66,
                                                  0x6d, 0x7d, 0x07, 0x7f, 0x6f};

// Indices 0..5 follow the order listed above the table; 6 and any other index give the middle bar,
// so the table's bit order must match this switch.
QPainterPath segment(int index) {
    // A bar with pointed ends, lying along one edge of the digit cell.
    const qreal t = 3.2; // thickness
    const qreal g = 0.7; // gap between neighbours
    // l and r are the centre lines of the two columns, and top, mid and bottom those of the three
    // rows; each bar stops g short of a shared corner so neighbouring segments read as separate.
    const qreal l = 2.2, r = 14.6, top = 2, mid = 17, bottom = 32;
    // A six-point bar with tips at its ends and flat sides t/2 above and below y; the top bar, for
    // example, spans x 2.9..13.9 with its flat part at 4.5..12.3.
    auto horizontal = [&](qreal y) {
        QPainterPath s;
        s.moveTo(l + g, y);
        s.lineTo(l + g + t / 2, y - t / 2);
        s.lineTo(r - g - t / 2, y - t / 2);
        s.lineTo(r - g, y);
        s.lineTo(r - g - t / 2, y + t / 2);
        s.lineTo(l + g + t / 2, y + t / 2);
        s.closeSubpath();
        return s;
    };
    // The same shape stood upright, with its tips at y0 + g and y1 - g.
    auto vertical = [&](qreal x, qreal y0, qreal y1) {
        QPainterPath s;
        s.moveTo(x, y0 + g);
        s.lineTo(x + t / 2, y0 + g + t / 2);
        s.lineTo(x + t / 2, y1 - g - t / 2);
        s.lineTo(x, y1 - g);
        s.lineTo(x - t / 2, y1 - g - t / 2);
        s.lineTo(x - t / 2, y0 + g + t / 2);
        s.closeSubpath();
        return s;
    };
    switch (index) {
    case 0:
        return horizontal(top);
    case 1:
        return vertical(r, top, mid);
    case 2:
        return vertical(r, mid, bottom);
    case 3:
        return horizontal(bottom);
    case 4:
        return vertical(l, mid, bottom);
    case 5:
        return vertical(l, top, mid);
    default:
        return horizontal(mid);
    }
}

// The slight forward lean of a display's digits.
QTransform lean() {
    // Maps x to x - 0.05 * y + 1.2 and leaves y alone: a point on the top bar (y 2) moves right by
    // 1.1 and one on the bottom bar (y 32) moves left by 0.4, so the tilted digit stays inside its
    // 18-pixel width.
    return QTransform(1, 0, -0.05, 1, 1.2, 0);
}

// value must be 0..9, since it indexes kSegments unchecked; bit s of that entry decides whether
// segment s is lit.
QImage digit(int value, const QColor& lit) {
    QImage image = newCanvas(kDigitWidth, kDigitHeight);
    QPainter p;
    beginPainting(p, image);
    p.setTransform(lean());
    p.setPen(Qt::NoPen);
    for (int s = 0; s < 7; ++s) {
        const QPainterPath path = segment(s);
        if (kSegments[value] & (1 << s)) {
            // Glow first, then the lit bar with a hot core.
            p.setBrush(QColor(lit.red(), lit.green(), lit.blue(), 60));
            // The translucent 1.6 pen adds 0.8 on each side of the bar, and the solid fill drawn
            // next covers its inner half, leaving a soft halo.
            p.setPen(QPen(QColor(lit.red(), lit.green(), lit.blue(), 70), 1.6));
            p.drawPath(path);
            p.setPen(Qt::NoPen);
            p.setBrush(lit);
            p.drawPath(path);
        } else {
            // Unlit segments stay faintly visible so the whole figure eight shows behind the
            // digit.
            p.setBrush(QColor(lit.red(), lit.green(), lit.blue(), 26));
            p.drawPath(path);
        }
    }
    p.end();
    return image;
}

// Two dots at y 4 and 14 on a 6 x 18 canvas, each with the same kind of translucent rim as a lit
// segment.
QImage colon(const QColor& lit) {
    QImage image = newCanvas(6, 18);
    QPainter p;
    beginPainting(p, image);
    for (qreal y : {4.0, 14.0}) {
        p.setPen(QPen(QColor(lit.red(), lit.green(), lit.blue(), 70), 1.4));
        p.setBrush(lit);
        p.drawEllipse(QPointF(3, y), 1.8, 1.8);
    }
    p.end();
    return image;
}

QImage label(const QString& text, const QColor& lit) {
    QImage image = newCanvas(60, 12);
    QPainter p;
    beginPainting(p, image);
    QFont font = pixelFont(QStringLiteral("DejaVu Sans Condensed"), 9, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.6);
    // A long caption closes its letters up and then narrows, so that it is never cut at the
    // ends of the canvas, whatever the font machine draws it with.
    constexpr qreal room = 58;
    if (QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    // For example, a caption still 72 wide after closing up gives squeeze 58 / 72, about 0.81,
    // leaving one pixel free at each end.
    const qreal width = QFontMetricsF(font).horizontalAdvance(text);
    const qreal squeeze = width > room ? room / width : 1.0;
    p.setFont(font);
    p.translate(30, 0);
    p.scale(squeeze, 1);
    // The box is widened by 1 / squeeze in scaled units, so after the scale it again covers
    // exactly 0..60 of the canvas and centring works in real pixels.
    const QRectF box(-30 / squeeze, 0, 60 / squeeze, 12);
    p.setPen(QColor(lit.red(), lit.green(), lit.blue(), 80));
    // A fainter copy half a pixel down and right goes first, as a glow under the sharp text.
    p.drawText(box.translated(0.5, 0.5), Qt::AlignCenter, text);
    p.setPen(lit);
    p.drawText(box, Qt::AlignCenter, text);
    p.end();
    return image;
}

QImage clockPlate() {
    QImage image = newCanvas(115, 64);
    QPainter p;
    beginPainting(p, image);
    // Brushed metal bezel.
    const QRectF outer(0.5, 0.5, 114, 63);
    QLinearGradient metal(outer.topLeft(), outer.bottomLeft());
    metal.setColorAt(0, QColor(0xe8, 0xea, 0xee));
    metal.setColorAt(0.45, QColor(0x9a, 0xa0, 0xaa));
    metal.setColorAt(0.55, QColor(0x80, 0x86, 0x90));
    metal.setColorAt(1, QColor(0x4a, 0x4e, 0x56));
    // The outer rectangle runs from 0.5 to 114.5, so this one-pixel pen reaches exactly to the
    // canvas edges.
    p.setPen(QPen(QColor(0x2a, 0x2c, 0x30), 1));
    p.setBrush(metal);
    p.drawPath(roundedRect(outer, 9));
    // The dark glass the digits light up on.
    const QRectF glass(7, 7, 101, 50);
    // The glass corners lie about 56 from the centre, inside the radius of 70, so the darkest stop
    // is never quite reached.
    QRadialGradient dark(glass.center(), 70);
    dark.setColorAt(0, QColor(0x1a, 0x22, 0x2a));
    dark.setColorAt(1, QColor(0x06, 0x08, 0x0c));
    p.setBrush(dark);
    p.setPen(QPen(QColor(0x20, 0x22, 0x26), 1.2));
    p.drawPath(roundedRect(glass, 5));
    // A reflection across the upper part of the glass.
    QLinearGradient shine(0, glass.top(), 0, glass.top() + 22);
    shine.setColorAt(0, QColor(255, 255, 255, 40));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    QPainterPath reflection;
    reflection.moveTo(glass.left() + 3, glass.top() + 2);
    reflection.lineTo(glass.right() - 3, glass.top() + 2);
    reflection.lineTo(glass.right() - 3, glass.top() + 10);
    // The lower edge bows down toward the middle, matching the 22-pixel span over which the shine
    // fades out.
    reflection.quadTo(glass.center().x(), glass.top() + 22, glass.left() + 3, glass.top() + 16);
    reflection.closeSubpath();
    p.drawPath(reflection);
    // Four screws.
    for (QPointF at :
         {QPointF(3.8, 3.8), QPointF(111.2, 3.8), QPointF(3.8, 60.2), QPointF(111.2, 60.2)}) {
        // Moving the focus up and left puts a highlight on each screw head; the 2.4 radius reaches
        // past the 1.9 head.
        QRadialGradient screw(at - QPointF(0.6, 0.6), 2.4);
        screw.setColorAt(0, Qt::white);
        screw.setColorAt(1, QColor(0x50, 0x54, 0x5a));
        p.setBrush(screw);
        p.drawEllipse(at, 1.9, 1.9);
    }
    p.end();
    return image;
}

} // namespace

void addClockPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GClockBG"), clockPlate());
    const QColor clockLight(0x80, 0xe8, 0xff);
    for (int d = 0; d <= 9; ++d)
        sheet.add(QStringLiteral("GBClock%1").arg(d), digit(d, clockLight));
    sheet.add(QStringLiteral("GBClockP"), colon(clockLight));

    // Each entry gives a counter set's name prefix, digit colour and caption; long captions such
    // as "BEST MOBILE" get squeezed by label.
    const struct {
        const char* prefix;
        QColor light;
        const char* caption;
    } sets[] = {{"GRClock", QColor(0xff, 0x3c, 0x34), "IQ %"},
                {"GAClock", QColor(0xff, 0xb0, 0x1c), "GAMES"},
                {"GGClock", QColor(0x40, 0xf0, 0x60), "BEST PC"},
                {"GYClock", QColor(0xff, 0xf0, 0x40), "BEST MOBILE"},
                {"GVClock", QColor(0xc8, 0x78, 0xff), "BEST ONLINE"},
                {"GLClock", QColor(0x70, 0xd4, 0xff), "BALANCE"},
                {"GNClock", QColor(0x58, 0x78, 0xff), "MEMBERS"}};
    for (const auto& set : sets) {
        const QString prefix = QString::fromLatin1(set.prefix);
        for (int d = 0; d <= 9; ++d)
            sheet.add(prefix + QString::number(d), digit(d, set.light));
        // The caption's picture name is the prefix plus "M", for example "GRClockM".
        sheet.add(prefix + QLatin1Char('M'), label(QString::fromLatin1(set.caption), set.light));
    }
}

} // namespace varko
