/*
 * Paints four 32 by 32 pointer images and registers them by name in an ArtSheet through
 * addCursors. Each builder makes a canvas with newCanvas and opens a painter on it with
 * beginPainting. It draws with coordinates in pixels and calls end before returning the image, so
 * painting is finished before the image reaches the sheet.
 */
#include "cursors.h"

#include "artsheet.h"
#include "painting.h"
#include "pointinghand.h"

#include <QPainter>

namespace varko {

namespace {

QImage arrow() {
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    QPainterPath shape;
    shape.moveTo(1.5, 1.5);
    shape.lineTo(1.5, 22);
    shape.lineTo(6.6, 17.4);
    shape.lineTo(10.4, 26.2);
    shape.lineTo(14, 24.6);
    shape.lineTo(10.3, 16);
    shape.lineTo(17, 16);
    shape.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow is the same outline shifted 1.4 down and right in translucent black. It is drawn
    // first so the white body covers all of it except that offset.
    p.drawPath(shape.translated(1.4, 1.4));
    // A miter join keeps the tip and corners of the arrow sharp.
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(Qt::white);
    p.drawPath(shape);
    p.end();
    return image;
}

QImage hand() {
    // The pointing hand turned to point up, its fingertip in the top-left quarter.
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    // After the translate to (4, 32) and the −90° turn, the drawing's x axis points up the image
    // from near its bottom-left. The scale then maps 60 units to 32 pixels, stretching the other
    // axis by a further 10%.
    p.translate(4, 32);
    p.rotate(-90);
    p.scale(32 / 60.0, 32 / 60.0 * 1.1);
    paintPointingHand(p);
    p.end();
    return image;
}

QImage hourglass() {
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    // Glass.
    QPainterPath glass;
    glass.moveTo(9, 5);
    glass.lineTo(23, 5);
    glass.cubicTo(23, 12, 17.5, 14, 17.5, 16);
    glass.cubicTo(17.5, 18, 23, 20, 23, 27);
    glass.lineTo(9, 27);
    glass.cubicTo(9, 20, 14.5, 18, 14.5, 16);
    glass.cubicTo(14.5, 14, 9, 12, 9, 5);
    glass.closeSubpath();
    p.setPen(QPen(QColor(0x30, 0x40, 0x50), 1));
    p.setBrush(QColor(0xe8, 0xf4, 0xff, 220));
    // The glass is drawn first. The wooden ends, drawn last, cover its top and bottom edges at y 5
    // and 27.
    p.drawPath(glass);
    // Sand: a little left above, a heap below, a thread between.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0xa8, 0x30));
    QPainterPath top;
    top.moveTo(12.2, 10.5);
    top.lineTo(19.8, 10.5);
    top.cubicTo(18.5, 13, 16.6, 14, 16, 15.6);
    top.cubicTo(15.4, 14, 13.5, 13, 12.2, 10.5);
    p.drawPath(top);
    QPainterPath heap;
    heap.moveTo(10.2, 26);
    heap.cubicTo(11, 22, 14, 20.5, 16, 20.5);
    heap.cubicTo(18, 20.5, 21, 22, 21.8, 26);
    heap.closeSubpath();
    p.drawPath(heap);
    // The 0.8-wide thread runs from y 15 to 21. It joins the upper sand's tip at 15.6 to the top
    // of the heap at 20.5.
    p.drawRect(QRectF(15.6, 15, 0.8, 6));
    // Wooden ends.
    for (qreal y : {2.0, 26.0}) {
        QLinearGradient wood(0, y, 0, y + 4);
        wood.setColorAt(0, QColor(0xc0, 0x78, 0x38));
        wood.setColorAt(1, QColor(0x6a, 0x34, 0x10));
        p.setBrush(wood);
        p.setPen(QPen(QColor(0x3a, 0x1c, 0x08), 0.8));
        p.drawRoundedRect(QRectF(6, y, 20, 4), 1.5, 1.5);
    }
    p.end();
    return image;
}

QImage textBeam() {
    QImage image = newCanvas(32, 32);
    QPainter p;
    beginPainting(p, image);
    QPainterPath beam;
    beam.moveTo(12, 6);
    beam.quadTo(16, 6, 16, 9);
    beam.quadTo(16, 6, 20, 6);
    beam.moveTo(16, 9);
    beam.lineTo(16, 23);
    beam.moveTo(12, 26);
    beam.quadTo(16, 26, 16, 23);
    beam.quadTo(16, 26, 20, 26);
    // The path is made of three open subpaths, so it is only stroked, never filled.
    p.setBrush(Qt::NoBrush);
    // A white halo keeps the beam visible on dark and light ground alike.
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beam);
    // The 1.3-wide black stroke over the 3.2-wide white one leaves a white edge of about 0.95
    // pixels on each side.
    p.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(beam);
    p.end();
    return image;
}

} // namespace

// The strings are the keys under which each image is stored in the sheet.
void addCursors(ArtSheet& sheet) {
    sheet.add(QStringLiteral("CURARROW"), arrow());
    sheet.add(QStringLiteral("CURHAND"), hand());
    sheet.add(QStringLiteral("CURWAIT"), hourglass());
    sheet.add(QStringLiteral("CUREDIT"), textBeam());
}

} // namespace varko
