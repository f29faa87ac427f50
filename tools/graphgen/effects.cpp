/*
 * Draws two kinds of animated art and registers each as a PNG on an ArtSheet. One is a single
 * click burst, in which a flash, a ring, streaks and sparks grow and fade to nothing. The other is
 * a set of looping emblems, each painted over a shared violet medallion. Every frame is a pure
 * function of its frame index: addTouchBurst and addEmblems give frameStrip a frame count, a size
 * and a per-frame drawing callback. The loops close because every motion advances by a whole
 * period over kEmblemFrames, so frame kEmblemFrames would look like frame 0.
 */
#include "effects.h"

#include "artsheet.h"
#include "painting.h"
#include "purplestyle.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace varko::graph {

namespace {

// Cubic ease-out: fast at first, then slowing, for example t = 0.5 gives 1 - 0.125 = 0.875.
qreal easeOut(qreal t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// Four quadratic curves whose control point is the centre pull the sides inward, giving a
// four-pointed star with concave edges; sizes of 0.2 or less and fully transparent colours draw
// nothing.
void drawSparkle(QPainter& p, const QPointF& c, qreal size, const QColor& colour) {
    if (size <= 0.2 || colour.alpha() == 0)
        return;
    QPainterPath s;
    s.moveTo(c.x(), c.y() - size);
    s.quadTo(c, QPointF(c.x() + size, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() + size));
    s.quadTo(c, QPointF(c.x() - size, c.y()));
    s.quadTo(c, QPointF(c.x(), c.y() - size));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
}

// Clamping lets callers pass boosted values such as fade * 1.15, which would otherwise exceed 1 in
// the early frames.
QColor withAlpha(QColor c, qreal alpha) {
    c.setAlphaF(static_cast<float>(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

void drawTouchFrame(QPainter& p, int frame) {
    const QPointF c(kTouchSize / 2.0, kTouchSize / 2.0);
    // t runs from 0 on frame 0 to exactly 1 on frame kTouchFrames - 1 (frame 29 of 30).
    const qreal t = qreal(frame) / (kTouchFrames - 1);
    const qreal grow = easeOut(t);
    // fade is 1 at the start and 0 on the last frame, so the ring, streaks and sparks all vanish
    // there and the strip ends empty.
    const qreal fade = std::pow(1 - t, 1.2);
    const QColor gold(255, 226, 130);

    // The flash at the heart, gone within the first third.
    const qreal flash = std::max(0.0, 1 - t * 3.2);
    // flash = 1 - 3.2t stays positive only while t < 0.3125, that is frames 0 to 9 of 30.
    if (flash > 0) {
        const qreal radius = 12 + 18 * grow;
        QRadialGradient core(c, radius);
        core.setColorAt(0, withAlpha(QColor(255, 253, 240), flash));
        core.setColorAt(0.35, withAlpha(gold, flash * 0.85));
        core.setColorAt(1, withAlpha(gold, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(c, radius, radius);
    }

    // The shock ring: a gold line in a soft magenta halo, thinning as it spreads.
    const qreal ring = 8 + 30 * grow;
    // The ring is stroked twice on the same circle: first a wide faint magenta halo, then a
    // narrower gold line over it; both widths shrink as t grows.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(kMagenta, fade * 0.45), 1 + 5 * (1 - t)));
    p.drawEllipse(c, ring, ring);
    p.setPen(QPen(withAlpha(gold, fade), 0.8 + 1.6 * (1 - t)));
    p.drawEllipse(c, ring, ring);

    // Twelve streaks that shoot past the ring, their tails fading towards the centre.
    for (int r = 0; r < 12; ++r) {
        // Twelve directions 30 degrees apart, turned by a fixed 0.13 radians.
        const qreal a = r * M_PI / 6 + 0.13;
        const qreal inner = ring * 0.55;
        // Even streaks reach further (1.35 of the ring) and are gold and thicker; odd ones stop at
        // 1.15 and are pink.
        const qreal outer = ring * (r % 2 ? 1.15 : 1.35);
        const QPointF dir(std::cos(a), std::sin(a));
        QLinearGradient g(c + dir * inner, c + dir * outer);
        const QColor tip = r % 2 ? QColor(255, 150, 225) : gold;
        g.setColorAt(0, withAlpha(tip, 0));
        g.setColorAt(1, withAlpha(tip, fade));
        p.setPen(QPen(QBrush(g), r % 2 ? 1.4 : 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + dir * inner, c + dir * outer);
    }

    // Sparks thrown beyond the ring on fixed random paths, sinking a little and twinkling.
    for (int s = 0; s < 20; ++s) {
        // The angle and the spread depend only on the spark index and fixed arguments, never on
        // the frame, so each spark keeps the same heading through the burst.
        const qreal a = 2 * M_PI * hashUnit(s, 1, 71);
        const qreal dist = ring * (1.1 + 0.3 * hashUnit(s, 2, 71)) + 4 * t;
        // The 6t² added to y makes the sparks drop faster as the burst goes on.
        const QPointF at = c + QPointF(std::cos(a) * dist, std::sin(a) * dist + 6 * t * t);
        // twinkle swings between 0.3 and 1.0, and the + s term puts each spark on its own beat.
        const qreal twinkle = 0.65 + 0.35 * std::cos(frame * 1.7 + s);
        const qreal size = (2.5 + 3 * hashUnit(s, 3, 71)) * (1 - 0.5 * t) * twinkle;
        const QColor colour = s % 3 == 0 ? QColor(255, 150, 225) : QColor(255, 240, 180);
        // Sparks with a near-zero size are skipped inside drawSparkle.
        drawSparkle(p, at, size, withAlpha(colour, fade * 1.15));
    }
}

// The emblems share a violet medallion with a gold rim.
void drawEmblemGround(QPainter& p) {
    // The emblem canvas is 70 x 70, so (35, 35) is its centre.
    const QPointF c(35, 35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    // Drawing order makes the rim: a shadow offset down and right, then a gold disc of radius
    // 32.5, then a violet disc of 29 over it, which leaves a 3.5 pixel gold ring.
    p.drawEllipse(c + QPointF(0.8, 1.3), 33, 33);
    p.setBrush(goldBrush(QRectF(2, 2, 66, 66)));
    p.setPen(QPen(kInk, 1));
    p.drawEllipse(c, 32.5, 32.5);
    QRadialGradient inside(c - QPointF(8, 9), 32);
    inside.setColorAt(0, QColor(110, 46, 170));
    inside.setColorAt(0.7, QColor(54, 16, 96));
    inside.setColorAt(1, QColor(26, 8, 50));
    p.setBrush(inside);
    p.setPen(QPen(QColor(110, 70, 20), 1));
    p.drawEllipse(c, 29, 29);
}

// The outline is drawn with the ink pen, and the gold brush is sized to the shape's own bounding
// box.
void fillGold(QPainter& p, const QPainterPath& shape, qreal rim = 1.4) {
    p.setPen(QPen(kInk, rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(goldBrush(shape.boundingRect()));
    p.drawPath(shape);
}

// Head and shoulders are separate subpaths with a small gap between them (head bottom 6.4·scale,
// shoulders start 8·scale below the head centre), and callers run simplified() on the result.
QPainterPath person(const QPointF& headCentre, qreal scale) {
    QPainterPath b;
    b.addEllipse(headCentre, 6 * scale, 6.4 * scale);
    const qreal y = headCentre.y() + 8 * scale;
    const qreal x = headCentre.x();
    QPainterPath body;
    body.moveTo(x - 11 * scale, y + 10 * scale);
    body.cubicTo(x - 11 * scale, y + 1 * scale, x - 6 * scale, y, x, y);
    body.cubicTo(x + 6 * scale, y, x + 11 * scale, y + 1 * scale, x + 11 * scale, y + 10 * scale);
    body.closeSubpath();
    b.addPath(body);
    return b;
}

// Maps frame 0..11 to 0..11/12 of a turn, so any sin or cos of it returns to its start one frame
// after the last.
qreal phaseOf(int frame) {
    return 2 * M_PI * frame / kEmblemFrames;
}

// A: an online account: a turning globe with the player before it.
void emblemGlobeAccount(QPainter& p, int f) {
    // Globe of radius 18 around (31, 31), with the player drawn at its lower right.
    const QPointF c(31, 31);
    const qreal r = 18;
    QRadialGradient sea(c - QPointF(6, 6), r * 1.3);
    sea.setColorAt(0, QColor(150, 110, 230));
    sea.setColorAt(1, QColor(50, 20, 110));
    p.setPen(QPen(QColor(230, 190, 90), 1.4));
    p.setBrush(sea);
    p.drawEllipse(c, r, r);
    // The clip limits the grid to the globe's disc; restore drops it again before the player is
    // drawn across the edge.
    p.save();
    QPainterPath clip;
    clip.addEllipse(c, r, r);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 220, 130, 200), 1));
    p.setBrush(Qt::NoBrush);
    // Four meridians 45 degrees apart; the loop turns the globe by that much, so it closes.
    for (int m = 0; m < 4; ++m) {
        // Over a whole loop each meridian moves on by one 45-degree step, into the place of the
        // next one. The ellipse width r·|cos(lon)| collapses to a vertical line at 90 degrees.
        const qreal lon = (m + qreal(f) / kEmblemFrames) * M_PI / 4;
        const qreal w = r * std::cos(lon);
        p.drawEllipse(c, std::abs(w), r);
    }
    for (const qreal lat : {-0.5, 0.0, 0.5}) {
        const qreal y = c.y() + lat * r;
        // Chord half-width at that height, for example lat 0.5 with r 18 gives sqrt(324 - 81) ≈
        // 15.6.
        const qreal half = std::sqrt(r * r - (lat * r) * (lat * r));
        p.drawLine(QPointF(c.x() - half, y), QPointF(c.x() + half, y));
    }
    p.restore();
    fillGold(p, person(QPointF(44, 39), 0.9).simplified());
}

// B: a signed-in account: the player on a shield with a signal pulsing out.
void emblemSignedIn(QPainter& p, int f) {
    // Shield outline from a point at the top (35, 26) to a point at the bottom (35, 57).
    QPainterPath shield;
    shield.moveTo(35, 26);
    shield.cubicTo(41, 28.5, 46, 28.5, 48, 28.5);
    shield.cubicTo(48, 43, 43, 52, 35, 57);
    shield.cubicTo(27, 52, 22, 43, 22, 28.5);
    shield.cubicTo(24, 28.5, 29, 28.5, 35, 26);
    // The shield is drawn twice: filled with the violet gradient and an ink edge, then outlined
    // again with a 2 pixel gold pen.
    p.setPen(QPen(kInk, 1.3));
    QLinearGradient field(0, 26, 0, 57);
    field.setColorAt(0, QColor(150, 60, 200));
    field.setColorAt(1, QColor(60, 16, 100));
    p.setBrush(field);
    p.drawPath(shield);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(goldBrush(shield.boundingRect()), 2));
    p.drawPath(shield);
    // Intersecting the player with the shield keeps the figure inside the outline.
    fillGold(p, person(QPointF(35, 36), 0.62).intersected(shield).simplified(), 1.0);
    // Three arcs above the shield light up one after another.
    const QPointF source(35, 25);
    for (int k = 0; k < 3; ++k) {
        // Each arc lags the previous one by 1 radian, so the glow climbs from the inner arc
        // outward; negative sines are held at 0 (unlit).
        const qreal lit = std::max(0.0, std::sin(phaseOf(f) - k * 1.0));
        const qreal radius = 6 + 5 * k;
        p.setPen(QPen(
            withAlpha(mix(QColor(170, 90, 220), QColor(255, 225, 130), lit), 0.45 + 0.55 * lit),
            2.2, Qt::SolidLine, Qt::RoundCap));
        // Qt arc angles are in sixteenths of a degree counter-clockwise from three o'clock, so 50°
        // to 130° is an arc centred on straight up.
        p.drawArc(QRectF(source.x() - radius, source.y() - radius, radius * 2, radius * 2), 50 * 16,
                  80 * 16);
    }
}

// C: the computer: a monitor showing a card, a scan line running down its screen.
void emblemComputer(QPainter& p, int f) {
    // The bezel is 40 x 29; the screen is 3 pixels inside it, 34 x 23.
    const QRectF bezel(15, 17, 40, 29);
    p.setPen(QPen(kInk, 1.3));
    p.setBrush(goldBrush(bezel));
    p.drawRoundedRect(bezel, 3, 3);
    const QRectF screen = bezel.adjusted(3, 3, -3, -3);
    QLinearGradient glass(screen.topLeft(), screen.bottomRight());
    glass.setColorAt(0, QColor(70, 40, 150));
    glass.setColorAt(1, QColor(20, 8, 60));
    p.setBrush(glass);
    p.setPen(Qt::NoPen);
    p.drawRect(screen);
    // A small card with a star on the screen.
    const QRectF card(screen.center().x() - 6, screen.top() + 3, 12, 17);
    p.setBrush(QColor(250, 244, 228));
    p.drawRoundedRect(card, 1.5, 1.5);
    p.setBrush(QColor(200, 30, 60));
    p.drawPath(star(card.center(), 4, 1.8));
    p.save();
    p.setClipRect(screen);
    // The scan line runs from the screen top towards its bottom, reaching top + 23·11/12 on the
    // last frame, before it starts again.
    const qreal y = screen.top() + screen.height() * f / kEmblemFrames;
    // The band is 7 pixels tall: clear at its top, brightest at y. The screen clip keeps it from
    // spilling onto the bezel.
    QLinearGradient scan(0, y - 6, 0, y + 1);
    scan.setColorAt(0, QColor(214, 120, 255, 0));
    scan.setColorAt(1, QColor(230, 170, 255, 120));
    p.fillRect(QRectF(screen.left(), y - 6, screen.width(), 7), scan);
    p.restore();
    // A trapezoid neck and a rounded base overlap; simplified() merges them into one outline for
    // the gold fill.
    QPainterPath stand;
    stand.moveTo(31, 46);
    stand.lineTo(39, 46);
    stand.lineTo(41, 52);
    stand.lineTo(29, 52);
    stand.closeSubpath();
    stand.addRoundedRect(QRectF(23, 51.5, 24, 3.5), 1.5, 1.5);
    fillGold(p, stand.simplified(), 1.1);
    // The power lamp breathes.
    const qreal glow = 0.5 + 0.5 * std::sin(phaseOf(f));
    p.setPen(Qt::NoPen);
    p.setBrush(mix(QColor(120, 20, 90), QColor(255, 120, 220), glow));
    p.drawEllipse(QPointF(bezel.right() - 4.5, bezel.bottom() - 1.6), 1.2, 1.2);
}

// D: a local game: three cards fanning out and closing again.
void emblemCards(QPainter& p, int f) {
    // open swings from 0 to 1 and back over the loop.
    const qreal open = 0.5 + 0.5 * std::sin(phaseOf(f));
    const QPointF pivot(35, 54);
    for (int k = -1; k <= 1; ++k) {
        p.save();
        // Each card is drawn in a frame turned about the pivot below it; save and restore keep the
        // rotations from adding up across cards.
        p.translate(pivot);
        // The outer cards lean from 8 to 22 degrees either side; k = 0 stays upright.
        p.rotate(k * (8 + 14 * open));
        const QRectF card(-10, -36, 20, 29);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(252, 248, 236));
        p.drawRoundedRect(card, 2.5, 2.5);
        p.setPen(QPen(QColor(230, 190, 90), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(card.adjusted(2, 2, -2, -2), 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(k == 0 ? QColor(200, 30, 60) : QColor(40, 14, 64));
        p.drawPath(diamond(card.center(), 4, 6));
        p.restore();
    }
}

// E: the tournament cup, catching the light with a sparkle.
void emblemCup(QPainter& p, int f) {
    // The highlight is clipped to the cup, so the full-canvas fillRect lights only the metal.
    const QPainterPath cup = trophy();
    fillGold(p, cup);
    p.save();
    p.setClipPath(cup);
    // The band moves along the diagonal x + y = 2·at: from at = -20 on frame 0 (before the canvas
    // corner) to about 80.8 on frame 11.
    const qreal at = -20 + 110.0 * f / kEmblemFrames;
    QLinearGradient band(at - 5, at - 5, at + 5, at + 5);
    band.setColorAt(0, QColor(255, 255, 240, 0));
    band.setColorAt(0.5, QColor(255, 255, 240, 180));
    band.setColorAt(1, QColor(255, 255, 240, 0));
    p.fillRect(QRectF(0, 0, 70, 70), band);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 48, 170));
    p.drawPath(star(QPointF(35, 25), 5, 2.2));
    // The two sparkles take turns: the upper one shows while the sine is positive, the lower one
    // while it is negative.
    const qreal twinkle = std::sin(phaseOf(f));
    drawSparkle(p, QPointF(47, 15), 5 * std::max(0.0, twinkle), QColor(255, 250, 225));
    drawSparkle(p, QPointF(22, 44), 4 * std::max(0.0, -twinkle), QColor(255, 250, 225));
}

// F: a friend: two people side by side, the nearer one nodding a greeting.
void emblemFriend(QPainter& p, int f) {
    // The nearer head bobs up to 1.2 pixels either way.
    const qreal nod = 1.2 * std::sin(phaseOf(f));
    QPainterPath far = person(QPointF(43, 27), 0.85);
    // The farther person is drawn at 85% opacity, and opacity is set back to 1 before the gold
    // figure.
    p.setOpacity(0.85);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(QColor(200, 120, 220));
    p.drawPath(far.simplified());
    p.setOpacity(1);
    fillGold(p, person(QPointF(29, 29 + nod), 1.0).simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(kMagenta);
    // Twice the phase still makes whole cycles over the loop, so the heart beats twice per loop
    // and still closes.
    const qreal beat = 1 + 0.15 * std::sin(phaseOf(f) * 2);
    QPainterPath heart;
    heart.moveTo(0, 3);
    heart.cubicTo(-4, 0, -4, -4, 0, -2);
    heart.cubicTo(4, -4, 4, 0, 0, 3);
    // The heart is defined around the origin; translate then scale scales it about its own centre
    // and places it at (50, 16).
    QTransform t;
    t.translate(50, 16);
    t.scale(beat, beat);
    p.drawPath(t.map(heart));
}

// G: the network: five nodes and their links, with sparks travelling along the links.
void emblemNetwork(QPainter& p, int f) {
    // links holds pairs of indices into nodes.
    const QPointF nodes[] = {{35, 20}, {19, 32}, {51, 32}, {25, 50}, {45, 50}};
    const int links[][2] = {{0, 1}, {0, 2}, {1, 3}, {2, 4}, {3, 4}, {1, 2}, {0, 3}, {0, 4}};
    p.setPen(QPen(QColor(230, 190, 90, 190), 1.4));
    for (const auto& l : links)
        p.drawLine(nodes[l[0]], nodes[l[1]]);
    // One spark per link: k runs over all eight entries of links.
    for (int k = 0; k < 8; ++k) {
        // The k·0.37 offsets stagger the sparks along their links. Adding 1/12 per frame moves
        // each spark a whole link length over the loop, and fmod brings it back to the start.
        const qreal along = std::fmod(qreal(f) / kEmblemFrames + k * 0.37, 1.0);
        const QPointF a = nodes[links[k][0]];
        const QPointF b = nodes[links[k][1]];
        const QPointF at = a + (b - a) * along;
        QRadialGradient spark(at, 3.5);
        spark.setColorAt(0, QColor(255, 200, 240, 255));
        spark.setColorAt(1, QColor(214, 48, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spark);
        p.drawEllipse(at, 3.5, 3.5);
    }
    // The nodes are drawn last, so sparks pass under them at the ends of the links.
    for (const QPointF& n : nodes) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(goldBrush(QRectF(n.x() - 5, n.y() - 5, 10, 10)));
        p.drawEllipse(n, 4.6, 4.6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 30, 140));
        p.drawEllipse(n, 2, 2);
    }
}

// Pairs the letter appended to "Gif" with the function that draws that emblem's frame.
struct Emblem {
    char letter;
    void (*draw)(QPainter&, int);
};

// Each emblem here becomes one sheet entry, in this order.
const Emblem kEmblems[] = {
    {'A', emblemGlobeAccount}, {'B', emblemSignedIn}, {'C', emblemComputer}, {'D', emblemCards},
    {'E', emblemCup},          {'F', emblemFriend},   {'G', emblemNetwork},
};

} // namespace

// Registers the burst as one animated picture of kTouchFrames frames, each drawn by
// drawTouchFrame.
void addTouchBurst(ArtSheet& sheet) {
    sheet.add(QStringLiteral("GTouch"),
              frameStrip(kTouchFrames, kTouchSize, kTouchSize, drawTouchFrame), Stored::Png);
}

// Each emblem's name is "Gif" plus its letter, stored as PNG.
void addEmblems(ArtSheet& sheet) {
    for (const Emblem& e : kEmblems) {
        sheet.add(QStringLiteral("Gif") + QLatin1Char(e.letter),
                  frameStrip(kEmblemFrames, kEmblemSize, kEmblemSize,
                             [&](QPainter& p, int f) {
                                 // The medallion is painted anew under the emblem on every frame.
                                 drawEmblemGround(p);
                                 e.draw(p, f);
                             }),
                  Stored::Png);
    }
}

} // namespace varko::graph
