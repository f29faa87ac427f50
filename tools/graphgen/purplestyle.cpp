/*
 * Supplies the drawing pieces the graphics pictures are built from: a repeatable hash and the
 * tileable value noise built on it, colour mixing, blur by rescaling, ornament paths (lattice,
 * fleuron, diamond, scroll, star, trophy), and painters for gems, gold rules and gold lettering.
 * The path builders only return shapes in the caller's coordinates and touch no painter. The
 * drawing functions wrap their work in save and restore, so a caller's pen, brush, clip and
 * transform survive them. drawGoldLettering fills paths such as those textPath returns, and
 * frameStrip gives each frame a fresh canvas before pasting it into the strip.
 */
#include "purplestyle.h"

#include "painting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace varko::graph {

// Mixes the seed and both coordinates through multiplies, a rotate and xor-shifts, then keeps the
// top 24 bits and divides by 2^24, so the result lies in [0, 1) and equal inputs give equal
// outputs.
float hashUnit(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

namespace {

// Folds i into [0, period); C++ % keeps the sign of i, so -1 with period 4 gives -1 and the
// correction makes it 3. A period of zero or less leaves i as it is, which is how the noise stays
// unwrapped.
int wrapped(int i, int period) {
    if (period <= 0)
        return i;
    const int m = i % period;
    return m < 0 ? m + period : m;
}

// Smoothstep: maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so the noise shows
// no creases along cell edges.
float smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

// Blends the hashes of the four lattice corners around the point, bilinearly with smoothed
// fractions. With cell 8 and x 20, gx is 2.5, ix 2 and fx 0.5, so the corners at 2 and 3 weigh
// equally. Wrapping the corner indices makes corner periodX the same as corner 0, so the noise at
// x equals the noise at x + cell * periodX.
float valueNoise(float x, float y, float cell, std::uint32_t seed, int periodX, int periodY) {
    const float gx = x / cell;
    const float gy = y / cell;
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const float fx = smooth(gx - static_cast<float>(ix));
    const float fy = smooth(gy - static_cast<float>(iy));
    const int x0 = wrapped(ix, periodX), x1 = wrapped(ix + 1, periodX);
    const int y0 = wrapped(iy, periodY), y1 = wrapped(iy + 1, periodY);
    const float top = hashUnit(x0, y0, seed) * (1 - fx) + hashUnit(x1, y0, seed) * fx;
    const float bottom = hashUnit(x0, y1, seed) * (1 - fx) + hashUnit(x1, y1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

// Clamps t, then interpolates each channel, alpha included, linearly in floating point; black to
// white at 0.25 gives a grey of 0.25.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QBrush goldBrush(const QRectF& box) {
    return QBrush(goldGradient(box.top(), box.bottom()));
}

// Each side shrinks to at least one pixel; a 100 x 60 picture with factor 3 goes to 33 x 20 and
// back, and the smooth scaling both ways is what blurs it.
QImage softened(const QImage& image, int factor) {
    const QSize small(std::max(1, image.width() / factor), std::max(1, image.height() / factor));
    return image.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QPainterPath ogeeLattice(const QRectF& area, qreal tileWidth, qreal tileHeight) {
    // Each column carries two mirrored S-curves; where neighbouring columns meet they close
    // into the onion-shaped cells of a damask.
    QPainterPath path;
    const qreal half = tileWidth / 2;
    // Columns run one tile past the right edge, and each curve starts a tile above the top and
    // ends a tile below the bottom, so the cells reach past every edge of the area.
    for (qreal x = area.left(); x <= area.right() + tileWidth; x += tileWidth) {
        for (const int side : {-1, 1}) {
            qreal y = area.top() - tileHeight;
            path.moveTo(x, y);
            for (; y < area.bottom() + tileHeight; y += tileHeight) {
                const qreal mid = y + tileHeight / 2;
                // Each tile is two cubics: out from the column line to x + side * half at the
                // tile's middle and back to the line, so the side -1 and +1 passes bulge in
                // opposite directions. A column's right bulge and the next column's left bulge
                // both reach the line halfway between them, which is where the cells close.
                path.cubicTo(x + side * half * 0.1, y + tileHeight * 0.3, x + side * half,
                             mid - tileHeight * 0.25, x + side * half, mid);
                path.cubicTo(x + side * half, mid + tileHeight * 0.25, x + side * half * 0.1,
                             y + tileHeight * 0.7, x, y + tileHeight);
            }
        }
    }
    return path;
}

QPainterPath fleuron(const QPointF& c, qreal r) {
    QPainterPath path;
    for (int i = 0; i < 4; ++i) {
        // The petal is built at the origin pointing along +x and turned by 0, 90, 180 and 270
        // degrees about c; the dot at (0.42r, 0.42r) lands on the diagonal between two petals, and
        // the dot of radius 0.14r covers the middle where they meet.
        QTransform turn;
        turn.translate(c.x(), c.y());
        turn.rotate(90.0 * i);
        QPainterPath petal;
        petal.moveTo(0, 0);
        petal.cubicTo(r * 0.55, -r * 0.25, r * 0.75, -r * 0.05, r, 0);
        petal.cubicTo(r * 0.75, r * 0.05, r * 0.55, r * 0.25, 0, 0);
        path.addPath(turn.map(petal));
        QPainterPath leaf;
        leaf.addEllipse(QPointF(r * 0.42, r * 0.42), r * 0.1, r * 0.1);
        path.addPath(turn.map(leaf));
    }
    path.addEllipse(c, r * 0.14, r * 0.14);
    return path;
}

// Points run top, right, bottom, left, so hw and hh are half extents.
QPainterPath diamond(const QPointF& c, qreal hw, qreal hh) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() - hh);
    path.lineTo(c.x() + hw, c.y());
    path.lineTo(c.x(), c.y() + hh);
    path.lineTo(c.x() - hw, c.y());
    path.closeSubpath();
    return path;
}

QPainterPath scrollCurl(const QPointF& from, qreal s, bool curlUp) {
    // d flips every y offset, so curlUp mirrors the same scroll upwards, since Qt's y grows
    // downwards.
    const qreal d = curlUp ? -1 : 1;
    QPainterPath path(from);
    // The first cubic leaves along +x and bends to its outermost point (s, 0.3s); the next two
    // turn back under it and end inside at (0.82s, 0.38s), which makes the curl.
    path.cubicTo(from + QPointF(s * 0.5, 0), from + QPointF(s * 0.9, d * s * 0.05),
                 from + QPointF(s * 1.0, d * s * 0.3));
    path.cubicTo(from + QPointF(s * 1.08, d * s * 0.58), from + QPointF(s * 0.78, d * s * 0.7),
                 from + QPointF(s * 0.66, d * s * 0.52));
    path.cubicTo(from + QPointF(s * 0.56, d * s * 0.38), from + QPointF(s * 0.72, d * s * 0.28),
                 from + QPointF(s * 0.82, d * s * 0.38));
    return path;
}

QPainterPath star(const QPointF& c, qreal outer, qreal inner, qreal rotation) {
    QPainterPath path;
    // Ten vertices 36 degrees apart alternate outer and inner radius, starting with a tip at
    // rotation; with the header's default of -90 the first tip points straight up.
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(rotation + 36.0 * i);
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

void drawGem(QPainter& p, const QPointF& c, qreal size) {
    p.save();
    // The outer diamond is 1.3 times taller than wide and its ink outline never thins below 0.8
    // pixel; the inner diamond's gradient centre is shifted up and left to give a highlight.
    const QPainterPath outer = diamond(c, size, size * 1.3);
    p.setPen(QPen(kInk, std::max(0.8, size * 0.15)));
    p.setBrush(goldBrush(outer.boundingRect()));
    p.drawPath(outer);
    const QPainterPath inner = diamond(c, size * 0.6, size * 0.8);
    QRadialGradient g(c - QPointF(size * 0.2, size * 0.3), size);
    g.setColorAt(0, QColor(255, 180, 235));
    g.setColorAt(0.5, kMagenta);
    g.setColorAt(1, kMagentaDeep);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(inner);
    p.restore();
}

void drawGoldRule(QPainter& p, qreal left, qreal right, qreal y, qreal thickness, bool gem) {
    p.save();
    const qreal centre = (left + right) / 2;
    // A lens-shaped bar: full thickness in the middle, a hairline at the ends.
    QPainterPath bar;
    // Each quadratic's control point lies thickness away from y, so its curve peaks halfway there
    // and the lens measures thickness from top to bottom at the centre.
    bar.moveTo(left, y);
    bar.quadTo(centre, y - thickness, right, y);
    bar.quadTo(centre, y + thickness, left, y);
    QLinearGradient across(left, 0, right, 0);
    across.setColorAt(0, QColor(138, 92, 18, 0));
    across.setColorAt(0.2, QColor(226, 182, 74));
    across.setColorAt(0.5, QColor(255, 241, 184));
    across.setColorAt(0.8, QColor(226, 182, 74));
    across.setColorAt(1, QColor(138, 92, 18, 0));
    p.setPen(Qt::NoPen);
    // The shadow, a translucent copy moved down by 0.8 thickness, is drawn first so the gold bar
    // covers it; the gradient's transparent end stops fade both ends.
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawPath(bar.translated(0, thickness * 0.8));
    p.setBrush(across);
    p.drawPath(bar);
    if (gem)
        drawGem(p, QPointF(centre, y), thickness * 2.2);
    p.restore();
}

QPainterPath textPath(const QString& text, const QFont& font, const QPointF& centre,
                      qreal maxWidth) {
    QPainterPath path;
    // addText puts the baseline at y 0, so the cap-height middle computed below is negative.
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    // fit never exceeds 1, so text only shrinks: a 400-pixel-wide path with maxWidth 200 is scaled
    // by 0.5.
    const qreal fit = std::min(1.0, maxWidth / box.width());
    // Centred on the capital height rather than on the glyphs' box, so that accents and
    // descenders do not make one title sit higher than its neighbours.
    const qreal middle = -QFontMetricsF(font).capHeight() / 2;
    // Applied to a point, the last step comes first: the box's horizontal centre and the cap
    // middle move to the origin, then the path is scaled, then moved to centre.
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(fit, fit);
    place.translate(-box.center().x(), -middle);
    return place.map(path);
}

void drawGoldLettering(QPainter& p, const QPainterPath& letters, qreal rim) {
    // The halo canvas matches the viewport and copies p's transform, so its letters land on the
    // same device pixels as the letters drawn later on p.
    const QRect device = p.viewport();
    // The halo and the shadow are drawn on a layer of their own so that softening them does
    // not smear the letters.
    QImage halo = newCanvas(device.width(), device.height());
    {
        // The inner scope ends painter h before the halo is softened and drawn.
        QPainter h;
        beginPainting(h, halo);
        h.setTransform(p.transform());
        h.setPen(
            QPen(QColor(214, 48, 170, 120), rim * 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        h.setBrush(QColor(214, 48, 170, 120));
        h.drawPath(letters);
        h.setPen(Qt::NoPen);
        h.setBrush(QColor(0, 0, 0, 220));
        h.drawPath(letters.translated(rim * 1.2, rim * 1.6));
    }
    p.save();
    // The layer is already in device pixels, so the transform is cleared to paste it at the origin
    // unchanged.
    p.resetTransform();
    p.drawImage(0, 0, softened(halo, 3));
    p.restore();

    p.save();
    // Stroking at twice rim and filling afterwards leaves an ink rim one rim wide outside the
    // letters, because the gold fill covers the inner half of the stroke.
    p.setPen(QPen(kInk, rim * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    p.setPen(Qt::NoPen);
    p.setBrush(goldBrush(letters.boundingRect()));
    p.drawPath(letters);
    // A thin bright edge on the upper half gives the metal its bevel.
    p.setClipRect(letters.boundingRect().adjusted(-2, -2, 2, -letters.boundingRect().height() / 2));
    p.setPen(QPen(QColor(255, 250, 220, 110), std::max(0.6, rim * 0.5)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letters);
    p.restore();
}

QImage frameStrip(int frames, int frameWidth, int frameHeight,
                  const std::function<void(QPainter&, int)>& draw) {
    // Frame i is pasted at x = i * frameWidth; with 48-pixel frames, frame 2 starts at x 96.
    QImage strip = newCanvas(frames * frameWidth, frameHeight);
    QPainter out(&strip);
    for (int i = 0; i < frames; ++i) {
        // Each frame on a canvas of its own, so nothing spills into its neighbours.
        QImage frame = newCanvas(frameWidth, frameHeight);
        QPainter p;
        beginPainting(p, frame);
        draw(p, i);
        // The frame's painter must end before the frame is drawn into the strip.
        p.end();
        out.drawImage(i * frameWidth, 0, frame);
    }
    return strip;
}

QPainterPath trophy() {
    // Drawn in a 70-pixel frame: cup, stem and foot, with a handle on each side.
    QPainterPath c;
    // Cup rim from 22 to 48 at y 16, bowl bottoming at (35, 38); the stem and the foot are centred
    // on x 35 too.
    c.moveTo(22, 16);
    c.lineTo(48, 16);
    c.cubicTo(48, 32, 42, 38, 35, 38);
    c.cubicTo(28, 38, 22, 32, 22, 16);
    c.closeSubpath();
    c.addRect(QRectF(32.8, 37, 4.4, 7));
    c.addRoundedRect(QRectF(25, 43.5, 20, 5.5), 1.5, 1.5);
    QPainterPathStroker handle;
    handle.setWidth(3);
    handle.setCapStyle(Qt::RoundCap);
    // Each handle starts half a pixel inside the rim, swings about 10 pixels out and returns to 2
    // pixels inside the bowl, stroked 3 pixels wide with round ends.
    for (const int side : {-1, 1}) {
        QPainterPath arc;
        const qreal x = side < 0 ? 22.5 : 47.5;
        arc.moveTo(x, 19);
        arc.cubicTo(x + side * 10, 18, x + side * 9, 30, x - side * 2, 31);
        c.addPath(handle.createStroke(arc));
    }
    // simplified() merges the overlapping cup, stem, foot and handles into one outline, so filling
    // leaves no holes where they overlap.
    return c.simplified();
}

} // namespace varko::graph
