/*
 * Paints the decorations of the program's windows and adds them to the sheet: a heading plaque, a
 * scroll, an animated counter, animated club emblems, an account badge, small lamps and the
 * tournament server's lamps. Animated pieces are drawn one frame at a time by counterFrame and
 * emblemFrame. counterStrip and emblemStrip then paste the frames side by side into one strip.
 * starPolygon and cupPath sit outside the anonymous namespace, so code elsewhere can use them.
 */
#include "windowart.h"

#include "artsheet.h"
#include "painting.h"
#include "suits.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace varko {

namespace {

// This dark gold outlines shapes that are filled or stroked with the gold gradient.
const QColor kGoldDark(0x5a, 0x38, 0x08);

// A deep wine plaque with a gold rim and a thin inner line; the window writes its heading on it.
QImage cap300() {
    QImage image = newCanvas(300, 64);
    QPainter p;
    beginPainting(p, image);
    const QRectF body(2, 2, 296, 60);
    QLinearGradient wine(0, body.top(), 0, body.bottom());
    wine.setColorAt(0.0, QColor(0x8c, 0x1c, 0x2c));
    wine.setColorAt(0.45, QColor(0x64, 0x0e, 0x1c));
    wine.setColorAt(1.0, QColor(0x38, 0x05, 0x0e));
    p.setPen(Qt::NoPen);
    p.setBrush(wine);
    p.drawPath(roundedRect(body, 14));

    // A faint damask of small lozenges, so that the plaque is not a flat colour.
    p.setClipPath(roundedRect(body, 14));
    p.setPen(QPen(QColor(255, 210, 150, 22), 1));
    p.setBrush(Qt::NoBrush);
    // The grid steps 16 px and starts at -8, so the lozenges, each reaching 5 px from its centre,
    // also cover the body's edges.
    for (int x = -8; x < 310; x += 16)
        for (int y = -8; y < 72; y += 16) {
            // Rows where y / 16 is odd shift by 8, which staggers the pattern; y = 24 gives 1 and
            // is shifted.
            const qreal cx = x + ((y / 16) % 2 ? 8 : 0);
            p.drawPolygon(
                QPolygonF{{cx, y - 5.0}, {cx + 5, qreal(y)}, {cx, y + 5.0}, {cx - 5, qreal(y)}});
        }
    // A sheen over the upper half.
    QLinearGradient sheen(0, body.top(), 0, body.center().y());
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    p.drawRect(QRectF(body.left(), body.top(), body.width(), body.height() / 2));
    p.setClipping(false);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(goldGradient(body.top(), body.bottom())), 3));
    // With a 3 px pen centred 1.5 inside the body, the rim covers the outer 3 px of the body.
    p.drawPath(roundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), 13));
    p.setPen(QPen(QColor(0xe8, 0xc8, 0x70, 170), 0.9));
    p.drawPath(roundedRect(body.adjusted(7, 7, -7, -7), 8));

    // Small gold lozenges at both ends of the inner line.
    for (qreal x : {body.left() + 7.0, body.right() - 7.0}) {
        const qreal y = body.center().y();
        p.setPen(QPen(kGoldDark, 0.8));
        p.setBrush(goldGradient(y - 6, y + 6));
        p.drawPolygon(QPolygonF{{x, y - 6}, {x + 4, y}, {x, y + 6}, {x - 4, y}});
    }
    p.end();
    return image;
}

