/*
 * Draws the record pictures: four animated strips, a medal and ten place numbers, each added to
 * the art sheet under its own name. strip() calls a per-frame function for every frame index and
 * lays the frames side by side. The frame functions take their motion from the frame index alone,
 * much of it through pulse(), whose period is the frame count. placeNumber draws on a canvas of
 * the medal's size, in the same disc rectangle as medal.
 */
#include "recordart.h"

#include "artsheet.h"
#include "painting.h"
#include "windowart.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace varko {

namespace {

const QColor kGoldDark(0x5a, 0x38, 0x08);
const QColor kWine(0x7a, 0x10, 0x20);
const QColor kLeaf(0x3c, 0x7a, 0x2a);

// 0..1..0 over the frames of an animation, shifted by phase (0..1).
qreal pulse(int frame, int frames, qreal phase) {
    // At phase 0, frame 0 gives 0 and frame frames / 2 gives 1; a phase of 0.25 starts the same
    // curve a quarter-cycle on, at 0.5.
    return 0.5 - 0.5 * std::cos(2 * M_PI * (qreal(frame) / frames + phase));
}

// A four-pointed glint, the sparkle of polished metal.
void drawGlint(QPainter& p, QPointF centre, qreal size, const QColor& colour) {
    // Sizes under half a unit are skipped, so a glint at the bottom of its pulse draws nothing.
    if (size < 0.5)
        return;
    QPainterPath glint;
    // Each curve runs from one tip to the next with its control point only 0.22 x size off centre,
    // pinching the sides inward into a four-pointed star.
    const qreal w = size * 0.22;
    glint.moveTo(centre + QPointF(0, -size));
    glint.quadTo(centre + QPointF(w, -w), centre + QPointF(size, 0));
    glint.quadTo(centre + QPointF(w, w), centre + QPointF(0, size));
    glint.quadTo(centre + QPointF(-w, w), centre + QPointF(-size, 0));
    glint.quadTo(centre + QPointF(-w, -w), centre + QPointF(0, -size));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(glint);
}

// A gold cup on a dark plinth, with a band of light that crosses it at progress 0..1 (none
// outside that range).
void drawTrophy(QPainter& p, const QRectF& cup, qreal gleam) {
    // The plinth is centred under the cup, 76% of its width and 18% of its height, starting at the
    // cup's bottom edge.
    const QRectF plinth(cup.center().x() - cup.width() * 0.38, cup.bottom(), cup.width() * 0.76,
                        cup.height() * 0.18);
    p.setPen(QPen(QColor(0x1a, 0x0c, 0x04), 1));
    QLinearGradient wood(0, plinth.top(), 0, plinth.bottom());
    wood.setColorAt(0, QColor(0x6a, 0x34, 0x16));
    wood.setColorAt(1, QColor(0x2e, 0x12, 0x06));
    p.setBrush(wood);
    p.drawPath(roundedRect(plinth, 2));

    const QPainterPath body = cupPath(cup);
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(goldGradient(cup.top(), cup.bottom()));
    p.drawPath(body);
    if (gleam >= 0 && gleam <= 1) {
        // x runs from 20 units left of the cup at gleam 0 to 20 units right of it at 1, so the
        // 20-wide band enters and leaves fully outside the cup.
        const qreal x = cup.left() - 20 + (cup.width() + 40) * gleam;
        QLinearGradient band(QPointF(x - 10, cup.bottom()), QPointF(x + 10, cup.top()));
        band.setColorAt(0, QColor(255, 255, 255, 0));
        band.setColorAt(0.5, QColor(255, 255, 235, 150));
        band.setColorAt(1, QColor(255, 255, 255, 0));
        p.save();
        p.setClipPath(body);
        // The band runs from bottom-left to top-right, so the fill is widened by the cup's width
        // each side to cover the whole clipped body.
        p.fillRect(cup.adjusted(-cup.width(), 0, cup.width(), 0), band);
        p.restore();
    }
}

// A laurel branch curving up from the bottom centre of r towards one side.
void drawLaurel(QPainter& p, const QRectF& r, bool left) {
    const int leaves = 7;
    for (int i = 0; i < leaves; ++i) {
        const qreal t = qreal(i) / (leaves - 1);
        // The left branch sweeps from 200 to 270 degrees, the right from -20 to -90; at 270 and
        // -90 the point is r's top centre.
        const qreal angle = (left ? 200 : -20) + (left ? 1 : -1) * 70 * t;
        // Points lie on an ellipse centred at r's bottom centre with half-width r.width / 2 and
        // half-height r.height; at 200 degrees sin is about -0.34, so the first leaves sit about a
        // third of r's height up, near its left edge.
        const QPointF at(r.center().x() + std::cos(qDegreesToRadians(angle)) * r.width() / 2,
                         r.bottom() + std::sin(qDegreesToRadians(angle)) * r.height());
        for (int side : {-1, 1}) {
            p.save();
            p.translate(at);
            // Two leaves per point, 38 degrees either side of the branch; the right branch adds
            // 180 so its leaves point the other way along its reversed sweep.
            p.rotate(angle + 90 + side * 38 + (left ? 0 : 180));
            QLinearGradient leaf(0, -9, 0, 9);
            leaf.setColorAt(0, kLeaf.lighter(150));
            leaf.setColorAt(1, kLeaf.darker(140));
            p.setPen(QPen(kLeaf.darker(200), 0.6));
            p.setBrush(leaf);
            // The ellipse runs from -9 to 4 on the turned axis, so the leaf reaches mostly one way
            // from its point.
            p.drawEllipse(QRectF(-3.2, -9, 6.4, 13));
            p.restore();
        }
    }
}

// A ribbon with forked ends across r, the given text on it in gold.
void drawBanner(QPainter& p, const QRectF& r, const QString& text) {
    // Each end is forked by a notch reaching in 35% of the ribbon's height at mid-height.
    const qreal notch = r.height() * 0.35;
    QPainterPath ribbon;
    ribbon.moveTo(r.topLeft());
    ribbon.lineTo(r.topRight());
    ribbon.lineTo(r.right() - notch, r.center().y());
    ribbon.lineTo(r.bottomRight());
    ribbon.lineTo(r.bottomLeft());
    ribbon.lineTo(r.left() + notch, r.center().y());
    ribbon.closeSubpath();
    QLinearGradient wine(0, r.top(), 0, r.bottom());
    wine.setColorAt(0, kWine.lighter(150));
    wine.setColorAt(0.5, kWine);
    wine.setColorAt(1, kWine.darker(160));
    p.setPen(QPen(QBrush(goldGradient(r.top(), r.bottom())), 1.6));
    p.setBrush(wine);
    p.drawPath(ribbon);
    drawOutlinedText(p, r, text, pixelFont(QStringLiteral("DejaVu Serif"), r.height() * 0.78, true),
                     QColor(0xff, 0xe0, 0x70), QColor(0x3a, 0x06, 0x0c), 2);
}

// The top ten: the cup between laurels above a ribbon with "10", glints twinkling around it.
QImage topTenFrame(int frame) {
    QImage image = newCanvas(kTopTenFrameWidth, 120);
    QPainter p;
    beginPainting(p, image);
    drawLaurel(p, QRectF(62, 12, 116, 66), true);
    drawLaurel(p, QRectF(62, 12, 116, 66), false);
    // Gleam is frame / (0.6 x kTopTenFrames), so the light crosses the cup during the first 60% of
    // the frames and the cup rests unlit for the rest.
    drawTrophy(p, QRectF(94, 10, 52, 56), qreal(frame) / (kTopTenFrames * 0.6));
    drawBanner(p, QRectF(30, 86, 180, 28), QStringLiteral("10"));
    const QPointF glints[] = {{40, 30}, {200, 24}, {74, 8}, {170, 60}, {60, 70}, {214, 76}};
    for (int i = 0; i < 6; ++i)
        drawGlint(p, glints[i], 9 * pulse(frame, kTopTenFrames, i / 6.0), QColor(0xff, 0xf4, 0xc0));
    p.end();
    return image;
}

// A burst of sparks growing from a point and fading, at progress 0..1.
void drawBurst(QPainter& p, QPointF centre, qreal progress, const QColor& colour) {
    // Outside the open range (0, 1) nothing is drawn, which covers the frames when a burst is
    // idle.
    if (progress <= 0 || progress >= 1)
        return;
    // The sparks grow from radius 6 to 32 while alpha falls as 1 - progress squared; at progress
    // 0.5 each of the 12 rays runs from 11.4 to 19 units out at alpha 0.75.
    const qreal radius = 6 + 26 * progress;
    QColor spark = colour;
    spark.setAlphaF(1.0 - progress * progress);
    for (int k = 0; k < 12; ++k) {
        const qreal a = k * M_PI / 6;
        const QPointF dir(std::cos(a), std::sin(a));
        p.setPen(QPen(spark, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(centre + dir * radius * 0.6, centre + dir * radius);
    }
}

// First place: the crowned cup under bursting fireworks.
QImage endBestFrame(int frame) {
    QImage image = newCanvas(kEndFrameWidth, 120);
    QPainter p;
    beginPainting(p, image);
    const struct {
        QPointF at;
        int start;
        QColor colour;
    } bursts[] = {{{36, 34}, 0, QColor(0xff, 0xd0, 0x40)},
                  {{124, 28}, 5, QColor(0xff, 0x50, 0x50)},
                  {{84, 18}, 10, QColor(0xff, 0xff, 0xff)}};
    for (const auto& b : bursts)
        drawBurst(p, b.at, ((frame - b.start + kEndFrames) % kEndFrames) / 9.0, b.colour);
    // The gleam crosses during the first 70% of the frames.
    drawTrophy(p, QRectF(56, 44, 48, 52), qreal(frame) / (kEndFrames * 0.7));
    // The crown over the cup.
    QPainterPath crown;
    const QRectF c(64, 26, 32, 18);
    // Two outer points 5 below the top, two valleys 11 below it and the middle point at the top.
    crown.moveTo(c.bottomLeft());
    crown.lineTo(c.left(), c.top() + 5);
    crown.lineTo(c.left() + 8, c.top() + 11);
    crown.lineTo(c.center().x(), c.top());
    crown.lineTo(c.right() - 8, c.top() + 11);
    crown.lineTo(c.right(), c.top() + 5);
    crown.lineTo(c.bottomRight());
    crown.closeSubpath();
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(c.top(), c.bottom()));
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc0, 0x10, 0x28));
    p.drawEllipse(QPointF(c.center().x(), c.bottom() - 5), 2.6, 2.6);
    p.end();
    return image;
}