// A rolled parchment: the sheet between a roll at the top and one at the bottom.
QImage scroll() {
    // The sheet's edges run only between the middles of the two rolls, y = 13 to 387. The rolls
    // are drawn later, so they hide the sheet's ends.
    constexpr qreal w = 315, h = 400, roll = 26;
    QImage image = newCanvas(int(w), int(h));
    QPainter p;
    beginPainting(p, image);

    // The sheet, its edges slightly uneven.
    QPainterPath sheet;
    sheet.moveTo(4, roll / 2);
    // The left edge steps down 8 px at a time and the right edge steps back up. The two edges use
    // different frequencies and phases, so they do not mirror each other. closeSubpath then joins
    // the last right-hand point back to the start.
    for (qreal y = roll / 2; y <= h - roll / 2; y += 8)
        sheet.lineTo(4 + 1.4 * std::sin(y * 0.09), y);
    for (qreal y = h - roll / 2; y >= roll / 2; y -= 8)
        sheet.lineTo(w - 4 + 1.4 * std::sin(y * 0.11 + 1), y);
    sheet.closeSubpath();
    // The paper is darker at both sides and lightest in the middle.
    QLinearGradient paper(0, 0, w, 0);
    paper.setColorAt(0.0, QColor(0xe0, 0xc4, 0x8a));
    paper.setColorAt(0.12, QColor(0xf4, 0xe4, 0xbc));
    paper.setColorAt(0.5, QColor(0xfa, 0xee, 0xcf));
    paper.setColorAt(0.88, QColor(0xf4, 0xe4, 0xbc));
    paper.setColorAt(1.0, QColor(0xdc, 0xbe, 0x82));
    p.setPen(QPen(QColor(0x9c, 0x78, 0x40), 1));
    p.setBrush(paper);
    p.drawPath(sheet);

    // Age: a few soft stains and a border drawn in brown ink.
    p.setClipPath(sheet);
    p.setPen(Qt::NoPen);
    const QPointF stains[] = {{60, 90}, {250, 160}, {110, 300}, {270, 340}, {40, 230}};
    for (const QPointF& c : stains) {
        QRadialGradient g(c, 38);
        g.setColorAt(0, QColor(0xb8, 0x8c, 0x40, 30));
        g.setColorAt(1, QColor(0xb8, 0x8c, 0x40, 0));
        p.setBrush(g);
        p.drawEllipse(c, 38, 38);
    }
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x28, 150), 1.2));
    // There are two ink borders; the inner one lies 4 px further in and is fainter.
    p.drawRect(QRectF(12, roll + 6, w - 24, h - 2 * roll - 12));
    p.setPen(QPen(QColor(0x8a, 0x5a, 0x28, 90), 0.8));
    p.drawRect(QRectF(16, roll + 10, w - 32, h - 2 * roll - 20));

    // The rolls: shaded cylinders with wooden knobs at their ends.
    for (qreal top : {0.0, h - roll}) {
        QLinearGradient cylinder(0, top, 0, top + roll);
        cylinder.setColorAt(0.0, QColor(0xc8, 0xa4, 0x62));
        cylinder.setColorAt(0.35, QColor(0xfa, 0xec, 0xc8));
        cylinder.setColorAt(0.7, QColor(0xd8, 0xb8, 0x78));
        cylinder.setColorAt(1.0, QColor(0x94, 0x6c, 0x30));
        p.setPen(QPen(QColor(0x80, 0x5a, 0x24), 1));
        p.setBrush(cylinder);
        // The cylinder is inset 6 px at each side. Its radius of 11 is half its height of 22, so
        // its ends are round.
        p.drawPath(roundedRect(QRectF(6, top + 2, w - 12, roll - 4), (roll - 4) / 2));
        // The edge of the sheet winding into the roll.
        p.setPen(QPen(QColor(0x80, 0x5a, 0x24, 140), 0.8));
        p.drawLine(QPointF(12, top + roll / 2), QPointF(w - 12, top + roll / 2));
        // The 10-wide knobs at x = 0 and x = 305 cover the cylinder's ends.
        for (qreal x : {0.0, w - 10}) {
            QLinearGradient wood(0, top, 0, top + roll);
            wood.setColorAt(0, QColor(0x9a, 0x5c, 0x2a));
            wood.setColorAt(0.4, QColor(0xc8, 0x86, 0x48));
            wood.setColorAt(1, QColor(0x4a, 0x26, 0x0c));
            p.setPen(QPen(QColor(0x3a, 0x1c, 0x08), 0.8));
            p.setBrush(wood);
            p.drawPath(roundedRect(QRectF(x, top + 4, 10, roll - 8), 4));
        }
    }
    p.end();
    return image;
}

// One card lying tilted behind the counter: a white card with a single large pip.
void tiltedCard(QPainter& p, QPointF centre, qreal angle, Suit suit) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    // The card is centred on the origin, so the rotation turns it about its own centre. Its pip is
    // 18 wide, at or above drawPip's 14 px limit, so it gets the gradient.
    const QRectF card(-15, -21, 30, 42);
    p.setPen(QPen(QColor(0, 0, 0, 110), 0.8));
    p.setBrush(QColor(0xfd, 0xfb, 0xf4));
    p.drawPath(roundedRect(card, 3.5));
    drawPip(p, suit, QRectF(-9, -15, 18, 18));
    p.restore();
}

// One frame of the counter: two cards fanned behind a brass counter whose last wheel rolls on
// by one digit every second frame.
QImage counterFrame(int frame) {
    QImage image = newCanvas(kCountFrameWidth, 90);
    QPainter p;
    beginPainting(p, image);
    // The cards are centred at y = 36 and reach down to about 57. They are drawn before the body,
    // which starts at 44, so the body covers their lower parts.
    tiltedCard(p, QPointF(36, 36), -16, Suit::Hearts);
    tiltedCard(p, QPointF(64, 36), 16, Suit::Spades);

    const QRectF body(8, 44, 84, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 60));
    p.drawPath(roundedRect(body.translated(1.5, 2), 9));
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(body.top(), body.bottom()));
    p.drawPath(roundedRect(body, 9));

    // On frame 5, roll is 0.5 and value is 2, so digits are {0, 0, 2}. The last wheel shows 2
    // pushed half a window up, with 3 coming in from below. Frame 4 shows a still 2.
    const qreal roll = (frame % 2) * 0.5; // half way between two digits on odd frames
    const int value = frame / 2;
    const int digits[] = {0, value / 10, value % 10};
    QFont font = pixelFont(QStringLiteral("DejaVu Sans Mono"), 22, true);
    for (int i = 0; i < 3; ++i) {
        // The windows are 20 wide and 24 apart, at x = 16, 40 and 64. The last one ends at 84,
        // inside the body's span of 8 to 92.
        const QRectF window(16 + i * 24, 49, 20, 30);
        drawWell(p, window, 3, QColor(0x1c, 0x16, 0x12), 1);
        p.save();
        // The clip cuts rolling digits off at the wheel's edge.
        p.setClipRect(window.adjusted(1, 1, -1, -1));
        p.setFont(font);
        p.setPen(QColor(0xf6, 0xee, 0xd8));
        const bool rolling = i == 2;
        // Only the last wheel moves: by 0.5 × 30 = 15 px on odd frames.
        const qreal shift = rolling ? roll * window.height() : 0;
        p.drawText(window.translated(0, -shift), Qt::AlignCenter, QString::number(digits[i]));
        // The next digit is drawn one window height below the current one, so each shows half. (9
        // + 1) % 10 wraps 9 round to 0.
        if (rolling && roll > 0)
            p.drawText(window.translated(0, window.height() - shift), Qt::AlignCenter,
                       QString::number((digits[i] + 1) % 10));
        // The wheel's curve: dark above and below, light across the middle.
        QLinearGradient curve(0, window.top(), 0, window.bottom());
        curve.setColorAt(0, QColor(0, 0, 0, 150));
        curve.setColorAt(0.45, QColor(255, 255, 255, 25));
        curve.setColorAt(1, QColor(0, 0, 0, 150));
        // The shading is laid over the digits after the text is drawn, so it darkens them too.
        p.fillRect(window, curve);
        p.restore();
    }
    p.end();
    return image;
}

QImage counterStrip() {
    QImage strip = newCanvas(kCountFrameWidth * kCountFrames, 90);
    // Each frame is pasted at f × kCountFrameWidth, left to right.
    QPainter p(&strip);
    for (int f = 0; f < kCountFrames; ++f)
        p.drawImage(f * kCountFrameWidth, 0, counterFrame(f));
    return strip;
}

QPainterPath shieldPath(const QRectF& r) {
    QPainterPath s;
    s.moveTo(r.left(), r.top());
    s.lineTo(r.right(), r.top());
    // The sides run straight down to 45% of the height. Two mirrored curves then meet at the
    // bottom centre.
    s.lineTo(r.right(), r.top() + r.height() * 0.45);
    s.cubicTo(r.right(), r.top() + r.height() * 0.78, r.center().x() + r.width() * 0.2,
              r.bottom() - r.height() * 0.08, r.center().x(), r.bottom());
    s.cubicTo(r.center().x() - r.width() * 0.2, r.bottom() - r.height() * 0.08, r.left(),
              r.top() + r.height() * 0.78, r.left(), r.top() + r.height() * 0.45);
    s.closeSubpath();
    return s;
}