// A place in the top ten: a gold star whose rays turn slowly, glowing in and out.
QImage endGoodFrame(int frame) {
    QImage image = newCanvas(kEndFrameWidth, 120);
    QPainter p;
    beginPainting(p, image);
    const QPointF centre(80, 60);
    QRadialGradient glow(centre, 58);
    // The glow's centre alpha pulses between 90 and 180 over the cycle.
    glow.setColorAt(0, QColor(255, 236, 150, int(90 + 90 * pulse(frame, kEndFrames, 0))));
    glow.setColorAt(1, QColor(255, 236, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 58, 58);
    p.save();
    p.translate(centre);
    // The rays turn 45 degrees over the whole cycle; with 16 rays 22.5 degrees apart, alternating
    // long and short, the pattern repeats every 45 degrees, so the last frame leads back into the
    // first.
    p.rotate(frame * 360.0 / kEndFrames / 8);
    for (int k = 0; k < 16; ++k) {
        // The rotations add up, so each ray stands 22.5 degrees on from the one before.
        p.rotate(22.5);
        QLinearGradient ray(0, -20, 0, -54);
        ray.setColorAt(0, QColor(255, 220, 110, 200));
        ray.setColorAt(1, QColor(255, 220, 110, 0));
        p.setBrush(ray);
        p.drawPolygon(QPolygonF{{-3.5, -20}, {3.5, -20}, {0, k % 2 ? -44.0 : -54.0}});
    }
    p.restore();
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(goldGradient(centre.y() - 32, centre.y() + 32));
    p.drawPolygon(starPolygon(centre, 34, 14));
    drawGlint(p, centre + QPointF(-12, -14), 8 * pulse(frame, kEndFrames, 0.25), Qt::white);
    p.end();
    return image;
}

// No place: a gray cloud over the cup, rain falling, repeated without end.
QImage endBadsFrame(int frame) {
    QImage image = newCanvas(kEndFrameWidth, 120);
    QPainter p;
    beginPainting(p, image);
    p.setOpacity(0.75);
    // A gleam of -1 lies outside 0..1, so no band crosses the faded cup.
    drawTrophy(p, QRectF(62, 62, 36, 40), -1);
    p.setOpacity(1);
    // Drops fall a step per frame and come round again from under the cloud.
    p.setPen(QPen(QColor(0x6c, 0x9c, 0xd8, 200), 2, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 9; ++k) {
        const qreal x = 30 + k * 12.5;
        // 44 plus (23k + 6 x frame) mod 70 moves each drop down 6 units a frame between y 44 and
        // 114, with 23k staggering the drops.
        const qreal y = 44 + std::fmod(k * 23.0 + frame * 6.0, 70.0);
        p.drawLine(QPointF(x, y), QPointF(x - 2, y + 7));
    }
    // The cloud is drawn after the rain, so the drops' upper stretch is hidden under it.
    QRadialGradient cloud(QPointF(74, 20), 60);
    cloud.setColorAt(0, QColor(0xb4, 0xb8, 0xc0));
    cloud.setColorAt(1, QColor(0x5a, 0x60, 0x6c));
    QPainterPath puffs;
    puffs.setFillRule(Qt::WindingFill); // one outline round the overlapping puffs
    for (const QRectF& r : {QRectF(24, 18, 40, 30), QRectF(48, 6, 46, 40), QRectF(82, 14, 44, 32),
                            QRectF(36, 28, 90, 22)})
        puffs.addEllipse(r);
    p.setPen(QPen(QColor(0x40, 0x44, 0x4c), 1));
    p.setBrush(cloud);
    p.drawPath(puffs.simplified());
    p.end();
    return image;
}

QImage strip(int frameWidth, int frames, int height, QImage (*frameAt)(int)) {
    // Frame f lands at x = f x frameWidth, so each frame function's canvas must be frameWidth wide
    // to tile without gaps or overlap.
    QImage image = newCanvas(frameWidth * frames, height);
    QPainter p(&image);
    for (int f = 0; f < frames; ++f)
        p.drawImage(f * frameWidth, 0, frameAt(f));
    return image;
}

// The medal's disc; the place pictures write their number into it.
const QPointF kDiscCentre(50, 60);
constexpr qreal kDiscRadius = 34;

QImage medal() {
    QImage image = newCanvas(kMedalSize, kMedalSize);
    QPainter p;
    beginPainting(p, image);
    // Two ribbon tails from the top to the disc.
    for (const auto& [from, colour] : {std::pair{QPointF(22, 0), QColor(0x1e, 0x3c, 0x9a)},
                                       std::pair{QPointF(78, 0), QColor(0xb0, 0x14, 0x24)}}) {
        // dx is 1 for the left tail and -1 for the right; the left tail's foot runs from x 62 back
        // to 44, so each tail slants across the centre.
        const qreal dx = from.x() < 50 ? 1 : -1;
        QPainterPath tail;
        tail.moveTo(from + QPointF(-9, 0));
        tail.lineTo(from + QPointF(9, 0));
        tail.lineTo(QPointF(50 + dx * 12, 40));
        tail.lineTo(QPointF(50 - dx * 6, 40));
        tail.closeSubpath();
        p.setPen(QPen(colour.darker(160), 1));
        p.setBrush(colour);
        p.drawPath(tail);
    }
    // The disc spans y 26 to 94, so it covers the tails' lower ends at y 40.
    const QRectF disc(kDiscCentre.x() - kDiscRadius, kDiscCentre.y() - kDiscRadius, 2 * kDiscRadius,
                      2 * kDiscRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(disc.translated(1.5, 2));
    p.setPen(QPen(kGoldDark, 1.2));
    p.setBrush(goldGradient(disc.top(), disc.bottom()));
    p.drawEllipse(disc);
    QRadialGradient face(kDiscCentre - QPointF(8, 10), kDiscRadius);
    face.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    face.setColorAt(1, QColor(0xc8, 0x92, 0x2c));
    p.setBrush(face);
    p.setPen(QPen(QColor(0xff, 0xf4, 0xc8, 200), 1));
    // The face is inset 6, leaving a 6-unit gold rim; its highlight is centred 8 left and 10 up
    // from the disc's centre.
    p.drawEllipse(disc.adjusted(6, 6, -6, -6));
    // Small stars round the rim.
    for (int k = 0; k < 12; ++k) {
        const qreal a = k * M_PI / 6;
        // Twelve stars every 30 degrees, 3 units inside the disc's edge, on the gold rim.
        const QPointF at = kDiscCentre + QPointF(std::cos(a), std::sin(a)) * (kDiscRadius - 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x8a, 0x5c, 0x12));
        p.drawPolygon(starPolygon(at, 2.4, 1));
    }
    p.end();
    return image;
}

QImage placeNumber(int place) {
    QImage image = newCanvas(kMedalSize, kMedalSize);
    QPainter p;
    beginPainting(p, image);
    // One digit at 40 pixels, "10" at 32 so both digits fit in the 68-unit disc.
    const qreal size = place < 10 ? 40 : 32;
    drawOutlinedText(p,
                     QRectF(kDiscCentre.x() - kDiscRadius, kDiscCentre.y() - kDiscRadius,
                            2 * kDiscRadius, 2 * kDiscRadius),
                     QString::number(place), pixelFont(QStringLiteral("DejaVu Serif"), size, true),
                     QColor(0x8a, 0x0c, 0x1c), QColor(0xff, 0xf6, 0xd8), 3);
    p.end();
    return image;
}

} // namespace

void addRecordPictures(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GTopTen"), strip(kTopTenFrameWidth, kTopTenFrames, 120, topTenFrame));
    sheet.add(QStringLiteral("GEndBest"), strip(kEndFrameWidth, kEndFrames, 120, endBestFrame));
    sheet.add(QStringLiteral("GEndGood"), strip(kEndFrameWidth, kEndFrames, 120, endGoodFrame));
    sheet.add(QStringLiteral("GEndBads"), strip(kEndFrameWidth, kEndFrames, 120, endBadsFrame));
    sheet.add(QStringLiteral("GMedal"), medal());
    for (int place = 1; place <= 10; ++place)
        sheet.add(QStringLiteral("GPlace%1").arg(place, 2, 10, QChar(u'0')), placeNumber(place));
}

} // namespace varko