QPainterPath crownPath(const QRectF& r) {
    QPainterPath c;
    c.moveTo(r.left(), r.bottom());
    // The outer points stand at 30% of the height, the two dips at 60%, and the middle spike at
    // the top.
    c.lineTo(r.left(), r.top() + r.height() * 0.3);
    c.lineTo(r.left() + r.width() * 0.25, r.top() + r.height() * 0.6);
    c.lineTo(r.center().x(), r.top());
    c.lineTo(r.right() - r.width() * 0.25, r.top() + r.height() * 0.6);
    c.lineTo(r.right(), r.top() + r.height() * 0.3);
    c.lineTo(r.right(), r.bottom());
    c.closeSubpath();
    return c;
}

enum class Charge { Star, Crown, Spade, Cup, Club, Rings };

// name is used as the resource name, field is the shield's colour, and charge is the figure drawn
// in its middle.
struct Emblem {
    const char* name;
    QColor field;
    Charge charge;
};

// The gold figure in the middle of the shield.
void drawCharge(QPainter& p, Charge charge, const QRectF& r) {
    QPainterPath path;
    switch (charge) {
    case Charge::Star:
        // In the 28-wide box the star's points reach 14 from the centre and its inner corners 5.6.
        path.addPolygon(starPolygon(r.center(), r.width() / 2, r.width() / 5));
        path.closeSubpath();
        break;
    case Charge::Crown:
        // The crown is shortened by 12% at the top and at the bottom.
        path = crownPath(r.adjusted(0, r.height() * 0.12, 0, -r.height() * 0.12));
        break;
    case Charge::Spade:
        path = suitPath(Suit::Spades, r);
        break;
    case Charge::Club:
        path = suitPath(Suit::Clubs, r);
        break;
    case Charge::Cup:
        // The cup is narrowed by 15% at each side, which leaves room for its handles to reach
        // outward.
        path = cupPath(r.adjusted(r.width() * 0.15, 0, -r.width() * 0.15, 0));
        break;
    case Charge::Rings: {
        // Each ring is 0.62 × 28 ≈ 17.4 across, so the two rings overlap in the middle.
        const qreal d = r.width() * 0.62;
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kGoldDark, 6));
        p.drawEllipse(QRectF(r.left(), r.center().y() - d / 2, d, d));
        p.drawEllipse(QRectF(r.right() - d, r.center().y() - d / 2, d, d));
        // A 4 px gold ring over a 6 px dark one leaves a 1 px dark edge on each side. The return
        // then skips the fill below.
        p.setPen(QPen(QBrush(goldGradient(r.top(), r.bottom())), 4));
        p.drawEllipse(QRectF(r.left(), r.center().y() - d / 2, d, d));
        p.drawEllipse(QRectF(r.right() - d, r.center().y() - d / 2, d, d));
        return;
    }
    }
    p.setPen(QPen(kGoldDark, 1));
    p.setBrush(goldGradient(r.top(), r.bottom()));
    p.drawPath(path);
}

// One frame of a club emblem: the shield with its charge, and a gleam crossing it in the first
// two thirds of the frames.
QImage emblemFrame(const Emblem& e, int frame) {
    QImage image = newCanvas(kEmblemFrameWidth, 75);
    QPainter p;
    beginPainting(p, image);
    const QRectF r(4, 4, 52, 66);
    const QPainterPath shield = shieldPath(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawPath(shield.translated(1.5, 2));
    QLinearGradient field(0, r.top(), 0, r.bottom());
    field.setColorAt(0, e.field.lighter(135));
    field.setColorAt(1, e.field.darker(130));
    p.setBrush(field);
    p.drawPath(shield);
    // The 28 × 28 box is centred on the shield's centre line, x = 30.
    drawCharge(p, e.charge, QRectF(16, 18, 28, 28));

    // This is integer arithmetic: with 12 frames the sweep is 8, and frames 8 to 11 show no gleam.
    const int sweep = kEmblemFrames * 2 / 3;
    if (frame < sweep) {
        // A slanted band of light from the left edge to the right one.
        const qreal x = -20 + (r.width() + 40) * frame / qreal(sweep - 1);
        // The gradient's axis rises 8 px over 20, which slants the band.
        QLinearGradient gleam(QPointF(x - 10, 30), QPointF(x + 10, 22));
        gleam.setColorAt(0, QColor(255, 255, 255, 0));
        gleam.setColorAt(0.5, QColor(255, 255, 240, 130));
        gleam.setColorAt(1, QColor(255, 255, 255, 0));
        p.save();
        // The fill covers the whole image, but the clip shows it only inside the shield.
        p.setClipPath(shield);
        p.fillRect(image.rect(), gleam);
        p.restore();
    }
    p.setBrush(Qt::NoBrush);
    // The rim is drawn last, over the gleam.
    p.setPen(QPen(QBrush(goldGradient(r.top(), r.bottom())), 2.5));
    p.drawPath(shield);
    p.end();
    return image;
}

QImage emblemStrip(const Emblem& e) {
    QImage strip = newCanvas(kEmblemFrameWidth * kEmblemFrames, 75);
    QPainter p(&strip);
    for (int f = 0; f < kEmblemFrames; ++f)
        p.drawImage(f * kEmblemFrameWidth, 0, emblemFrame(e, f));
    return strip;
}

// A round badge with a head and shoulders, for the account.
QImage account48() {
    QImage image = newCanvas(48, 48);
    QPainter p;
    beginPainting(p, image);
    const QRectF disc(2, 2, 44, 44);
    QRadialGradient blue(QPointF(18, 14), 40);
    blue.setColorAt(0, QColor(0x6a, 0xa8, 0xe8));
    blue.setColorAt(1, QColor(0x12, 0x3a, 0x78));
    p.setPen(QPen(QColor(0xd8, 0xdc, 0xe4), 2.5));
    p.setBrush(blue);
    p.drawEllipse(disc);
    // The clip is inset 1.5 from the disc, so the head and shoulders stay inside the border.
    p.setClipPath([&] {
        QPainterPath c;
        c.addEllipse(disc.adjusted(1.5, 1.5, -1.5, -1.5));
        return c;
    }());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf4, 0xf6, 0xfa));
    p.drawEllipse(QRectF(16, 11, 16, 17));
    QPainterPath shoulders;
    // The shoulders start at the image's bottom edge, and the clip rounds them off to the disc.
    shoulders.moveTo(7, 48);
    shoulders.cubicTo(8, 32, 18, 29, 24, 29);
    shoulders.cubicTo(30, 29, 40, 32, 41, 48);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.end();
    return image;
}

QImage lamp24(const QColor& colour) {
    QImage image = newCanvas(24, 24);
    QPainter p;
    beginPainting(p, image);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    // The glow's centre is up and to the left of the lamp's centre (12, 12), which places the
    // highlight there.
    QRadialGradient glow(QPointF(9, 8), 14);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(0.5, colour);
    glow.setColorAt(1, colour.darker(200));
    p.setBrush(glow);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 190));
    p.drawEllipse(QRectF(6.5, 5, 6, 4));
    p.end();
    return image;
}

// The tournament server's lamp: a glass bulb on a socket, glowing green with rays while the
// server is on, dark red and unlit while it is off.
QImage serverLamp(bool on) {
    QImage image = newCanvas(48, 48);
    QPainter p;
    beginPainting(p, image);
    const QColor colour = on ? QColor(0x20, 0xc0, 0x40) : QColor(0x90, 0x18, 0x18);
    if (on) {
        QRadialGradient halo(QPointF(24, 20), 23);
        halo.setColorAt(0, QColor(0x80, 0xff, 0x90, 150));
        halo.setColorAt(1, QColor(0x80, 0xff, 0x90, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(QRectF(1, -3, 46, 46));
        p.setPen(QPen(QColor(0x30, 0xa0, 0x40), 2, Qt::SolidLine, Qt::RoundCap));
        for (int ray = 0; ray < 8; ++ray) {
            if (ray == 2)
                continue; // the socket stands there
            QLineF line(QPointF(24, 20), QPointF(24, 2));
            line.setAngle(90 + ray * 45);
            // Only the outer fifth of each 18 px line is drawn, from 14.4 to 18 px away from (24,
            // 20).
            QLineF outer(line.pointAt(0.8), line.p2());
            p.drawLine(outer);
        }
    }
    // The socket.
    QLinearGradient metal(QPointF(16, 0), QPointF(32, 0));
    metal.setColorAt(0, QColor(0x70, 0x70, 0x78));
    metal.setColorAt(0.45, QColor(0xe0, 0xe0, 0xe8));
    metal.setColorAt(1, QColor(0x50, 0x50, 0x58));
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(17, 31, 14, 11), 2, 2);
    // Two grooves run across the socket.
    for (qreal y : {34.5, 38.0})
        p.drawLine(QPointF(17.5, y), QPointF(30.5, y));
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawRoundedRect(QRectF(20.5, 42, 7, 4), 1.5, 1.5);
    // The bulb.
    QRadialGradient glass(QPointF(20, 15), 16);
    glass.setColorAt(0, colour.lighter(on ? 190 : 140));
    glass.setColorAt(0.55, colour);
    glass.setColorAt(1, colour.darker(on ? 160 : 220));
    p.setPen(QPen(QColor(0x28, 0x28, 0x28), 1.5));
    p.setBrush(glass);
    // The bulb is drawn after the socket, so its lower edge at y = 32 covers the socket's top at y
    // = 31.
    p.drawEllipse(QRectF(12, 8, 24, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, on ? 200 : 110));
    p.drawEllipse(QRectF(17, 12, 7, 5));
    p.end();
    return image;
}

} // namespace

// The ten points alternate between the outer and inner radius and lie 36 degrees apart. They start
// at -π/2, straight up, so the first point is the top tip.
QPolygonF starPolygon(QPointF centre, qreal outer, qreal inner) {
    QPolygonF points;
    for (int k = 0; k < 10; ++k) {
        const qreal r = k % 2 ? inner : outer;
        const qreal a = -M_PI / 2 + k * M_PI / 5;
        points << centre + QPointF(r * std::cos(a), r * std::sin(a));
    }
    return points;
}

QPainterPath cupPath(const QRectF& r) {
    QPainterPath cup;
    const qreal cx = r.center().x();
    cup.moveTo(r.left(), r.top());
    cup.lineTo(r.right(), r.top());
    // The bowl curves in from the top corners to a stem at 70% of the height. The foot below it is
    // 60% of the width.
    cup.cubicTo(r.right(), r.top() + r.height() * 0.55, cx + r.width() * 0.12,
                r.top() + r.height() * 0.6, cx + r.width() * 0.08, r.top() + r.height() * 0.7);
    cup.lineTo(cx + r.width() * 0.3, r.bottom());
    cup.lineTo(cx - r.width() * 0.3, r.bottom());
    cup.lineTo(cx - r.width() * 0.08, r.top() + r.height() * 0.7);
    cup.cubicTo(cx - r.width() * 0.12, r.top() + r.height() * 0.6, r.left(),
                r.top() + r.height() * 0.55, r.left(), r.top());
    cup.closeSubpath();
    // The handles.
    cup.addEllipse(
        QRectF(r.left() - r.width() * 0.22, r.top() + 2, r.width() * 0.3, r.height() * 0.32));
    cup.addEllipse(
        QRectF(r.right() - r.width() * 0.08, r.top() + 2, r.width() * 0.3, r.height() * 0.32));
    return cup;
}

void addWindowDecorations(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GCap300"), cap300());
    sheet.add(QStringLiteral("GSvitok"), scroll());
    sheet.add(QStringLiteral("GGenCount"), counterStrip());
    // Each emblem's name is used unchanged as its strip's resource name.
    const Emblem emblems[] = {
        {"GClubA", QColor(0x5a, 0x22, 0x8a), Charge::Star},
        {"GClubB", QColor(0x1e, 0x6e, 0x3a), Charge::Crown},
        {"GClubC", QColor(0x1a, 0x2c, 0x7a), Charge::Spade},
        {"GClubE", QColor(0x9a, 0x14, 0x1c), Charge::Cup},
        {"GClubF", QColor(0x14, 0x5a, 0x30), Charge::Club},
        {"GClubG", QColor(0x10, 0x68, 0x78), Charge::Rings},
    };
    for (const Emblem& e : emblems)
        sheet.add(QString::fromLatin1(e.name), emblemStrip(e));
    sheet.add(QStringLiteral("Account48"), account48());
    sheet.add(QStringLiteral("LampR24"), lamp24(QColor(0xe0, 0x18, 0x18)));
    sheet.add(QStringLiteral("LampY24"), lamp24(QColor(0xf0, 0xc8, 0x10)));
    sheet.add(QStringLiteral("LampG24"), lamp24(QColor(0x18, 0xb0, 0x30)));
    sheet.add(QStringLiteral("GTourOn"), serverLamp(true));
    sheet.add(QStringLiteral("GTourOff"), serverLamp(false));
}

} // namespace varko
